/*
 * Runs coroutines as jobs that the frame loop resumes. Start() takes over a routine's frame and
 * runs it at once up to its first wait, where the awaiter finds the job through `currentJob` and
 * notes where to go on and when. Tick() and TickEndOfFrame() resume jobs whose wait is over.
 * Ending, stopping, cancelling or losing the owner only marks a job finished; Sweep() destroys its
 * frame once it is no longer running.
 */
#include "engine/routine.h"

#include <exception>

#include "engine/component.h"
#include "platform/log.h"

namespace zirra {

// One job stands for a whole chain of routines awaiting each other: `root` is the outermost frame,
// which Sweep() destroys, and `resumeAt` the frame that waits, possibly an inner one. `owner` is
// only compared, not followed, since the component may be gone.
struct RoutineRunner::Job {
    uint64_t id = 0;
    std::coroutine_handle<> root;
    std::coroutine_handle<> resumeAt;
    WaitKind kind = WaitKind::Frame;
    double until = 0;
    std::function<bool()> condition;
    uint64_t waitedFrom = 0;  // the frame in which the wait began
    const Component* owner = nullptr;
    std::weak_ptr<const void> ownerLife;
    // Tells a job without an owner from one whose owner is gone, as `ownerLife` reads as expired
    // in both cases.
    bool hasOwner = false;
    bool endsWhenDisabled = false;
    CancelToken token;
    bool finished = false;
    bool running = false;
    RoutineRunner* runner = nullptr;
};

namespace {
// The job being resumed on this thread, so that waits and endings know whose they are.
thread_local RoutineRunner::Job* currentJob = nullptr;
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Returning the awaiting routine's handle goes straight on with it; the no-op handle returns
// control to Resume(). A routine without a continuation is the outermost, so its end finishes the
// job. The frame stays suspended here until it is destroyed.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle done) noexcept {
    auto* job = currentJob;
    if (job && job->finished) return std::noop_coroutine();  // ended by an exception: outer routines stop too
    if (auto next = done.promise().continuation) return next;
    if (job) job->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError("A routine ended with an exception: {}", e.what());
    } catch (...) {
        LogError("A routine ended with an exception");
    }
    // Set before the final suspend, which reads it to keep the awaiting routines from going on.
    if (currentJob) currentJob->finished = true;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    auto* job = currentJob;
    if (!job) {
        LogError("A routine waited outside the frame loop");
        return;
    }
    job->resumeAt = h;
    job->kind = kind;
    job->waitedFrom = job->runner->frame_;
    // Moved out of the awaiter, so each wait on a condition needs a newly built one.
    job->condition = std::move(condition);
    // Counts from the last Tick()'s clock: at 10.0, a wait of 0.25 is over at the first tick
    // reading 10.25 or more.
    if (kind == WaitKind::ScaledTime) job->until = job->runner->scaledTime_ + seconds;
    if (kind == WaitKind::RealTime) job->until = job->runner->realTime_ + seconds;
}

RoutineRunner::RoutineRunner() = default;
RoutineRunner::~RoutineRunner() {
    StopAll();
}

// The job is listed before it first runs, so the routine can already be stopped by then. If it
// ends without waiting, the handle returned names a job that is no longer running. An empty
// routine gives a handle with id 0.
RoutineHandle RoutineRunner::Start(Routine routine, Component* owner, bool endsWhenDisabled, CancelToken token) {
    if (!routine.valid()) return {};
    auto job = std::make_unique<Job>();
    job->id = nextId_++;
    job->root = routine.Release();
    job->resumeAt = job->root;
    job->owner = owner;
    job->hasOwner = owner != nullptr;
    if (owner) job->ownerLife = owner->LifeToken();
    job->endsWhenDisabled = endsWhenDisabled;
    job->token = std::move(token);
    job->runner = this;
    Job& started = *job;
    jobs_.push_back(std::move(job));
    RoutineHandle handle{started.id};
    Resume(started);
    if (!ticking_) Sweep();
    return handle;
}

void RoutineRunner::Resume(Job& job) {
    // A routine may start another while it runs; restoring the outer job keeps its later waits its
    // own.
    Job* outer = currentJob;
    currentJob = &job;
    job.running = true;
    job.resumeAt.resume();
    job.running = false;
    currentJob = outer;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& job : jobs_)
        if (job && job->id == handle.id) job->finished = true;
    if (!ticking_) Sweep();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    for (auto& job : jobs_)
        if (job && job->id == handle.id) return !job->finished;
    return false;
}

