#include "framework/work/worker_behaviour.h"

#include <exception>

#include "engine/world.h"
#include "platform/log.h"

namespace zirra {

WorkerBehaviour& WorkerBehaviour::StartWorker(World& world, std::shared_ptr<Worker> worker, FinishedCallback finished) {
    auto& behaviour = world.activeScene().AddRoot("worker").Add<WorkerBehaviour>();
    behaviour.Run(std::move(worker), std::move(finished));
    return behaviour;
}

void WorkerBehaviour::Run(std::shared_ptr<Worker> worker, FinishedCallback finished) {
    if (!worker) {
        LogError("[WorkerBehaviour] There is no worker to run");
        return;
    }
    // The job it watched until now is abandoned: stopped, so that its thread ends.
    if (worker_ && worker_ != worker) worker_->Stop();
    worker_ = std::move(worker);
    finishedCallback_ = std::move(finished);
    aborted_ = false;
    worker_->StartWorker();
}

void WorkerBehaviour::Abort() {
    aborted_ = true;
    if (worker_) worker_->Stop();
}

void WorkerBehaviour::Update() {
    if (!worker_ || !worker_->Stopped()) return;
    const std::shared_ptr<Worker> done = std::move(worker_);
    world().Destroy(node());
    if (aborted_ || !finishedCallback_) return;
    try {
        finishedCallback_(*done);
    } catch (const std::exception& e) {
        LogError("[WorkerBehaviour] The finished callback failed: {}", e.what());
    } catch (...) {
        LogError("[WorkerBehaviour] The finished callback failed");
    }
}

void WorkerBehaviour::OnDestroy() {
    // The job may still run; it stops at its next check and its thread keeps it alive until then.
    if (worker_) worker_->Stop();
    worker_.reset();
}

}  // namespace zirra
