/*
 * Requests boards from BoardCreator and checks which request is answered, on which thread, and
 * whether the search threads stop. A search runs on a worker while the test runs frames, and its
 * answer arrives on the main thread, so the tests mix frames with short sleeps and then wait for
 * the count of running workers to reach zero.
 */
#include "wordblocks/board_creator_job.h"

#include <gtest/gtest.h>

#include <thread>

#include "framework/fixture.h"

namespace zirra::wordblocks {
namespace {

struct BoardJobs : FrameworkFixture {
    std::thread::id mainThread = std::this_thread::get_id();
    // Gives up after 3000 rounds, at least three seconds of sleep; done is asked once more at the
    // end, so the last frame counts too.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // The search threads end on their own; none may outlive the test.
    bool ThreadsEnd() {
        // No frames run here, so the threads must end without help from the main loop.
        for (int i = 0; i < 3000 && Worker::RunningCount() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Worker::RunningCount() == 0;
    }
    // Words that keep a search busy for far longer than any test runs.
    const std::vector<std::string> hopeless = std::vector<std::string>(12, "ABCDEFGHIJ");
};

TEST_F(BoardJobs, OnlyTheLatestRequestIsAnsweredOnTheMainThread) {
    BoardCreator creator;
    std::vector<std::string> answered;
    creator.CreateBoardAsync(
        *world, hopeless, 1, 1, [&](auto) { answered.push_back("first"); }, 1);
    creator.CreateBoardAsync(
        *world, {"CAT", "DOG"}, 5, 3,
        [&](std::optional<BoardData> board) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            ASSERT_TRUE(board);
            EXPECT_EQ(board->Letters(), "ACDGOT");
            answered.push_back("second");
        },
        1);
    EXPECT_TRUE(creator.IsPending());
    ASSERT_TRUE(FramesUntil([&] { return !answered.empty(); }));
    // Further frames give a late answer to the first request the chance to show up.
    Frames(3);
    EXPECT_EQ(answered, std::vector<std::string>{"second"});
    EXPECT_FALSE(creator.IsPending());
    EXPECT_TRUE(ThreadsEnd()) << "the dropped search still runs";
    log.Take(LogLevel::Warning);
}

TEST_F(BoardJobs, LeavingTheScreenOrTheGameStopsTheSearchPromptly) {
    {
        BoardCreator creator;
        bool called = false;
        creator.CreateBoardAsync(
            *world, hopeless, 1, 1, [&](auto) { called = true; }, 1);
        Frames(2);
        creator.Abort();
        EXPECT_TRUE(ThreadsEnd());
        Frames(2);
        EXPECT_FALSE(called);
        // A creator that goes while its job runs drops it the same way.
        creator.CreateBoardAsync(
            *world, hopeless, 1, 1, [&](auto) { called = true; }, 1);
    }
    EXPECT_TRUE(ThreadsEnd());
    // The callbacks refer to a local of the closed block, so none may run in these frames.
    Frames(2);
    world.reset();  // quitting
    EXPECT_TRUE(ThreadsEnd());
    log.Take(LogLevel::Warning);
}

}  // namespace
}  // namespace zirra::wordblocks
