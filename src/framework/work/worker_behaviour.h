#pragma once

// Watches a worker from the frame loop: on the first frame that finds it stopped it hands it to the callback, on
// the main thread, exactly once, and removes its own node. An aborted job, or one whose node goes first (a change
// of scene), is stopped and never called back.

#include <functional>
#include <memory>

#include "engine/component.h"
#include "framework/work/worker.h"

namespace zirra {

class World;

class WorkerBehaviour final : public Component {
public:
    using FinishedCallback = std::function<void(Worker&)>;

    // A new node "worker" in the active scene that starts and watches the job.
    static WorkerBehaviour& StartWorker(World& world, std::shared_ptr<Worker> worker, FinishedCallback finished);
    void Run(std::shared_ptr<Worker> worker, FinishedCallback finished);
    void Abort();

    bool aborted() const { return aborted_; }
    const std::shared_ptr<Worker>& worker() const { return worker_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Worker> worker_;
    FinishedCallback finishedCallback_;
    bool aborted_ = false;
};

}  // namespace zirra
