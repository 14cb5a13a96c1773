/*
 * Runs a job on a detached thread: `StartWorker` counts it and launches `Run`, which loops over
 * the job's steps until the stop flag is seen and ends in `SetStopped`. Both flags sit behind one
 * mutex and the progress behind another, so other threads can poll them while the job works.
 */
#include "framework/work/worker.h"

#include <exception>
#include <thread>

#include "platform/log.h"

namespace zirra {

void Worker::StartWorker() {
    std::shared_ptr<Worker> self = weak_from_this().lock();
    if (!self) {
        LogError("[Worker] A worker must be held by a shared pointer to start");
        return;
    }
    ++running_;
    try {
        // Never joined: the thread keeps its worker alive and ends at the job's next check of `Stopping`.
        std::thread([self = std::move(self)] {
            self->Run();
            --running_;
        }).detach();
    } catch (const std::exception& e) {
        --running_;
        LogError("[Worker] Could not start a thread: {}", e.what());
        // No thread will reach the end of `Run`, so the mark is set here; otherwise a poll of
        // `Stopped` would wait for good. `OnStopped` then runs on the caller's thread.
        SetStopped();
    }
}

void Worker::Run() {
    try {
        Begin();
        while (!Stopping()) DoWork();
    } catch (const std::exception& e) {
        LogError("[Worker] The job failed: {}", e.what());
    } catch (...) {
        LogError("[Worker] The job failed");
    }
    // Reached after an exception too, so a failed job reads as stopped just like a finished one.
    SetStopped();
}

void Worker::Stop() {
    std::scoped_lock lock(stopLock_);
    stopping_ = true;
}

bool Worker::Stopping() const {
    std::scoped_lock lock(stopLock_);
    return stopping_;
}

bool Worker::Stopped() const {
    std::scoped_lock lock(stopLock_);
    return stopped_;
}

float Worker::Progress() const {
    std::scoped_lock lock(progressLock_);
    return progress_;
}

void Worker::SetProgress(float progress) {
    std::scoped_lock lock(progressLock_);
    progress_ = progress;
}

void Worker::SetStopped() {
    {
        std::scoped_lock lock(stopLock_);
        stopped_ = true;
    }
    // Called with the lock released, so a handler may call `Stop` or `Stopped` without deadlocking
    // on the mutex.
    if (OnStopped) OnStopped();
}

}  // namespace zirra
