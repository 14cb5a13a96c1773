/*
 * Sells the three hints for coins. Each sale looks for its letters first, then takes the price and
 * only then reveals them through ShowLetterForHint, which may complete the level. The target hint
 * is a mode: the toggle switches it on, and a click on the board spends it.
 */
#include "framework/currency/currency_manager.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra::wordconnect {

bool WordConnectGameManager::Pay(int price) {
    CurrencyManager* currency = CurrencyManager::Exists() ? CurrencyManager::Instance() : nullptr;
    // A missing currency store is answered like too small a balance: the popup opens and the hint
    // is refused.
    if (!currency || !currency->TrySpend(kCoins, price)) {
        OpenPopup(kNotEnoughCoinsPopup);
        return false;
    }
    ShowCoins();
    return true;
}

void WordConnectGameManager::ShowHint() {
    ActiveLevel* level = PlayingLevel();
    if (!level) return;
    const auto hint = NextLetterHint(*level->levelData, *level->levelSaveData);
    if (!hint || !Pay(coinCostPerHint)) return;
    ShowLetterForHint(*hint);
    PlaySound("hint-used");
}

void WordConnectGameManager::ShowMultiHint() {
    ActiveLevel* level = PlayingLevel();
    if (!level) return;
    const auto letters =
        MultiHintLetters(*level->levelData, *level->levelSaveData, numToShowForMultiHint, world().random());
    if (letters.empty() || !Pay(coinCostPerMultiHint)) return;
    for (const LetterHint& letter : letters) {
        ShowLetterForHint(letter);
        // A revealed letter may complete the level. If the second of five does, the remaining
        // three are dropped.
        if (levelComplete_) break;
    }
    PlaySound("hint-used");
}

void WordConnectGameManager::TogglePlayerSelectingHint() {
    if (!PlayingLevel()) return;
    if (playerSelectingHint_) return EndPlayerSelectingHint();
    // Only a first test, nothing is taken yet: at a price of 25, a balance of 20 opens the popup,
    // while 30 switches the mode on and is charged at the click.
    if (Coins() < coinCostPerTargetHint) return OpenPopup(kNotEnoughCoinsPopup);
    playerSelectingHint_ = true;
    if (GameScreensView* screens = uiController.get()) screens->UpdatePlayerSelectingHint();
}

void WordConnectGameManager::EndPlayerSelectingHint() {
    if (!playerSelectingHint_) return;
    playerSelectingHint_ = false;
    if (GameScreensView* screens = uiController.get()) screens->UpdatePlayerSelectingHint();
}

void WordConnectGameManager::OnWordGridCellClicked(int row, int col) {
    ActiveLevel* level = PlayingLevel();
    if (!level || !playerSelectingHint_) return;
    const auto hint = TargetHintLetter(*level->levelData, *level->levelSaveData, row, col);
    // A cell with no letter to reveal costs nothing and leaves the mode on, so the player can pick
    // another.
    if (!hint) return;
    // The balance may have changed since the mode was switched on: the price is tested again now.
    const bool paid = Pay(coinCostPerTargetHint);
    EndPlayerSelectingHint();
    if (!paid) return;
    ShowLetterForHint(*hint);
    PlaySound("hint-used");
}

void WordConnectGameManager::ShowLetterForHint(const LetterHint& hint) {
    // The callers have made sure through PlayingLevel() that there is an active level.
    ActiveLevel& level = *currentActiveLevel_;
    const HintReveal reveal = RevealLetterForHint(*level.levelData, *level.levelSaveData, hint);
    if (WordBoardView* board = wordBoardGrid.get()) {
        if (reveal.wordCompleted) board->ShowWord(*hint.word);
        for (const WordData* crossing : reveal.crossingWords) board->ShowWord(*crossing);
        board->ShowLetterForHint(*hint.word, hint.letterIndex);
    }
    CompleteLevelIfAllFound();
}

}  // namespace zirra::wordconnect
