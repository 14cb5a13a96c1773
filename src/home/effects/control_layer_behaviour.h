#pragma once

// Switches animation layers on and off when an animator enters the state it is attached to.

#include <vector>

namespace zirra {
class Animator;
struct AnimatorState;
}  // namespace zirra

namespace zirra::home {

struct LayerEnable {
    int layerID = 0;
    bool enable = false;
};

struct ControlLayerBehaviour {
    std::vector<LayerEnable> layers;

    // Sets each listed layer's weight to 1 or 0, in list order.
    void OnStateEnter(Animator& animator) const;
    // Makes `state` call this whenever the animator enters it.
    void AttachTo(AnimatorState& state) const;
};

}  // namespace zirra::home
