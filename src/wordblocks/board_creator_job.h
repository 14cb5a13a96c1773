#pragma once

// Boards made on a thread of their own and handed to the requester on the main thread. One request is pending
// at a time: a new one, `Abort` or the creator's end drops the pending one, whose callback never comes, and its
// search stops at its next step so that its thread ends promptly.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "framework/work/worker.h"
#include "wordblocks/board_data.h"

namespace zirra {
class World;
class WorkerBehaviour;
}  // namespace zirra

namespace zirra::wordblocks {

// One search: its input, and its board once stopped (none when it failed or was stopped).
class BoardCreatorWorker final : public Worker {
public:
    std::vector<std::string> Words;
    int Rows = 0;
    int Cols = 0;
    unsigned Seed = 0;
    std::optional<BoardData> FinishedBoardData;

protected:
    void Begin() override {}
    void DoWork() override;
};

class BoardCreator {
public:
    // The board, or none when the words could not be placed.
    using FinishedCallback = std::function<void(std::optional<BoardData>)>;

    BoardCreator() = default;
    BoardCreator(const BoardCreator&) = delete;
    BoardCreator& operator=(const BoardCreator&) = delete;
    ~BoardCreator() { Abort(); }

    void CreateBoardAsync(World& world, std::vector<std::string> words, int preferredRows, int preferredCols,
                          FinishedCallback finished, unsigned seed = 0);
    void Abort();
    bool IsPending() const { return bool(activeWorkerBehaviour_); }

private:
    Ref<WorkerBehaviour> activeWorkerBehaviour_;
};

}  // namespace zirra::wordblocks
