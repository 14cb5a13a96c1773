/*
 * Runs the loading screen as one routine begun in Start: FollowLoad brings the main scene in
 * behind a held activation, then MainSequence polls the ads manager for the consent flow and
 * reveals START. The pieces meet in `secondLevelLoadOperation`, which FollowLoad fills and the
 * START press releases, and in the network-error panel, which a time-out raises and the START
 * press checks. Awake must come first, since it hides what the sequence later shows.
 */
#include "app/loading_controller.h"

#include "app/ads_manager.h"
#include "app/intro_manager.h"
#include "app/logger.h"
#include "engine/data/preferences.h"
#include "engine/node.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zirra {
namespace {

constexpr double kConsentLook = 0.1;  // seconds of game time

}  // namespace

// A missing preference store counts as a first play, so the skip button stays hidden then.
void LoadingController::Awake() {
    isSceneLoadFinished = false;
    SetSlider(0);
    if (Node* start = startButton.get()) start->SetActive(false);
    if (Node* error = networkErrorUI.get()) error->SetActive(false);
    const Preferences* store = world().services().Get<Preferences>();
    firstPlay = !store || store->GetInt("first_play", 0) == 0;
    if (Node* skip = skipButton.get()) skip->SetActive(!firstPlay);
}

void LoadingController::Start() {
    StartRoutine(MainSequence());
}

void LoadingController::SetSlider(float value) {
    progress = value;
    if (loadingSlider) loadingSlider(value);
}

Routine LoadingController::FollowLoad() {
    // A main scene that is not part of this build loads nothing: the screen is ready at once, and START says so.
    if (world().HasScene(secondLevelName)) {
        secondLevelLoadOperation = world().LoadSceneAsync(secondLevelName);
        // Held back from the start, so that a finished load cannot replace this screen before
        // START is pressed.
        secondLevelLoadOperation->allowActivation = false;
        while (secondLevelLoadOperation->progress < 0.9f) {
            SetSlider(secondLevelLoadOperation->progress);
            co_await NextFrame();
        }
    }
}

// The time-out is counted from the end of the load: with a load of 8 s and a limit of 15 s, the
// error can appear about 23 s in.
Routine LoadingController::MainSequence() {
    co_await FollowLoad();
    SetSlider(1);
    TVM_Logger::Log("Second level loaded, waiting for the consent flow");
    const double from = time().time;
    auto finished = [] {
        TVM_AdsManager* ads = TVM_AdsManager::Instance();
        return ads && ads->IsConsentFlowFinished;
    };
    // A look every tenth of a second, not every frame: the screen stays still, and the loop asleep, while the
    // player reads the consent card.
    while (!finished() && time().time - from < consentTimeout) {
        auto look = Seconds(kConsentLook);
        co_await look;
    }
    // Asked afresh, so a flow that finishes during the last sleep still counts, even past the
    // limit.
    if (finished()) {
        TVM_Logger::Log("Consent flow finished");
    } else {
        TVM_Logger::LogWarning("Consent flow timed out after " + std::to_string(consentTimeout) + " s");
        if (Node* error = networkErrorUI.get()) error->SetActive(true);
    }
    TVM_Logger::Log("Everything is ready");
    if (Node* start = startButton.get()) start->SetActive(true);
    if (Node* skip = skipButton.get()) skip->SetActive(false);
}

void LoadingController::OnStartButtonPressed() {
    if (Node* error = networkErrorUI.get(); error && error->activeInHierarchy()) {
        TVM_Logger::LogWarning("The network error is not resolved");
        return;
    }
    if (firstPlay)
        if (Preferences* store = world().services().Get<Preferences>()) store->SetInt("first_play", 1);
    // Set before the scene is looked up, so the request is recorded even when the scene is
    // missing.
    startRequested_ = true;
    if (!world().HasScene(secondLevelName)) {
        LogWarning("START: there is no scene named {} in this build yet", secondLevelName);
        return;
    }
    if (secondLevelLoadOperation) secondLevelLoadOperation->allowActivation = true;
}

void LoadingController::RetryInitialization() {
    world().LoadScene(world().activeScene().name());
}

void LoadingController::Skip_Intro() {
    if (IntroManager* intro = introManager.get()) {
        intro->SkipIntro();
        loadingDuration = 0;
    }
}

Routine LoadingController::LoadSceneAsyncRoutine() {
    co_await FollowLoad();
    SetSlider(1);
}

}  // namespace zirra
