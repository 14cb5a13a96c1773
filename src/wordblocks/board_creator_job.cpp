/*
 * Runs the board search on a worker and moves its result into the requester's callback. The
 * reference to the running behaviour doubles as the pending flag, so it is set at the start and
 * reset on completion or abort.
 */
#include "wordblocks/board_creator_job.h"

#include "framework/work/worker_behaviour.h"
#include "wordblocks/board_creator.h"

namespace zirra::wordblocks {

void BoardCreatorWorker::DoWork() {
    // A stopped search returns no board, so the field then stays empty.
    FinishedBoardData = CreateBoard(Words, Rows, Cols, Seed, [this] { return Stopping(); });
    Stop();
}

void BoardCreator::CreateBoardAsync(World& world, std::vector<std::string> words, int preferredRows, int preferredCols,
                                    FinishedCallback finished, unsigned seed) {
    Abort();
    auto job = std::make_shared<BoardCreatorWorker>();
    job->Words = std::move(words);
    job->Rows = preferredRows;
    job->Cols = preferredCols;
    job->Seed = seed;
    // Only the registered job can call back: an aborted one never does, and the creator aborts when it goes.
    activeWorkerBehaviour_ =
        &WorkerBehaviour::StartWorker(world, job, [this, finished = std::move(finished)](Worker& done) {
            // Reset before the callback runs: `finished` may ask for another board, and a later
            // reset would drop that new request.
            activeWorkerBehaviour_.reset();
            if (finished) finished(std::move(static_cast<BoardCreatorWorker&>(done).FinishedBoardData));
        });
}

void BoardCreator::Abort() {
    if (WorkerBehaviour* behaviour = activeWorkerBehaviour_.get()) behaviour->Abort();
    activeWorkerBehaviour_.reset();
}

}  // namespace zirra::wordblocks
