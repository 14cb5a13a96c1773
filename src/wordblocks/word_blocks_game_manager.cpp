/*
 * Joins the saved game state, the shared coin balance and the game screen's controller. A level
 * starts by having the state build a LevelPlay, which is kept here and handed to the controller
 * before the screen opens. Hints and extra words go through the state, which works on a local copy
 * of the balance; only the difference then goes to CurrencyManager. The shared managers are looked
 * up at each use, so without them the balance reads as zero and popups, coin flights and screens
 * are skipped.
 */
#include "wordblocks/word_blocks_game_manager.h"

#include "framework/currency/coin_animation_manager.h"
#include "framework/currency/currency_manager.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "platform/system_info.h"
#include "wordblocks/extra_words.h"
#include "wordblocks/views/texts.h"

namespace zirra::wordblocks {
namespace {
constexpr const char* kCoins = "coins";
}

WordBlocksGameManager::WordBlocksGameManager(Settings settings, std::string id) : settings_(std::move(settings)) {
    saveId = std::move(id);
    // Clearing the switches once here lets the rest of the class read settings_ without asking
    // again what kind of build it is.
    if (!IsDevelopmentBuild()) {
        settings_.disableLevelLocking = settings_.freeHints = false;
        settings_.startOnLevel = settings_.startWithCoins = 0;
    }
    state.packCompleteReward = settings_.packCompleteReward;
    state.extraWordsAmount = settings_.extraWordsAmount;
    state.extraWordsReward = settings_.extraWordsReward;
    state.hintInfos = settings_.hintInfos;
    // The pack list is moved, not copied, so from here on state.packInfos is the one to read.
    state.packInfos = std::move(settings_.packInfos);
}

void WordBlocksGameManager::Awake() {
    SaveableManager<WordBlocksGameManager>::Awake();
    InitSave();
    state.NumberLevels();
    if (!settings_.extraWordsFile.empty()) state.ExtraWords = LoadExtraWords(settings_.extraWordsFile);
    // Applied after InitSave so that the switch has the last word over saved progress. A value of
    // 5 stores 4 as the last completed level, and StartNextLevel then opens level 5.
    if (settings_.startOnLevel > 0) state.LastCompletedLevel = settings_.startOnLevel - 1;
    if (settings_.startWithCoins > 0)
        if (CurrencyManager* currency = CurrencyManager::Instance())
            currency->SetAmount(kCoins, settings_.startWithCoins);
}

void WordBlocksGameManager::Start() {
    if (CoinAnimationManager::Exists()) CoinAnimationManager::Instance()->SetCoinsText(Coins());
}

int WordBlocksGameManager::Coins() const {
    CurrencyManager* currency = CurrencyManager::Instance();
    return currency ? currency->GetAmount(kCoins) : 0;
}

void WordBlocksGameManager::AddCoins(int amount) {
    if (CurrencyManager* currency = CurrencyManager::Instance()) currency->Give(kCoins, amount);
}

void WordBlocksGameManager::AddCoinsAnimate(int amount, Node& fromRect, float startDelay) {
    // The balance is read before AddCoins changes it, because the flight needs both ends: with 120
    // held and 30 earned it counts from 120 to 150.
    const int coins = Coins();
    if (CoinAnimationManager* flight = CoinAnimationManager::Exists() ? CoinAnimationManager::Instance() : nullptr)
        flight->AnimateCoins(coins, coins + amount, fromRect, 100, startDelay);
    AddCoins(amount);
}

void WordBlocksGameManager::StartLevel(const LevelData& level) {
    int pack = 0, index = 0;
    // Level numbers run across all packs, while setup works by pack and index; a number the state
    // cannot place starts nothing.
    if (state.GetPackAndLevel(level.LevelNumber(), pack, index)) StartLevel(pack, index);
}

void WordBlocksGameManager::StartLevel(int packIndex, int levelIndex) {
    SetupLevel(packIndex, levelIndex);
    // A level that cannot be played has told the player so; the game screen stays closed.
    if (!activeLevel_ || !activeLevel_->IsPlayable()) return;
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Show(gameScreenId);
}

void WordBlocksGameManager::StartNextLevel() {
    int pack = 0, index = 0;
    if (state.GetPackAndLevel(state.LastCompletedLevel + 1, pack, index)) StartLevel(pack, index);
}

void WordBlocksGameManager::SetupLevel(int packIndex, int levelIndex) {
    std::unique_ptr<LevelPlay> play = state.SetupLevel(packIndex, levelIndex);
    // When the state builds no level, the controller is not called and the active level stays as
    // it was.
    if (!play) return;
    activeLevel_ = std::move(play);
    // The controller shares ownership of the level, so it can hold on to it after activeLevel_
    // moves to the next one.
    if (gameController.SetupGame) gameController.SetupGame(activeLevel_);
}

bool WordBlocksGameManager::IsLevelLocked(int levelNumber) const {
    return state.IsLevelLocked(levelNumber, settings_.disableLevelLocking);
}

void WordBlocksGameManager::UseHint(const std::string& hintId) {
    // The state changes this local copy when it charges for the hint, and the copy is compared
    // with `before` to find the price.
    int coins = Coins();
    const int before = coins;
    auto apply = [this](const std::string& id) {
        // Any id other than "shuffle" and "letter" falls through to the tile hint.
        const auto& act = id == "shuffle"  ? gameController.ShuffleBoard
                          : id == "letter" ? gameController.ShowLetterHint
                                           : gameController.ShowTileHint;
        // A callback the scene has not connected counts as a hint that could not be applied.
        return act && act();
    };
    switch (state.UseHint(hintId, coins, apply, settings_.freeHints)) {
        case HintUse::Used:
            // The difference is negative for a charge: going from 100 to 75 passes -25. A hint
            // that cost no coins leaves the two equal and the currency untouched.
            if (coins != before) AddCoins(coins - before);
            OnHintAmountUpdated.Invoke(hintId);
            if (playSound) playSound("hint_used");
            break;
        case HintUse::NotEnoughCoins:
            if (PopupManager* popups = PopupManager::Instance()) popups->Show("not_enough_coins");
            break;
        default:
            break;
    }
}

void WordBlocksGameManager::AddHint(const std::string& hintId, int amount) {
    if (state.AddHint(hintId, amount)) OnHintAmountUpdated.Invoke(hintId);
}

void WordBlocksGameManager::ExtraWordFound(const std::string& word) {
    int coins = Coins();
    const ExtraWordReward reward = state.ExtraWordFound(word, coins, [this] { OnExtraWordFound.Invoke(); });
    // Most of the bookkeeping is done by now; the rest is only for a word that brought the reward
    // due.
    if (!reward.paid) return;
    if (CoinAnimationManager* flight = CoinAnimationManager::Exists() ? CoinAnimationManager::Instance() : nullptr)
        flight->AnimateExtraWordsCoins(reward.coinsBefore, reward.coinsAfter);
    // Only the gain is added, so a step from 50 to 75 gives 25.
    AddCoins(reward.coinsAfter - reward.coinsBefore);
}

bool WordBlocksGameManager::LevelCompleted(int levelNumber) {
    if (OnPackLevelComplete) {
        // The host is told first, with the active pack and level as they stand before the state
        // records the completion.
        OnPackLevelComplete(PackGameIndex, state.ActivePackIndex, state.ActiveLevelIndex);
        return state.LevelCompleted(levelNumber, true);
    }
    return state.LevelCompleted(levelNumber);
}

void WordBlocksGameManager::ShowExtraWords() {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    // The casts keep the fraction, so 5 letters of 20 give 0.25, and a target of zero shows no
    // progress instead of dividing by it.
    const float progress =
        state.extraWordsAmount > 0 ? float(state.NumExtraWordLettersFound) / float(state.extraWordsAmount) : 0.f;
    std::set<std::string> found;
    // Without save data for an active level the popup gets an empty set.
    if (state.ActiveLevelSaveData) found = state.ActiveLevelSaveData->foundExtraWords;
    popups->Show("extra_words", {state.extraWordsReward, progress, found});
}

std::vector<std::string> WordBlocksGameManager::GetPackCategories() const {
    std::vector<std::string> names;
    for (const PackInfo& pack : state.packInfos) names.push_back(PackName(*this, pack.displayName));
    return names;
}

int WordBlocksGameManager::GetPackCategoryLevels(int categoryIndex) const {
    if (categoryIndex < 0 || categoryIndex >= int(state.packInfos.size())) return 0;
    return int(state.packInfos[size_t(categoryIndex)].levelFiles.size());
}

void WordBlocksGameManager::BeginLevel(int categoryIndex, int levelIndex) {
    // Uses SetupLevel, not StartLevel, so gameScreenId is not shown on this path.
    SetupLevel(categoryIndex, levelIndex);
    if (OnPackLevelStarted) OnPackLevelStarted();
}

}  // namespace zirra::wordblocks
