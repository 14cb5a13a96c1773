#pragma once

// Runs the board generator off the main thread, one job at a time. `CreateBoard` drops any job still running
// (its board never arrives) and hands the next board to the callback on the main thread, on the frame the job
// ends; none after a failure. `BoardCreatorBehaviour` is the per-frame poller, on a node of its own.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "framework/work/worker.h"
#include "wordsearch/board_generator.h"

namespace zirra {
class World;
}

namespace zirra::wordsearch {

class BoardCreatorWorker final : public Worker {
public:
    explicit BoardCreatorWorker(BoardConfig config) : Config(std::move(config)) {}

    BoardConfig Config;
    std::string Error;                    // empty unless the job failed
    std::optional<Board> CompletedBoard;  // none until the job succeeds
    // Set from the main thread by a stop: the search ends at its next check.
    std::atomic<bool> abort{false};

protected:
    void Begin() override {}
    void DoWork() override;
};

class BoardCreatorBehaviour final : public Component {
protected:
    void Update() override;
};

class BoardCreator {
public:
    using Finished = std::function<void(std::optional<Board>)>;

    static void CreateBoard(World& world, BoardConfig config, Finished finished);
    static void Stop();
    static bool IsRunning();
    static bool IsFinished();
    static void OnBoardWorkerFinished();

private:
    static std::shared_ptr<BoardCreatorWorker> worker_;
    static Ref<Node> poller_;
    static Finished finished_;
};

}  // namespace zirra::wordsearch
