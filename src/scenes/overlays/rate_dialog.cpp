// The rate prompt: three answers, each closing the dialog.

#include "engine/ui/text.h"
#include "engine/world.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/overlays/dialog.h"
#include "scenes/overlays/service_overlays.h"
#include "services/rate_prompt.h"

namespace zirra {

// Each of the three buttons closes the prompt and reports its own result. The back key is
// swallowed without an answer, since OpenDialog gets no `onBack`.
void ServiceOverlays::PresentRatePrompt(std::function<void(RateResult)> answer) {
    overlays::Dialog dialog = overlays::OpenDialog(node(), "rate prompt", {900, 1100});
    Node& stars = overlays::Row(*dialog.card, "stars", 50, {700, 150});
    kit::Glyph(stars, "glyph", "⭐⭐⭐⭐⭐", 110);
    Node& title = overlays::Row(*dialog.card, "title", 220, {800, 90});
    kit::Localize(kit::Label(title, "text", "", kit::sizes::Heading, kit::colors::Ink), "Rate_Title_ID");
    Node& body = overlays::Row(*dialog.card, "body", 330, {780, 150});
    Text& bodyText = kit::Label(body, "text", "", kit::sizes::Body, kit::colors::Ink);
    bodyText.SetWrap(true);
    kit::Localize(bodyText, "Rate_Body_ID");

    Ref<Node> root = *dialog.root;
    // Shared by the three handlers, so that one answer uses up the callback for all of them.
    auto pending = std::make_shared<std::function<void(RateResult)>>(std::move(answer));
    struct Choice {
        const char* name;
        const char* key;
        kit::Tone tone;
        RateResult result;
    };
    // The order of the table is the order on the card, from the top down. A further choice needs a
    // taller card as well, because the height is fixed where the dialog is opened.
    static constexpr Choice kChoices[] = {
        {"rate", "Button_RATE_NOW_ID", kit::Tone::Gold, RateResult::Rated},
        {"later", "Button_LATER_ID", kit::Tone::Violet, RateResult::NotNow},
        {"never", "Button_NEVER_ID", kit::Tone::Grey, RateResult::Never},
    };
    // The buttons land at 520, 690 and 860 units below the card's top.
    float top = 520;
    for (const Choice& choice : kChoices) {
        Node& row = overlays::Row(*dialog.card, choice.name, top, {620, kit::sizes::Button});
        const RateResult result = choice.result;
        // The prompt is told to go before the callback runs, and the callback is taken out of
        // `pending` before it is called, so pressing again cannot report twice. An empty `answer`
        // just closes the prompt.
        auto button = kit::ChunkyButton(row, "button", "", choice.tone, [this, root, pending, result] {
            if (Node* prompt = root.get()) world().Destroy(*prompt);
            if (auto finish = std::exchange(*pending, nullptr)) finish(result);
        });
        button.node->Stretch();
        kit::Localize(*button.label, choice.key);
        top += 170;
    }
}

}  // namespace zirra
