#pragma once

// Reads the extra-words dictionary on a thread of its own, so that the scene starts without waiting for it. The
// game manager polls it once a frame and takes the words over once it has stopped.

#include <filesystem>

#include "framework/work/worker.h"
#include "wordconnect/extra_words.h"

namespace zirra::wordconnect {

class LoadExtraWordsWorker final : public Worker {
public:
    explicit LoadExtraWordsWorker(std::filesystem::path wordFile) : wordFile_(std::move(wordFile)) {}

    // Written by the job's thread only; read only once `Stopped()` is true, which orders it after the job.
    WordSet allWords;

protected:
    void Begin() override { allWords.clear(); }
    // The whole file in one step: there is nothing to stop halfway.
    void DoWork() override;

private:
    const std::filesystem::path wordFile_;
};

}  // namespace zirra::wordconnect
