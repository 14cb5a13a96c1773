#pragma once

// A long job on a thread of its own. `Begin` runs once, then `DoWork` step after step until someone calls `Stop`
// (the job itself when it is done, or the main thread to abort it); then the worker is marked stopped. The main
// thread never waits for it: it polls `Stopped` once a frame and only then reads the result.
//
// A worker is held by a shared pointer, which its thread shares, so the job's fields outlive whoever abandons
// it. An exception from the job is logged and ends the job, never the game.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace zirra {

class Worker : public std::enable_shared_from_this<Worker> {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    virtual ~Worker() = default;

    // Starts a new thread running the job and returns at once. The worker must be held by a shared pointer.
    virtual void StartWorker();
    // From any thread.
    void Stop();
    bool Stopping() const;
    bool Stopped() const;
    float Progress() const;
    void SetProgress(float progress);

    // Raised on the job's thread right after it is marked stopped. Set it before starting.
    std::function<void()> OnStopped;

    // Jobs whose thread has not ended yet, in every world.
    static int RunningCount() { return running_.load(); }
    // Held by a job's thread from before it starts until it ends, so that RunningCount counts a thread made by
    // hand too.
    struct RunningMark {
        RunningMark() { ++running_; }
        ~RunningMark() { --running_; }
        RunningMark(const RunningMark&) = delete;
        RunningMark& operator=(const RunningMark&) = delete;
    };

protected:
    // One bounded step of the job, on its thread.
    virtual void DoWork() = 0;
    // The job's preparation, on its thread.
    virtual void Begin() = 0;
    virtual void SetStopped();
    // The thread's body: the job, then the stopped mark. An exception from the job is logged here.
    void Run();

private:
    mutable std::mutex stopLock_;
    mutable std::mutex progressLock_;
    bool stopping_ = false;
    bool stopped_ = false;
    float progress_ = 0;
    inline static std::atomic<int> running_{0};
};

}  // namespace zirra
