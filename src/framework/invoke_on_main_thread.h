#pragma once

// Runs actions queued from any thread on the frame loop, in the order they were queued. An action that queues
// another does not wait for it: the new one runs on the next frame.

#include <any>
#include <functional>
#include <vector>

#include "engine/component.h"

namespace zirra {

class World;

class InvokeOnMainThread final : public Component {
public:
    using Args = std::vector<std::any>;
    using ActionFn = std::function<void(const Args&)>;

    // The dispatcher of the world, on a node "InvokeOnMainThread" kept across scenes.
    static InvokeOnMainThread& CreateInstance(World& world);
    // From any thread; it runs once a dispatcher exists.
    static void Action(ActionFn action, Args arg = {});
    void QueueAction(ActionFn action, Args arg = {}) { Action(std::move(action), std::move(arg)); }

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace zirra
