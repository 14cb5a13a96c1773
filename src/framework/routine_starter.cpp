#include "framework/routine_starter.h"

#include "engine/world.h"

namespace zirra {

RoutineStarter& RoutineStarter::StartRoutine(World& world, Routine routine) {
    auto& starter = world.activeScene().AddRoot("routine").Add<RoutineStarter>();
    starter.RunRoutine(std::move(routine));
    return starter;
}

void RoutineStarter::RunRoutine(Routine routine) {
    running_ = Component::StartRoutine(RunThenLeave(std::move(routine)));
}

void RoutineStarter::Update() {
    // A routine that ended by an exception never reached its last line.
    if (!world().routines().IsRunning(running_)) world().Destroy(node());
}

Routine RoutineStarter::RunThenLeave(Routine routine) {
    co_await routine;
    world().Destroy(node());
}

}  // namespace zirra
