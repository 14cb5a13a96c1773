#pragma once

// What the outside services show over every scene: the rewarded video, the privacy form, the rate prompt and the
// daily-reward calendar. One layer, kept across scenes, above every other canvas; it connects itself to the
// services when it wakes and lets go of them when it goes.

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace zirra {

class World;
enum class RateResult;

class ServiceOverlays : public Component {
public:
    static constexpr int kSortingOrder = 1000;
    // Builds the layer in `world`'s persistent scene.
    static void Install(World& world);

    void PresentVideo(std::function<void(bool completed)> finished);
    void PresentPrivacyForm(std::function<void(const std::string& error)> done);
    void PresentRatePrompt(std::function<void(RateResult)> answer);
    void PresentDailyReward();

    // Seconds of the video still to watch; 0 when none plays.
    float videoSecondsLeft() const { return videoLeft_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EndVideo(bool completed);

    float videoLeft_ = 0;
    float scaleBeforeVideo_ = 1;
    Ref<Node> video_;
    std::function<void(bool)> videoFinished_;
    Ref<Node> calendar_;
};

}  // namespace zirra