void RoutineRunner::StopOwnedBy(const Component* owner, bool onlyThoseEndingWhenDisabled) {
    for (auto& job : jobs_)
        if (job && job->owner == owner && (!onlyThoseEndingWhenDisabled || job->endsWhenDisabled)) job->finished = true;
    if (!ticking_) Sweep();
}

void RoutineRunner::StopAll() {
    for (auto& job : jobs_)
        if (job) job->finished = true;
    Sweep();
}

void RoutineRunner::Sweep() {
    // A finished job that is still on the stack (it stopped itself) is freed once it has returned.
    std::vector<std::unique_ptr<Job>> done;
    std::erase_if(jobs_, [&](std::unique_ptr<Job>& job) {
        if (!job->finished || job->running) return false;
        done.push_back(std::move(job));
        return true;
    });
    // Destroying frames may run destructors that start or stop routines, so the list is settled first.
    for (auto& job : done) job->root.destroy();
}

void RoutineRunner::Tick(double scaledTime, double realTime, uint64_t frame) {
    // Stored before any job runs, because waits begun during this tick measure from these values.
    scaledTime_ = scaledTime;
    realTime_ = realTime;
    frame_ = frame;
    ticking_ = true;
    // Jobs started while ticking wait for the next tick: only those present now are looked at.
    const size_t count = jobs_.size();
    for (size_t i = 0; i < count; ++i) {
        // Jobs live on the heap, so this pointer holds even if a routine starts others and `jobs_`
        // reallocates.
        Job* job = jobs_[i].get();
        if (job->finished || job->running) continue;
        if (job->token.cancelled() || (job->hasOwner && job->ownerLife.expired())) {
            job->finished = true;
            continue;
        }
        bool ready = false;
        switch (job->kind) {
            case WaitKind::Frame:
                // A wait begun in frame 7 is over from frame 8 on.
                ready = job->waitedFrom < frame;
                break;
            case WaitKind::ScaledTime:
                ready = scaledTime >= job->until;
                break;
            case WaitKind::RealTime:
                ready = realTime >= job->until;
                break;
            case WaitKind::Condition:
                ready = job->waitedFrom < frame && job->condition && job->condition();
                break;
            case WaitKind::EndOfFrame:
                break;
        }
        // The condition just called may have stopped this very job.
        if (ready && !job->finished) Resume(*job);
    }
    ticking_ = false;
    Sweep();
}

// Each job is looked at once, so one that waits for the end of frame again is resumed by the next
// call. The clocks stay as Tick() left them.
void RoutineRunner::TickEndOfFrame(uint64_t frame) {
    frame_ = frame;
    ticking_ = true;
    const size_t count = jobs_.size();
    for (size_t i = 0; i < count; ++i) {
        Job* job = jobs_[i].get();
        if (job->finished || job->running || job->kind != WaitKind::EndOfFrame) continue;
        if (job->token.cancelled() || (job->hasOwner && job->ownerLife.expired())) {
            job->finished = true;
            continue;
        }
        Resume(*job);
    }
    ticking_ = false;
    Sweep();
}

size_t RoutineRunner::alive() const {
    size_t n = 0;
    for (auto& job : jobs_) n += !job->finished;
    return n;
}

double RoutineRunner::NextWake(double scaledTime, double realTime, double timeScale) const {
    double soonest = 1e9;
    for (auto& job : jobs_) {
        if (job->finished) continue;
        switch (job->kind) {
            case WaitKind::Frame:
            case WaitKind::Condition:
            case WaitKind::EndOfFrame:
                return 0;
            case WaitKind::RealTime:
                soonest = std::min(soonest, job->until - realTime);
                break;
            case WaitKind::ScaledTime:
                // Turns scaled time into unscaled: 2 seconds left at scale 0.5 take 4. At scale 0
                // the wait can't end, so it doesn't count.
                if (timeScale > 0) soonest = std::min(soonest, (job->until - scaledTime) / timeScale);
                break;
        }
    }
    // An overdue wait gives a negative time, raised here to 0.
    return std::max(0.0, soonest);
}

}  // namespace zirra
