// The privacy form of the ads service: whether ads may be chosen for the player's interests. The answer stays
// with the ads service; both of its answers get the same value.

#include "app/app_settings.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/links.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/overlays/dialog.h"
#include "scenes/overlays/service_overlays.h"
#include "services/ads.h"

namespace zirra {

// Builds the form and leaves it standing until a choice is pressed. No `onBack` goes to
// OpenDialog, so the back key is used up without closing the form or calling `done`. Without
// AppSettings the policy address is empty, which drops the link button and keeps the shorter card.
void ServiceOverlays::PresentPrivacyForm(std::function<void(const std::string&)> done) {
    const AppSettings* settings = world().services().Get<AppSettings>();
    const std::string policy = settings ? settings->privacyPolicyUrl : std::string();
    // The extra 170 units make room for the policy row at 800, so this test and the one that adds
    // the row must stay the same.
    overlays::Dialog dialog = overlays::OpenDialog(node(), "privacy form", {900, policy.empty() ? 860.f : 1030.f});
    Node& title = overlays::Row(*dialog.card, "title", 60, {800, 90});
    kit::Localize(kit::Label(title, "text", "", kit::sizes::Heading, kit::colors::Ink), "Privacy_Title_ID");
    Node& body = overlays::Row(*dialog.card, "body", 180, {780, 220});
    Text& bodyText = kit::Label(body, "text", "", kit::sizes::Body, kit::colors::Ink);
    bodyText.SetWrap(true);
    kit::Localize(bodyText, "Privacy_Body_ID");

    Ref<Node> root = *dialog.root;
    Ads* ads = world().services().Get<Ads>();  // a service: it outlives every scene
    // Both answer buttons hold their own copy of `answer`, so the callback sits behind a shared
    // pointer: whichever runs first empties it for the other.
    auto pending = std::make_shared<std::function<void(const std::string&)>>(std::move(done));
    // The order matters: the choice is stored with the service before `done` runs, so the caller
    // can already rely on it. The exchange clears the callback before calling it, so a second
    // press finds nothing to call; an empty `done` is passed over the same way.
    auto answer = [this, root, ads, pending](bool allow) {
        if (Ads* service = ads) {
            service->SetUserConsent(allow);
            service->SetDoNotSell(allow);
        }
        if (Node* form = root.get()) world().Destroy(*form);
        if (auto finish = std::exchange(*pending, nullptr)) finish("");
    };
    Node& allow = overlays::Row(*dialog.card, "allow", 450, {620, kit::sizes::Button});
    auto allowButton = kit::ChunkyButton(allow, "button", "", kit::Tone::Green, [answer] { answer(true); });
    allowButton.node->Stretch();
    kit::Localize(*allowButton.label, "Button_ALLOW_ID");
    Node& refuse = overlays::Row(*dialog.card, "refuse", 620, {620, kit::sizes::Button});
    auto refuseButton = kit::ChunkyButton(refuse, "button", "", kit::Tone::Grey, [answer] { answer(false); });
    refuseButton.node->Stretch();
    kit::Localize(*refuseButton.label, "Button_DONT_ALLOW_ID");
    if (!policy.empty()) {
        Node& link = overlays::Row(*dialog.card, "policy", 800, {620, kit::sizes::Button});
        // Opening the policy is no answer: the form stays up and `done` is still waiting.
        auto linkButton = kit::ChunkyButton(link, "button", "", kit::Tone::Blue, [policy] { OpenLink(policy); });
        linkButton.node->Stretch();
        kit::Localize(*linkButton.label, "Button_PRIVACY_POLICY_ID");
    }
}

}  // namespace zirra
