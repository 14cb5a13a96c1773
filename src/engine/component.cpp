/*
 * Keeps live_ in step with the enabled flag, the node's activity and destruction, and passes
 * routines to the world's scheduler with this component as owner. Changes to live_ are made in
 * RefreshLiveness, and StartRoutine relies on it.
 */
#include "engine/component.h"

#include "engine/world.h"

namespace zirra {

World& Component::world() const {
    return node_->world();
}
const Time& Component::time() const {
    return node_->world().time();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshLiveness();
    world().SetNeedsRedraw();
}

bool Component::isActiveAndEnabled() const {
    return live_;
}

void Component::RefreshLiveness() {
    const bool shouldLive = enabled_ && awoken_ && !IsDoomed() && node_->activeInHierarchy();
    if (shouldLive == live_) return;
    World& w = world();
    if (shouldLive) {
        // Set before the hook runs, so OnEnable can already start routines.
        live_ = true;
        w.Enlist(*this);
        OnEnable();
    } else {
        live_ = false;
        w.Unlist(*this);
        // Ends routines before OnDisable runs. The flag matches the one StartRoutine passes;
        // Detach passes false, so its tasks go on.
        w.routines().StopOwnedBy(this, true);
        OnDisable();
    }
}

void Component::WatchRect() {
    world().WatchRect(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!live_) return {};  // an inactive component starts nothing, as its routines would end at once
    return world().routines().Start(std::move(routine), this, true);
}

void Component::StopRoutine(RoutineHandle handle) {
    world().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    world().routines().StopOwnedBy(this, true);
}

RoutineHandle Component::Detach(Routine task, CancelToken token) {
    if (IsDoomed()) return {};
    return world().routines().Start(std::move(task), this, false, std::move(token));
}

}  // namespace zirra
