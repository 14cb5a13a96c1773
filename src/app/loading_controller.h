#pragma once

// The loading screen's brain: loads the main scene in the background with its activation held back, shows the
// progress, waits for the ads manager's consent flow for at most `consentTimeout` seconds of game time, then shows
// START. A time-out also shows the network-error panel, which holds START back until the retry button has
// restarted the screen and the flow has finished.

#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace zirra {

class IntroManager;
class Node;
struct SceneLoad;

class LoadingController : public Component {
public:
    // What the scene connects.
    std::function<void(float)> loadingSlider;  // shows the progress, 0 to 1
    std::string secondLevelName = "main";
    Ref<Node> startButton;
    Ref<Node> networkErrorUI;
    Ref<Node> skipButton;
    Ref<IntroManager> introManager;
    float consentTimeout = 15;  // seconds of game time

    std::shared_ptr<SceneLoad> secondLevelLoadOperation;
    bool firstPlay = false;
    float loadingDuration = 10;
    bool isSceneLoadFinished = false;
    float progress = 0;  // what the slider shows

    Routine MainSequence();
    void OnStartButtonPressed();
    void RetryInitialization();
    void Skip_Intro();
    Routine LoadSceneAsyncRoutine();

    // Whether the last START press asked for the main scene.
    bool startRequested() const { return startRequested_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void SetSlider(float value);
    Routine FollowLoad();

    bool startRequested_ = false;
};

}  // namespace zirra
