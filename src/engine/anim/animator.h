#pragma once

// Plays an animator controller on its node: keeps the parameters, the current state of each layer and its time,
// takes the first transition whose conditions hold, writes the clips' curves to the node and its descendants and
// calls the clips' events, each once per pass through the clip.
//
// An event calls the handlers registered for its name and every component of the node that is an
// `AnimationEventReceiver`. Enabling the animator starts every layer again from its default state; parameters
// keep their values.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/component.h"

namespace zirra {

struct AnimationEventReceiver {
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view name) = 0;
};

class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Playback rate of every layer; 0 holds still.
    float speed() const { return speed_; }
    void SetSpeed(float speed);
    // Counts unscaled time, so that it plays while the game is paused.
    bool unscaledTime = false;

    // --- Parameters ---
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // A flag that the first transition to use it clears.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // --- States ---
    // Switches a layer to a state at once, at a fraction of its clip.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    bool IsInState(std::string_view state, int layer = 0) const;
    std::string_view currentStateName(int layer = 0) const;
    // Passes through the current clip: the whole part counts completed loops; a clip played once stops at 1.
    float currentClipNormalizedTime(int layer = 0) const;
    int layerCount() const { return int(layers_.size()); }
    int LayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // --- Events ---
    // Calls `handler` for every event of that name. With a `guard`, only while the guard is alive.
    void OnEvent(std::string name, std::function<void()> handler, const Object* guard = nullptr);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Parameter {
        int value = 0;
        bool trigger = false;
    };
    struct LayerState {
        int state = -1;
        double elapsed = 0;  // seconds in the state, from its start, loops included
        float weight = 1;
        std::vector<Ref<Node>> targets;  // per track of the state's clip
        uint64_t generation = 0;         // bumped on every state entered
    };

    void Restart();
    void Enter(int layer, int state, double elapsed);
    void Step(int layer, double seconds);
    bool TryTransitions(int layer);
    bool Holds(const AnimatorTransition& transition, int layer) const;
    void Pose(int layer);
    // Fires the events due in (from, to], or [from, to] with `includeFrom`.
    void FireEvents(int layer, double from, double to, bool includeFrom);
    void Fire(const std::string& name);
    int StateIndex(int layer, std::string_view name) const;
    const AnimatorState* State(int layer) const;
    void Changed();

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::vector<LayerState> layers_;
    struct Handler {
        std::string name;
        std::function<void()> fn;
        Ref<const Object> guard;
        bool guarded;
    };
    std::vector<Handler> handlers_;
};

}  // namespace zirra
