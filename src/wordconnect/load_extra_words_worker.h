#pragma once

// Builds the extra-words dictionary on a thread of its own, so that the scene starts without waiting for it. It
// is handed the dictionary's text before its thread starts and touches nothing else; the game manager polls it
// once a frame and takes the words over once it has stopped.

#include <string>

#include "wordconnect/dictionary.h"
#include "wordconnect/helpers/worker.h"

namespace zirra::wordconnect {

class LoadExtraWordsWorker final : public Worker {
public:
    explicit LoadExtraWordsWorker(std::string contents) : wordFileContents(std::move(contents)) {}

    const std::string wordFileContents;
    // Written by the job's thread only; read only once `Stopped()` is true, which orders it after the job.
    WordSet allWords;

protected:
    void Begin() override { allWords.clear(); }
    // The whole text in one step: there is nothing to stop halfway.
    void DoWork() override;
};

}  // namespace zirra::wordconnect
