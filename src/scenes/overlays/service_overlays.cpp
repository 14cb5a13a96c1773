/*
 * Sets up one component on its own canvas in the persistent scene and connects it to the services
 * by filling in their presentation hooks. A service calls its hook when it wants something shown,
 * and the hook passes the caller's callback on to the matching Present method. Each service is
 * looked up once, in Awake, so it must be registered by then or it stays unconnected. OnDestroy
 * empties the same hooks.
 */
#include "scenes/overlays/service_overlays.h"

#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "services/ads.h"
#include "services/daily_reward_calendar.h"
#include "services/rate_prompt.h"

namespace zirra {

// Meant for one call per world: a second layer would overwrite the first one's hooks, and
// whichever went first would clear them for both.
void ServiceOverlays::Install(World& world) {
    Node& root = world.persistentScene().AddRoot("service overlays");
    Canvas& canvas = root.Add<Canvas>();
    canvas.SetSortingOrder(kSortingOrder);
    root.Add<ServiceOverlays>();
}

void ServiceOverlays::Awake() {
    Services& services = world().services();
    // The hooks are stored in the services and may be called after this layer is gone, so they
    // hold a Ref and check it rather than capture `this`.
    Ref<ServiceOverlays> self = this;
    if (Ads* ads = services.Get<Ads>()) {
        // With the layer gone the request is answered at once as not watched, so the caller is not
        // left waiting.
        ads->presentVideo = [self](std::function<void(bool)> finished) {
            if (ServiceOverlays* layer = self.get())
                layer->PresentVideo(std::move(finished));
            else if (finished)
                finished(false);
        };
        ads->presentConsentForm = [self](std::function<void(const std::string&)> done) {
            if (ServiceOverlays* layer = self.get())
                layer->PresentPrivacyForm(std::move(done));
            else if (done)
                done("the privacy form is gone");
        };
    }
    if (RatePrompt* prompt = services.Get<RatePrompt>())
        prompt->present = [self](std::function<void(RateResult)> answer) {
            if (ServiceOverlays* layer = self.get()) layer->PresentRatePrompt(std::move(answer));
        };
    if (DailyRewardCalendar* calendar = services.Get<DailyRewardCalendar>())
        calendar->onShow = [self] {
            if (ServiceOverlays* layer = self.get()) layer->PresentDailyReward();
        };
}

// EndVideo also puts back the time scale that PresentVideo set to 0; without that the game would
// stay frozen after the layer is gone.
void ServiceOverlays::OnDestroy() {
    // A video still on screen ends unwatched, so that its caller hears of it exactly once.
    if (videoFinished_) EndVideo(false);
    Services& services = world().services();
    if (Ads* ads = services.Get<Ads>()) {
        ads->presentVideo = nullptr;
        ads->presentConsentForm = nullptr;
    }
    if (RatePrompt* prompt = services.Get<RatePrompt>()) prompt->present = nullptr;
    if (DailyRewardCalendar* calendar = services.Get<DailyRewardCalendar>()) calendar->onShow = nullptr;
}

}  // namespace zirra
