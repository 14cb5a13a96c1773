/*
 * Judges the words selected in a level and carries the results into the shared record. Start
 * prepares play and may hand back a board request; the caller has the board made and returns it
 * through BoardArrived, and until then boardPending_ keeps selections and shuffles out. After a
 * board change the selectable words are worked out anew. When none is left while words are still
 * unfound, a re-deal is requested; the hints draw on the same list.
 */
#include "wordblocks/level_play.h"

#include "platform/log.h"
#include "wordblocks/board_creator.h"

namespace zirra::wordblocks {

LevelPlay::LevelPlay(std::shared_ptr<const LevelData> level, std::shared_ptr<LevelSaveData> record)
    : level_(std::move(level)), record_(std::move(record)) {}

BoardRequest LevelPlay::Request(bool redeal) {
    // Whoever receives the request must answer through BoardArrived, with a board or with none,
    // since the level takes no selection until the flag is cleared.
    boardPending_ = true;
    BoardRequest request;
    request.words = record_->UnfoundWords();
    request.redeal = redeal;
    // A re-deal keeps the rows and columns of the current board; a first board is sized from the
    // unfound words.
    if (redeal && record_->boardData) {
        request.rows = record_->boardData->rows;
        request.cols = record_->boardData->cols;
    } else {
        const BoardSize size = NewLevelBoardSize(request.words);
        request.rows = size.rows;
        request.cols = size.cols;
    }
    return request;
}

std::optional<BoardRequest> LevelPlay::Start() {
    activeLevelComplete_ = false;
    boardPending_ = false;
    selectableWords_.clear();
    // No request comes back in three cases: a level without words, a record with all its words
    // found, and a saved board that can still be played.
    if (!IsPlayable() || record_->AllWordsFound()) return std::nullopt;
    if (record_->boardData && !record_->BoardFits()) {
        LogWarning("[GameController] The saved board of level {} does not fit its words and is made anew",
                   level_->LevelNumber());
        // Dropping the board leads to a first-board request below, so the size comes from the
        // words and not from the rejected board.
        record_->boardData.reset();
    }
    if (!record_->boardData) return Request(false);
    UpdateSelectableWords();
    if (selectableWords_.empty()) return Request(true);
    return std::nullopt;
}

bool LevelPlay::BoardArrived(std::optional<BoardData> board) {
    boardPending_ = false;
    if (!board) {
        LogError("[GameController] No board could be made for level {}", level_->LevelNumber());
        return false;
    }
    // A failed request returns before this line and leaves the record's board as it was.
    record_->boardData = std::move(board);
    UpdateSelectableWords();
    return true;
}

void LevelPlay::UpdateSelectableWords() {
    selectableWords_ = record_->boardData
                           ? wordblocks::UpdateSelectableWords(*record_->boardData, record_->UnfoundWords())
                           : std::vector<SelectableWord>{};
}

SelectionOutcome LevelPlay::WordSelected(std::string_view word, const std::vector<CellPos>& positions,
                                         const WordSet& extraWords) {
    SelectionOutcome outcome;
    // The verdict is still Ignored here, and also when the position check below fails.
    if (!AcceptsInput() || word.empty()) return outcome;
    // The grid and the record's board must agree; a word taken from cells that do not hold it would empty the
    // wrong tiles.
    if (LettersAt(*record_->boardData, positions) != word || positions.size() != word.size()) {
        LogError("[GameController] The selected word {} is not on the board where it was selected", word);
        return outcome;
    }
    const std::string text(word);
    const bool foundBefore = record_->foundLevelWords.contains(text) || record_->foundExtraWords.contains(text);
    // The level's words are tried before the extra words, so a word in both lists counts as a
    // level word.
    if (level_->IsWordInLevel(word)) {
        if (foundBefore) {
            outcome.verdict = WordVerdict::AlreadyFound;
            return outcome;
        }
        outcome.verdict = WordVerdict::LevelWord;
        record_->foundLevelWords.insert(text);
        BoardData& board = *record_->boardData;
        // Removal comes first because ShiftNeeded must look at the board with the word gone and
        // the tiles above it dropped.
        outcome.drops = RemoveFoundWord(board, positions);
        bool bottom = false;
        for (const CellPos& cell : positions) bottom |= cell.row == 0;
        // Row 0 is the bottom and tiles fall towards it, so a column can run empty only when the
        // word took a tile from that row.
        if (bottom)
            if (auto span = ShiftNeeded(board)) outcome.shift = ShiftColumns(board, *span);
        // Completion is settled before the selectable words are looked at: with no word unfound
        // that list would be empty too and would ask for a needless re-deal.
        if (record_->AllWordsFound()) {
            activeLevelComplete_ = true;
            outcome.levelComplete = true;
            selectableWords_.clear();
            return outcome;
        }
        UpdateSelectableWords();
        if (selectableWords_.empty()) outcome.redeal = Request(true);
        return outcome;
    }
    if (extraWords.contains(text)) {
        // foundExtraWords is only read here, so a repeated word stays ExtraWord until the caller
        // adds it to the record.
        outcome.verdict = foundBefore ? WordVerdict::ExtraAlreadyFound : WordVerdict::ExtraWord;
        return outcome;
    }
    outcome.verdict = WordVerdict::Invalid;
    return outcome;
}

std::optional<BoardRequest> LevelPlay::ShuffleBoard() {
    if (activeLevelComplete_ || boardPending_ || !record_->boardData) return std::nullopt;
    return Request(true);
}

std::optional<HintTarget> LevelPlay::ShowLetterHint() {
    if (activeLevelComplete_) return std::nullopt;
    return SelectHint(selectableWords_, record_->letterHints);
}

std::optional<HintTarget> LevelPlay::ShowTileHint() {
    if (activeLevelComplete_) return std::nullopt;
    return SelectHint(selectableWords_, record_->tileHints);
}

}  // namespace zirra::wordblocks
