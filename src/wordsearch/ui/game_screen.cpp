/*
 * Writes the two hint prices onto their buttons once, at initialization, as "x" and the number, so
 * a cost of 25 reads "x25"; without a manager the texts stay untouched.
 */
#include "wordsearch/ui/game_screen.h"

#include "engine/ui/text.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::wordsearch {

void GameScreen::Initialize() {
    Screen::Initialize();
    const WordSearchGameManager* manager = WordSearchGameManager::Instance();
    if (!manager) return;
    if (Text* t = wordHintCostText.get()) t->SetText("x" + std::to_string(manager->coinCostWordHint));
    if (Text* t = letterHintCostText.get()) t->SetText("x" + std::to_string(manager->coinCostLetterHint));
}

}  // namespace zirra::wordsearch
