/*
 * Simulates an ads service with a few flags and callbacks. Start-up goes from
 * `InitializeMediation` to `Start`, directly or through `Tick` in slow mode, while a video runs
 * from `ShowRewardedVideo` to the scene's presenter and back through a callback. The mode decides
 * whether start-up answers and whether videos are available.
 */
#include "services/ads.h"

#include <memory>
#include <utility>

#include "platform/log.h"

namespace zirra {

void Ads::InitializeMediation(std::function<void(const AdsConfiguration&)> initialized) {
    // Stored before the early return, so a second call during a slow start replaces the callback
    // that `Start` will run.
    onInitialized_ = std::move(initialized);
    if (starting_ || started_) return;
    starting_ = true;
    switch (mode_) {
        case Mode::Silent:
            return;  // it never answers
        case Mode::Slow:
            startIn_ = kSlowStartSeconds;
            return;
        default:
            Start();
    }
}

void Ads::Start() {
    starting_ = false;
    // The flags change before the callback runs, so code inside it already sees
    // `mediationInitialized()` as true.
    started_ = true;
    if (onInitialized_) onInitialized_(configuration_);
}

void Ads::Tick(float seconds) {
    if (!starting_ || mode_ != Mode::Slow) return;
    // Counts down from 3 seconds, so ticks of 0.5 start the service on the sixth.
    startIn_ -= seconds;
    if (startIn_ <= 0) Start();
}

void Ads::LoadRewardedAd(const std::string& unitId) {
    // One flag serves all unit ids, and loading with an empty id clears it.
    loaded_ = !unitId.empty();
}

bool Ads::IsRewardedAdReady(const std::string& unitId) const {
    return loaded_ && !unitId.empty();
}

void Ads::ShowConsentForm(std::function<void(const std::string&)> done) {
    if (!presentConsentForm) {
        if (done) done("no consent form in this scene");
        return;
    }
    presentConsentForm(std::move(done));
}

void Ads::Initialize(std::function<void()> done) {
    if (done) done();
    onFacadeInitialized.Invoke();
}

bool Ads::IsRewardedVideoAvailable() const {
    return mode_ != Mode::OutOfVideos && !playing_ && presentVideo != nullptr;
}

void Ads::ShowRewardedVideo(std::function<void(bool)> completed) {
    if (!IsRewardedVideoAvailable()) {
        LogWarning("A rewarded video was asked for while none is available");
        if (completed) completed(false);
        return;
    }
    // Set before presenting, because a presenter that finishes within the call would otherwise
    // leave the flag stuck at true.
    playing_ = true;
    // `std::function` may copy the lambda, so the copies share one callback. The exchange below
    // empties it, so `completed` runs at most once even if the card reports twice.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(completed));
    presentVideo([this, pending](bool watched) {
        // Cleared before `completed` runs, so that callback can ask for another video.
        playing_ = false;
        if (onImpression) onImpression("local", "rewarded_video", 0.0);
        if (auto done = std::exchange(*pending, nullptr)) done(watched);
    });
}

}  // namespace zirra
