// The two paid hints: one word found for the player, or one letter marked on every cell that holds it.

#include <random>

#include "app/game_manager.h"
#include "engine/world.h"
#include "wordsearch/countdown_timer.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::wordsearch {

void WordSearchGameManager::HintHighlightWord() {
    if (!ActiveBoard || ActiveBoard->Complete()) return;
    if (Coins() < coinCostWordHint) {
        ShowPopup("not_enough_coins");
        // Showing the popup let the countdown go on; it waits while the player reads it.
        if (switchTimeAttack)
            if (CountdownTimer* timer = timer_TimeAttack.get()) timer->StopTimer();
        return;
    }
    std::vector<std::string> unfound;
    for (const std::string& word : ActiveBoard->words)
        if (!ActiveBoard->foundWords.contains(word)) unfound.push_back(word);
    const std::string word = unfound[size_t(world().random().Range(0, int(unfound.size())))];
    std::string letters;
    for (char c : word)
        if (c != ' ') letters += c;
    // Paid for before the match, which may complete the board and open the completion popup.
    SetCoins(Coins() - coinCostWordHint);
    OnWordSelected(letters);
    if (CharacterGrid* grid = characterGrid.get()) grid->ShowWordHint(word);
    PlaySound("hint-used");
    if (GameManager* hub = Hub(); hub && coinCostWordHint > 0)
        hub->Event_Analytics_Coins_Spent(float(coinCostWordHint), "Coins", "HintHighlightWord");
}

void WordSearchGameManager::HintHighlightLetter() {
    if (Coins() < coinCostLetterHint) {
        ShowPopup("not_enough_coins");
    } else if (ActiveBoard) {
        ShowPopup("choose_highlight_letter", PopupData{ActiveBoard},
                  [this](bool cancelled, const PopupData& out) { OnChooseHighlightLetterPopupClosed(cancelled, out); });
    }
    if (switchTimeAttack)
        if (CountdownTimer* timer = timer_TimeAttack.get()) timer->StopTimer();
}

void WordSearchGameManager::OnChooseHighlightLetterPopupClosed(bool cancelled, const PopupData& outData) {
    const char* letter = !cancelled && !outData.empty() ? std::any_cast<char>(&outData[0]) : nullptr;
    if (letter && ActiveBoard) {
        ActiveBoard->letterHintsUsed.insert(*letter);
        if (CharacterGrid* grid = characterGrid.get()) grid->ShowLetterHint(*letter);
        SetCoins(Coins() - coinCostLetterHint);
        PlaySound("hint-used");
        if (GameManager* hub = Hub(); hub && coinCostLetterHint > 0)
            hub->Event_Analytics_Coins_Spent(float(coinCostLetterHint), "Coins", "HintHighlightLetter");
    }
    StartTimer_TimeAttack();
}

}  // namespace zirra::wordsearch
