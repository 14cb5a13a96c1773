/*
 * Runs a small job on worker threads and checks how it starts, stops, fails and is handed back to
 * the main thread through a node in the world. A job gets its mode and inputs before it starts;
 * after that the tests watch its state while frames or short sleeps pass. Thread timing varies, so
 * waits for a job are bounded polls, not fixed delays. The last case checks the order of actions
 * queued for the frame loop.
 */
#include "framework/work/worker.h"

#include <atomic>
#include <thread>

#include "fixture.h"
#include "framework/invoke_on_main_thread.h"
#include "framework/work/worker_behaviour.h"

namespace zirra {
namespace {

// Sums 1..n in one step, or spins until stopped, or throws.
struct Job : Worker {
    enum Kind { Sum, Spin, Throw } kind = Sum;
    int n = 0;
    // A plain field written on the worker thread, read by the test once the job is over; `steps`
    // is atomic because it is polled during the run.
    long long result = 0;
    std::atomic<int> steps{0};
    bool began = false;
    std::atomic<bool>* gate = nullptr;  // Begin waits until it opens

    void Begin() override {
        began = true;
        while (gate && !gate->load()) std::this_thread::yield();
        if (kind == Throw) throw std::runtime_error("bad board");
    }
    void DoWork() override {
        ++steps;
        if (kind == Sum) {
            for (int i = 1; i <= n; ++i) result += i;
            // DoWork is called again until the job is stopped, and a second pass would add the sum
            // twice.
            Stop();
        } else {
            std::this_thread::yield();
        }
    }
};

struct Workers : FrameworkFixture {
    // Frames until `done`, with a bound so that a fault fails instead of hanging.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more so that a condition met on the last round still counts.
        return done();
    }
};

TEST_F(Workers, TheResultIsHandedOverOnTheMainThreadOnceAndTheNodeGoes) {
    auto job = std::make_shared<Job>();
    job->n = 100;
    int calls = 0;
    std::thread::id calledOn;
    WorkerBehaviour::StartWorker(*world, job, [&](Worker& w) {
        ++calls;
        calledOn = std::this_thread::get_id();
        EXPECT_EQ(static_cast<Job&>(w).result, 5050);
    });
    EXPECT_TRUE(world->Find("worker"));
    ASSERT_TRUE(FramesUntil([&] { return calls > 0; }));
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    // Extra frames give an unwanted second call the chance to show up.
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(world->Find("worker"));
}

TEST_F(Workers, AStopBeforeTheFirstStepRunsBeginOnlyAndAnAbortNeverCallsBack) {
    std::atomic<bool> gate{false};
    auto job = std::make_shared<Job>();
    job->kind = Job::Spin;
    job->gate = &gate;
    bool called = false;
    auto& behaviour = WorkerBehaviour::StartWorker(*world, job, [&](Worker&) { called = true; });
    // Begin is held at the closed gate, so the abort is sure to come before the first step however
    // the threads are scheduled.
    behaviour.Abort();
    gate = true;
    ASSERT_TRUE(FramesUntil([&] { return !world->Find("worker"); }));
    EXPECT_TRUE(job->Stopped());
    EXPECT_TRUE(job->began);
    EXPECT_EQ(job->steps, 0);
    EXPECT_FALSE(called);
}

TEST_F(Workers, AJobThatNeverStopsRunsUntilStoppedAndAFailingJobIsLoggedAndHandedOver) {
    auto spinning = std::make_shared<Job>();
    spinning->kind = Job::Spin;
    // Started without a node or callback; the frames here just pass time until the count shows
    // repeated steps.
    spinning->StartWorker();
    ASSERT_TRUE(FramesUntil([&] { return spinning->steps > 10; }));
    EXPECT_FALSE(spinning->Stopped());
    spinning->Stop();
    ASSERT_TRUE(FramesUntil([&] { return spinning->Stopped(); }));

    auto failing = std::make_shared<Job>();
    failing->kind = Job::Throw;
    bool handedOver = false;
    WorkerBehaviour::StartWorker(*world, failing, [&](Worker&) { handedOver = true; });
    // The callback runs after a failure too, so being called does not mean there is a result.
    ASSERT_TRUE(FramesUntil([&] { return handedOver; }));
    EXPECT_EQ(Texts(LogLevel::Error), std::vector<std::string>{"[Worker] The job failed: bad board"});
}

TEST_F(Workers, EndingTheGameWhileAJobRunsStopsItWithoutWaitingOrCallingBack) {
    auto job = std::make_shared<Job>();
    job->kind = Job::Spin;
    bool called = false;
    WorkerBehaviour::StartWorker(*world, job, [&](Worker&) { called = true; });
    // With the world gone, the loops below sleep instead of running frames. The test shares
    // ownership of `job`, so it can still ask for its state.
    world.reset();
    EXPECT_TRUE(job->Stopping());
    for (int i = 0; i < 2000 && !job->Stopped(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(job->Stopped());
    EXPECT_FALSE(called);
    // Gives worker threads time to finish before the next test begins.
    for (int i = 0; i < 2000 && Worker::RunningCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST_F(Workers, ActionsQueuedFromOtherThreadsRunOnTheFrameLoopAndMayQueueMore) {
    InvokeOnMainThread::CreateInstance(*world);
    std::vector<int> order;
    std::thread other([&] {
        for (int i = 0; i < 3; ++i)
            InvokeOnMainThread::Action(
                [&order](const InvokeOnMainThread::Args& args) { order.push_back(std::any_cast<int>(args[0])); }, {i});
    });
    // Joining first fixes the order: 0, 1 and 2 are queued before 10.
    other.join();
    InvokeOnMainThread::Action([&](const InvokeOnMainThread::Args&) {
        order.push_back(10);
        // Queued while the queue is being run, so it waits for the next frame; 11 is absent from
        // the first check.
        InvokeOnMainThread::Action([&](const InvokeOnMainThread::Args&) { order.push_back(11); });
    });
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 10}));
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 10, 11}));
}

}  // namespace
}  // namespace zirra
