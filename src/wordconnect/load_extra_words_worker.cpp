/*
 * Fills the word set before calling Stop, so readers find it complete.
 */
#include "wordconnect/load_extra_words_worker.h"

namespace zirra::wordconnect {

void LoadExtraWordsWorker::DoWork() {
    allWords = ParseExtraWords(wordFileContents);
    Stop();
}

}  // namespace zirra::wordconnect
