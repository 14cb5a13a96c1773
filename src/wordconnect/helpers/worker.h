#pragma once

// The word-connect game's background job: the framework's, but its owner makes and starts the thread over `Run`
// itself, and there is no frame-loop watcher. An exception from the job is still logged and ends only the job,
// since one leaving a thread would end the whole game.

#include "framework/work/worker.h"

namespace zirra::wordconnect {

class Worker : private zirra::Worker {
public:
    using zirra::Worker::OnStopped;
    using zirra::Worker::Progress;
    using zirra::Worker::Run;
    using zirra::Worker::SetProgress;
    using zirra::Worker::Stop;
    using zirra::Worker::Stopped;
    using zirra::Worker::Stopping;

protected:
    using zirra::Worker::Begin;
    using zirra::Worker::DoWork;
    using zirra::Worker::SetStopped;
};

}  // namespace zirra::wordconnect
