#include "framework/routine_starter.h"

#include "engine/world.h"

namespace zirra {

RoutineStarter& RoutineStarter::StartRoutine(World& world, Routine routine) {
    auto& starter = world.activeScene().AddRoot("routine").Add<RoutineStarter>();
    starter.RunRoutine(std::move(routine));
    return starter;
}

void RoutineStarter::RunRoutine(Routine routine) {
    Component::StartRoutine(RunThenLeave(std::move(routine)));
}

Routine RoutineStarter::RunThenLeave(Routine routine) {
    co_await routine;
    world().Destroy(node());
}

}  // namespace zirra
