/*
 * Runs one board search at a time on a worker and brings its result back to the main thread.
 * CreateBoard stores the callback, starts the worker and adds a node whose Update polls it; once
 * the worker has stopped, OnBoardWorkerFinished logs an error if there is one, clears up and
 * passes on the board or none. The static members hold the single job, so a new one drops the old.
 */
#include "wordsearch/board_creator.h"

#include <exception>

#include <fmt/format.h>

#include "engine/node.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zirra::wordsearch {

std::shared_ptr<BoardCreatorWorker> BoardCreator::worker_;
Ref<Node> BoardCreator::poller_;
BoardCreator::Finished BoardCreator::finished_;

void BoardCreatorWorker::DoWork() {
    // Recorded, not thrown: the main thread logs the error with the board it was for when the job ends.
    const std::string shape = fmt::format("{} x {} with {} words", Config.rows, Config.cols, Config.words.size());
    try {
        BoardResult result = GenerateBoard(Config, abort);
        Error = result.error.empty() ? std::string() : fmt::format("[BoardCreator] {} ({})", result.error, shape);
        if (!abort) CompletedBoard = std::move(result.board);
    } catch (const std::exception& e) {
        Error = fmt::format("[BoardCreator] The board search of {} failed: {}", shape, e.what());
    } catch (...) {
        Error = fmt::format("[BoardCreator] The board search of {} failed", shape);
    }
    // Must come last: IsFinished goes by the stopped state, after which the main thread reads
    // Error and CompletedBoard.
    Stop();
}

void BoardCreatorBehaviour::Update() {
    if (BoardCreator::IsFinished()) BoardCreator::OnBoardWorkerFinished();
}

void BoardCreator::CreateBoard(World& world, BoardConfig config, Finished finished) {
    Stop();
    finished_ = std::move(finished);
    worker_ = std::make_shared<BoardCreatorWorker>(std::move(config));
    Node& node = world.activeScene().AddRoot("board_creator_behaviour");
    node.Add<BoardCreatorBehaviour>();
    poller_ = Ref<Node>(&node);
    worker_->StartWorker();
}

void BoardCreator::Stop() {
    if (worker_) {
        worker_->abort = true;
        worker_->Stop();
        worker_.reset();
    }
    if (Node* poller = poller_.get()) poller->world().Destroy(*poller);
    poller_ = {};
}

bool BoardCreator::IsRunning() {
    return worker_ != nullptr;
}

bool BoardCreator::IsFinished() {
    return worker_ && worker_->Stopped();
}

void BoardCreator::OnBoardWorkerFinished() {
    // Keeps the worker alive past Stop, which resets worker_, so that CompletedBoard can still be
    // handed on.
    std::shared_ptr<BoardCreatorWorker> worker = worker_;
    if (!worker->Error.empty()) LogError("{}", worker->Error);
    Stop();
    if (finished_) {
        // Moved out before the call, so a callback that starts another board can store its own
        // callback here.
        Finished finished = std::move(finished_);
        finished_ = {};
        finished(std::move(worker->CompletedBoard));
    }
}

}  // namespace zirra::wordsearch
