#include "wordconnect/load_extra_words_worker.h"

namespace zirra::wordconnect {

void LoadExtraWordsWorker::DoWork() {
    allWords = LoadExtraWords(wordFile_);
    Stop();
}

}  // namespace zirra::wordconnect
