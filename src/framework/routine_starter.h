#pragma once

// Runs a routine on a node of its own, "routine", so that it outlives whatever started it; the node goes when
// the routine ends.

#include "engine/component.h"

namespace zirra {

class World;

class RoutineStarter final : public Component {
public:
    static RoutineStarter& StartRoutine(World& world, Routine routine);
    // Runs it on this starter, whose node goes when it ends.
    void RunRoutine(Routine routine);

protected:
    void Update() override;

private:
    Routine RunThenLeave(Routine routine);

    RoutineHandle running_;
};

}  // namespace zirra
