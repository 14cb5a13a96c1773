// The rewarded video: a full-screen card of five seconds with a countdown. It takes every press meanwhile and
// holds game time still, so no countdown of the game runs under it. Closing it early earns nothing.

#include <cmath>

#include <fmt/core.h>

#include "engine/input/event_system.h"
#include "engine/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/overlays/dialog.h"
#include "scenes/overlays/service_overlays.h"
#include "services/ads.h"

namespace zirra {

namespace {

std::string WithNumber(const std::string& text, int number) {
    std::string out = text;
    if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, std::to_string(number));
    return out;
}

}  // namespace

void ServiceOverlays::PresentVideo(std::function<void(bool)> finished) {
    if (videoFinished_) {  // one video at a time
        if (finished) finished(false);
        return;
    }
    videoFinished_ = std::move(finished);
    videoLeft_ = Ads::kVideoSeconds;
    scaleBeforeVideo_ = world().time().timeScale;
    world().time().timeScale = 0;

    Node& root = node().AddChild("video");
    root.Stretch();
    kit::Background(root, "loading");
    overlays::Veil(root);
    Node& card = kit::Card(root, "card");
    card.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    card.SetSize({900, 1180});
    Node& title = overlays::Row(card, "title", 60, {800, 90});
    kit::Localize(kit::Label(title, "text", "", kit::sizes::Heading, kit::colors::Ink), "Video_Title_ID");
    Node& sponsor = overlays::Row(card, "sponsor", 160, {800, 60});
    kit::Localize(kit::Label(sponsor, "text", "", kit::sizes::Small, kit::colors::Violet), "Video_Sponsor_ID");
    Node& picture = overlays::Row(card, "picture", 260, {600, 420});
    kit::Panel(picture, "glow", kit::colors::Paper, 60);
    kit::Glyph(picture, "glyph", "🎬🎶", 190);
    // Pressing the picture is a click on the advertisement.
    Ads* ads = world().services().Get<Ads>();  // a service: it outlives every scene
    picture.Add<Button>().onClick.Subscribe(*this, [ads] {
        if (Ads* service = ads) service->ClickVideo();
    });
    Node& countdown = overlays::Row(card, "countdown", 730, {800, 80});
    Text& countdownText = kit::Label(countdown, "text", "", kit::sizes::Body, kit::colors::Ink);
    kit::Localized& countdownLabel =
        kit::Localize(countdownText, "Video_Countdown_ID",
                      [this](const std::string& text) { return WithNumber(text, int(std::ceil(videoLeft_))); });
    Node& barRow = overlays::Row(card, "bar", 830, {760, 48});
    const overlays::Meter bar = overlays::MakeMeter(barRow, kit::colors::Pink);
    Node& close = overlays::Row(card, "close", 940, {420, kit::sizes::Button});
    kit::ButtonParts closeButton =
        kit::ChunkyButton(close, "button", "", kit::Tone::Grey, [self = Ref<ServiceOverlays>(this)] {
            if (ServiceOverlays* layer = self.get()) layer->EndVideo(false);
        });
    closeButton.node->Stretch();
    kit::Localize(*closeButton.label, "Button_CLOSE_ID");
    video_ = root;
    // The back key is input too: while the card stands it is used up here, and nothing beneath goes back.
    if (EventSystem* events = EventSystem::Of(world())) events->backHandlers().Add(root, [] { return true; });

    Ref<kit::Localized> label = countdownLabel;
    Detach([](ServiceOverlays& self, Ref<kit::Localized> label, overlays::Meter bar) -> Routine {
        while (self.videoFinished_ && self.videoLeft_ > 0) {
            co_await NextFrame();
            self.videoLeft_ = std::max(0.f, self.videoLeft_ - self.time().unscaledDeltaTime);
            if (label) label->Refresh();
            bar.Set(1 - self.videoLeft_ / Ads::kVideoSeconds);
        }
        if (self.videoFinished_) self.EndVideo(true);
    }(*this, label, bar));
}

void ServiceOverlays::EndVideo(bool completed) {
    auto finished = std::exchange(videoFinished_, nullptr);
    videoLeft_ = 0;
    world().time().timeScale = scaleBeforeVideo_;
    if (Node* card = video_.get()) world().Destroy(*card);
    video_ = nullptr;
    if (finished) finished(completed);
}

}  // namespace zirra
