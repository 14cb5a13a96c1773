#include "framework/invoke_on_main_thread.h"

#include <exception>
#include <mutex>

#include "engine/world.h"
#include "platform/log.h"

namespace zirra {
namespace {

// The queues outlive any one dispatcher, so a thread never reaches a freed one.
struct Queue {
    std::mutex lock;
    std::vector<InvokeOnMainThread::ActionFn> actions;
    std::vector<InvokeOnMainThread::Args> args;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

InvokeOnMainThread& InvokeOnMainThread::CreateInstance(World& world) {
    for (auto& root : world.persistentScene().roots())
        if (root->IsAlive())
            if (auto* found = root->Get<InvokeOnMainThread>()) return *found;
    Node& node = world.persistentScene().AddRoot("InvokeOnMainThread");
    return node.Add<InvokeOnMainThread>();
}

void InvokeOnMainThread::Action(ActionFn action, Args arg) {
    Queue& q = TheQueue();
    std::scoped_lock lock(q.lock);
    q.actions.push_back(std::move(action));
    q.args.push_back(std::move(arg));
}

void InvokeOnMainThread::Update() {
    std::vector<ActionFn> actions;
    std::vector<Args> args;
    {
        Queue& q = TheQueue();
        std::scoped_lock lock(q.lock);
        actions.swap(q.actions);
        args.swap(q.args);
    }
    // Outside the lock: an action may queue more. One that throws is logged and the others still run.
    for (size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) continue;
        try {
            actions[i](args[i]);
        } catch (const std::exception& e) {
            LogError("[InvokeOnMainThread] An action failed: {}", e.what());
        } catch (...) {
            LogError("[InvokeOnMainThread] An action failed");
        }
    }
}

void InvokeOnMainThread::OnDestroy() {
    // What was queued for this world does not run in the next one.
    Queue& q = TheQueue();
    std::scoped_lock lock(q.lock);
    q.actions.clear();
    q.args.clear();
}

}  // namespace zirra
