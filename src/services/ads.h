#pragma once

// The ads service, kept on this machine: it starts at once, keeps the consent answers, and plays "rewarded
// videos" that are the game's own full-screen card of about five seconds with a countdown. The player watches it
// to the end (completed) or closes it (not completed). The scene draws the card by setting `presentVideo`.
//
// A test can make it slow to start, silent (it never reports that it started) or out of videos.

#include <functional>
#include <string>

#include "engine/event.h"

namespace zirra {

enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

struct AdsConfiguration {
    std::string countryCode = "US";
    ConsentDialogState consentDialog = ConsentDialogState::DoesNotApply;
};

class Ads {
public:
    enum class Mode { Normal, Slow, Silent, OutOfVideos };
    static constexpr float kSlowStartSeconds = 3;
    static constexpr float kVideoSeconds = 5;

    // --- The mediation side ---
    // Starts the service; `initialized` is called once, with its configuration, when it has started.
    void InitializeMediation(std::function<void(const AdsConfiguration&)> initialized);
    bool mediationInitialized() const { return started_; }
    const AdsConfiguration& configuration() const { return configuration_; }
    bool userConsent() const { return consent_; }
    void SetUserConsent(bool consent) { consent_ = consent; }
    bool doNotSell() const { return doNotSell_; }
    void SetDoNotSell(bool value) { doNotSell_ = value; }
    void LoadRewardedAd(const std::string& unitId);
    bool IsRewardedAdReady(const std::string& unitId) const;
    void SetVerboseLogging(bool on) { verbose_ = on; }
    // The privacy-options form; `done` gets an error text, empty when none.
    void ShowConsentForm(std::function<void(const std::string& error)> done);

    // --- The facade that the game calls ---
    void Initialize(std::function<void()> done = {});
    void SetConsent(bool consent) { consent_ = consent; }
    bool IsRewardedVideoAvailable() const;
    // Shows a video; `completed` is called once, on the main thread, true only when it was watched to the end.
    void ShowRewardedVideo(std::function<void(bool completed)> completed);
    bool playing() const { return playing_; }
    // Raised by every facade initialise; the hub listens for it.
    Event<> onFacadeInitialized;
    // Raised when the player taps the video card's advertiser link.
    Event<> onRewardedVideoClicked;
    // Each video that was shown, with its network, placement and revenue; game analytics forwards them.
    std::function<void(const std::string& network, const std::string& placement, double revenue)> onImpression;
    // The card's link was tapped.
    void ClickVideo() { onRewardedVideoClicked.Invoke(); }

    // Advances the slow start; the scene calls it every frame with unscaled seconds.
    void Tick(float seconds);

    // --- For tests and the scene ---
    void SetMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }
    void SetConfiguration(AdsConfiguration configuration) { configuration_ = std::move(configuration); }
    // Draws the card and calls `finished(completed)` when it closes.
    std::function<void(std::function<void(bool)> finished)> presentVideo;
    std::function<void(std::function<void(const std::string&)> done)> presentConsentForm;

private:
    void Start();

    Mode mode_ = Mode::Normal;
    AdsConfiguration configuration_;
    std::function<void(const AdsConfiguration&)> onInitialized_;
    bool starting_ = false, started_ = false;
    float startIn_ = 0;
    bool consent_ = false, doNotSell_ = false, verbose_ = false;
    bool loaded_ = false;
    bool playing_ = false;
};

}  // namespace zirra
