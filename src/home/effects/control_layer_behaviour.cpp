/*
 * Turns the entry into an animator state into layer weights of 1 or 0.
 */
#include "home/effects/control_layer_behaviour.h"

#include "engine/anim/animator.h"

namespace zirra::home {

void ControlLayerBehaviour::OnStateEnter(Animator& animator) const {
    for (const LayerEnable& layer : layers) animator.SetLayerWeight(layer.layerID, layer.enable ? 1.f : 0.f);
}

void ControlLayerBehaviour::AttachTo(AnimatorState& state) const {
    // The callback holds its own copy, so later edits to this behaviour, or its destruction, do
    // not reach the state. An earlier `onEnter` is replaced.
    state.onEnter = [behaviour = *this](Animator& animator) { behaviour.OnStateEnter(animator); };
}

}  // namespace zirra::home
