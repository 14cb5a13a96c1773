/*
 * Takes a word from the wheel to its outcome: it is judged, recorded, and then shown on the strip
 * and the board with a sound. Found level words and hints both end in CompleteLevelIfAllFound. A
 * completed level is either reported to the hosting shell or paid, with a routine left to open the
 * popup, whose answer leads to the next level or a screen back. levelComplete_ closes the level to
 * further input until another is set up.
 */
#include <any>

#include "framework/ui/screen_manager.h"
#include "platform/log.h"
#include "wordconnect/level_completion.h"
#include "wordconnect/word_checks.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra::wordconnect {

void WordConnectGameManager::OnSelectedLettersUpdated(const std::string& letters) {
    // A completed level takes no more letters: a drag while its popup is on its way would leave them showing.
    const ActiveLevel* level = PlayingLevel();
    if (!level) return;
    if (SelectedLettersView* strip = selectedLetters.get()) strip->SetSelectedLetters(letters, level->packInfo->color);
}

void WordConnectGameManager::OnWordSelected(const std::string& word) {
    // A load that ended since the last frame counts for this word already.
    TakeOverExtraWords();
    ActiveLevel* level = PlayingLevel();
    if (!level || word.empty()) return;
    const LevelData& data = *level->levelData;
    // AlreadyFound covers level words and extra words alike, and this pointer tells which of the
    // two to shake. It is not null under LevelWord, because JudgeWord makes the same lookup.
    const WordData* levelWord = data.GetLevelWordData(word);
    SelectedLettersView* strip = selectedLetters.get();
    ExtraWordsView* extra = extraWords.get();
    // Without the extra-words view no dictionary is passed, so ExtraWord cannot come back and its
    // case may use `extra` untested.
    switch (JudgeWord(data, *level->levelSaveData, word, extra ? AllWords() : nullptr)) {
        case WordVerdict::AlreadyFound:
            if (strip) strip->SetAlreadyFound();
            if (levelWord) {
                if (WordBoardView* board = wordBoardGrid.get()) board->ShakeWord(*levelWord);
            } else if (extra) {
                extra->Shake();
            }
            PlaySound("word-already-found");
            break;
        case WordVerdict::LevelWord:
            FoundWord(*levelWord);
            if (strip) strip->SetCorrect();
            PlaySound("word-correct");
            break;
        case WordVerdict::ExtraWord:
            FoundExtraWord(word);
            if (strip) strip->SetExtraWord(extra->node());
            PlaySound("word-extra");
            break;
        case WordVerdict::Invalid:
            if (strip) strip->SetWrong();
            PlaySound("word-invalid");
            break;
    }
}

void WordConnectGameManager::FoundWord(const WordData& word) {
    ActiveLevel& level = *currentActiveLevel_;
    // The crossing words come back already counted found; the board only has to show them.
    const auto crossing = wordconnect::FoundWord(*level.levelData, *level.levelSaveData, word);
    if (WordBoardView* board = wordBoardGrid.get()) {
        for (const WordData* other : crossing) board->ShowWord(*other);
        board->ShowWord(word);
    }
    CompleteLevelIfAllFound();
}

void WordConnectGameManager::FoundExtraWord(const std::string& word) {
    LevelSaveData& record = *currentActiveLevel_->levelSaveData;
    wordconnect::FoundExtraWord(record, word);
    if (ExtraWordsView* extra = extraWords.get()) extra->SetNumExtraWordsFound(record.extraWords);
}

void WordConnectGameManager::CompleteLevelIfAllFound() {
    const ActiveLevel* level = PlayingLevel();
    // PlayingLevel() gives null once the level is complete, so a repeated call cannot complete it
    // a second time.
    if (level && AllWordsFound(*level->levelData, *level->levelSaveData)) CompleteLevel();
}

void WordConnectGameManager::CompleteLevel() {
    // From here on nothing more is judged, hinted or paid in this level: it completes once.
    levelComplete_ = true;
    const ActiveLevel& level = *currentActiveLevel_;
    const LevelData& data = *level.levelData;
    if (OnPackLevelComplete()) {
        LogInfo("[GameController] Level {} complete", data.GameLevelNumber);
        block_.Remove(data);
        ReportPackLevelComplete(data.CategoryIndex, data.LevelIndex);
        return;
    }
    int coins = Coins();
    // `coins` carries the balance in and the balance after the award out. The store is written
    // only when the two differ.
    const auto award = wordconnect::CompleteLevel(packInfos_, block_, level, coins, coinsMultiplier);
    if (!award) return;
    if (coins != Coins()) SetCoins(coins);
    // The entries are known by position alone, and a std::any gives its value back only as the
    // exact type put in, so order and types must match what the popup reads. The level goes in as
    // a copy and stays this one even after another is set up.
    PopupData inData{std::any(level),
                     std::any(award->replay),
                     std::any(award->pointsBefore),
                     std::any(award->pointsAwarded),
                     std::any(award->categoryCoins),
                     std::any(award->coinsBeforeCategory),
                     std::any(award->coinsAfterCategory),
                     std::any(award->extraWords),
                     std::any(award->coinsBeforeExtraWords),
                     std::any(award->coinsAfterExtraWords),
                     std::any(award->lastLevelInGame)};
    // The handle lets SetupLevel call the popup off when another level starts during the delay.
    pendingPopup_ = StartRoutine(OpenLevelCompletePopup(std::move(inData)));
}

Routine WordConnectGameManager::OpenLevelCompletePopup(PopupData inData) {
    co_await Seconds(kLevelCompletePopupDelay);
    // The wait is over, so SetupLevel must no longer take the popup for one it can still stop.
    pendingPopup_ = {};
    // The popup may close after the manager is gone, so the callback tests a Ref instead of
    // relying on `this`.
    Ref<WordConnectGameManager> self(this);
    OpenPopup(kLevelCompletePopup, std::move(inData), [self](bool cancelled, const PopupData& outData) {
        if (self) self->OnLevelCompletePopupClosed(cancelled, outData);
    });
}

void WordConnectGameManager::OnLevelCompletePopupClosed(bool cancelled, const PopupData& outData) {
    // An answer is exactly one value; none or several are handled like a cancel.
    if (cancelled || outData.size() != 1) {
        if (ScreenManager::Exists()) ScreenManager::Instance()->Back();
        return;
    }
    if (PopupAction(outData) == kPlayNextAction && currentActiveLevel_) PlayNextLevel(*currentActiveLevel_);
}

// `level` may be the manager's own active level, which SetupLevel overwrites. Only the first
// GetNextLevel reads it, and the overwriting comes with the success that ends the loop. Each
// further search starts from the level just refused: after 7, if 8 cannot be played, 9 is sought
// from 8, whereas asking from 7 again would find 8 forever.
void WordConnectGameManager::PlayNextLevel(const ActiveLevel& level) {
    // Levels that cannot be played are passed over: one bad file does not end the game.
    for (auto next = GetNextLevel(packInfos_, *level.levelData); next; next = GetNextLevel(packInfos_, *next->level()))
        if (SetupLevel(next->pack, next->category, next->level())) return;
    GoHome();
    if (coinController)
        if (GameScreensView* screens = uiController.get()) screens->UpdateUI();
}

}  // namespace zirra::wordconnect
