#pragma once

// What an animator plays: layers of states, each state a clip, and transitions between states chosen by
// conditions on the animator's parameters (flags, integers and triggers, all looked up by name).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace zirra {

class Animator;

struct AnimatorCondition {
    enum class Mode {
        If,     // a flag or trigger is set (an integer is not 0)
        IfNot,  // it is not
        Equals,
        NotEqual,
        Greater,
        Less,
    };
    std::string parameter;
    Mode mode = Mode::If;
    int threshold = 0;
};

struct AnimatorTransition {
    std::string to;                             // a state of the same layer
    std::vector<AnimatorCondition> conditions;  // all must hold
    // Also waits until the state's normalized time reaches `exitTime` (1: the end of the first pass).
    bool hasExitTime = false;
    float exitTime = 1;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: the state holds still
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
    // Called on entering and leaving the state (switching layers on and off, for one).
    std::function<void(Animator&)> onEnter, onExit;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;  // the first layer always counts fully
    std::vector<AnimatorState> states;
    std::string defaultState;  // empty: the first state
    // Checked from any state before the state's own.
    std::vector<AnimatorTransition> anyState;
};

struct AnimatorController {
    std::vector<AnimatorLayer> layers;
};

}  // namespace zirra
