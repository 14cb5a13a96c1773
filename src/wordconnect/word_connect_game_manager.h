#pragma once

// The word-connect game's manager: a scene service that owns the packs and the player's progress, sets a level
// up on the board and the wheel, judges each word formed, sells the three coin hints, pays a completed level
// and goes on to the next. It keeps its progress in the save files and pays in the shared coins. When the
// puzzle-pack shell hosts it, it offers the first pack's categories as the shell's and reports completions to
// the shell instead of paying them.
//
// With an extra-words view, the dictionary loads on a thread of its own from the moment the manager wakes; until
// it has been taken over no word is an extra word.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/pack/pack_game.h"
#include "framework/ui/popup.h"
#include "wordconnect/dictionary.h"
#include "wordconnect/game_views.h"
#include "wordconnect/hints.h"
#include "wordconnect/level_order.h"
#include "wordconnect/save_block.h"

namespace zirra::wordconnect {

class LoadExtraWordsWorker;

class WordConnectGameManager final : public PackGameManager<WordConnectGameManager> {
public:
    static constexpr const char* kDefaultSaveId = "wordconnect";
    static constexpr const char* kCoins = "coins";
    static constexpr const char* kNotEnoughCoinsPopup = "not_enough_coins";
    static constexpr const char* kLevelCompletePopup = "level_complete";
    static constexpr const char* kPlayNextAction = "play_next";
    // Seconds between the last letter shown and the level-complete popup.
    static constexpr float kLevelCompletePopupDelay = 0.5f;

    // `wordFile`: the extra-words dictionary, one word a line; empty for none.
    explicit WordConnectGameManager(PackList packs, std::filesystem::path wordFile = {},
                                    std::string saveId = kDefaultSaveId);

    // Scene references, set before the scene wakes. The extra-word feature is on exactly when `extraWords` is
    // set; the game's own scene is told from a host's by `coinController`.
    Ref<WordBoardView> wordBoardGrid;
    Ref<LetterWheelView> letterWheel;
    Ref<SelectedLettersView> selectedLetters;
    Ref<ExtraWordsView> extraWords;
    Ref<GameScreensView> uiController;
    Ref<CoinCounterView> coinController;

    // Scene values.
    int coinsMultiplier = 1;
    int coinCostPerHint = 10;
    int coinCostPerTargetHint = 25;
    int coinCostPerMultiHint = 50;
    int numToShowForMultiHint = 5;

    // --- Read by the screens ---
    const PackList& PackInfos() const { return packInfos_; }
    // None before the first level; then the last level set up, also while its completion shows.
    const std::optional<ActiveLevel>& CurrentActiveLevel() const { return currentActiveLevel_; }
    int GamePoints() const { return block_.GamePoints; }
    int LastCompletedLevelNumber() const { return block_.LastCompletedLevelNumber; }
    bool PlayerSelectingHint() const { return playerSelectingHint_; }
    int CoinCostPerHint() const { return coinCostPerHint; }
    int CoinCostPerTargetHint() const { return coinCostPerTargetHint; }
    int CoinCostPerMultiHint() const { return coinCostPerMultiHint; }
    // The shared coin balance; 0 without a currency store.
    int Coins() const;
    void SetCoins(int amount);
    // None until the dictionary has been taken over, and always without an extra-words view.
    const WordSet* AllWords() const { return allWords_ ? &*allWords_ : nullptr; }
    bool LoadingExtraWords() const { return bool(loadExtraWordsWorker_); }
    // The progress of the levels started and not completed, by level id.
    const SaveBlock& Progress() const { return block_; }

    bool IsLevelLocked(const LevelData& level) const;
    bool IsLevelCompleted(const LevelData& level) const;
    bool IsCategoryLocked(const CategoryInfo& category) const;
    bool IsCategoryCompleted(const CategoryInfo& category) const;
    bool IsPackCompleted(const PackInfo& pack) const;
    bool IsLastLevelInGameCompleted() const;

    // --- Called by the screens ---
    // The level with that game number; nothing past the last one.
    void StartLevel(int gameLevelNumber);
    // Nothing when the index is past the category's levels.
    void StartLevel(const std::shared_ptr<PackInfo>& packInfo, const std::shared_ptr<CategoryInfo>& categoryInfo,
                    int levelIndex);
    void StartLevel(const std::shared_ptr<PackInfo>& packInfo, const std::shared_ptr<CategoryInfo>& categoryInfo,
                    const std::shared_ptr<LevelData>& levelData);
    // The three hint buttons. A hint pays only when it has a letter to reveal.
    void ShowHint();
    void ShowMultiHint();
    void TogglePlayerSelectingHint();
    void EndPlayerSelectingHint();
    // "play_next" goes on, any other action stays on the game screen, a cancel goes back a screen.
    void OnLevelCompletePopupClosed(bool cancelled, const PopupData& outData);
    // The level after this one, or the home screen after the last.
    void PlayNextLevel(const ActiveLevel& level);

    // --- Called by the game's parts ---
    void OnWordSelected(const std::string& word);
    void OnSelectedLettersUpdated(const std::string& letters);
    void OnWordGridCellClicked(int row, int col);

    // --- The puzzle-pack shell: the first pack's categories ---
    std::vector<PackCategoryInfo> GetPackCategories() override;
    std::vector<PackCategoryLevelInfo> GetPackCategoryLevels(int categoryIndex) override;
    void BeginLevel(int categoryIndex, int levelIndex) override;

    SaveMap Save() override;
    void LoadSaveData(bool exists, const JsonValue& saveData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadWordFile();
    // Takes the finished dictionary over once its job has stopped.
    void TakeOverExtraWords();
    // False, with a warning, when the level cannot be played.
    bool SetupLevel(const std::shared_ptr<PackInfo>& packInfo, const std::shared_ptr<CategoryInfo>& categoryInfo,
                    const std::shared_ptr<LevelData>& levelData);
    // The level being played, unless there is none or it is complete.
    ActiveLevel* PlayingLevel();
    void FoundWord(const WordData& word);
    void FoundExtraWord(const std::string& word);
    // Takes the price, or opens "not_enough_coins" and says no.
    bool Pay(int price);
    void ShowLetterForHint(const LetterHint& hint);
    void CompleteLevelIfAllFound();
    void CompleteLevel();
    Routine OpenLevelCompletePopup(PopupData inData);
    void OpenPopup(const char* id, PopupData inData = {}, PopupClosed closed = {});
    void ShowCoins();
    void PlaySound(const char* id);
    void GoHome();

    PackList packInfos_;
    std::filesystem::path wordFile_;
    SaveBlock block_;
    std::optional<ActiveLevel> currentActiveLevel_;
    // The current level has been completed; nothing more is judged, hinted or paid in it.
    bool levelComplete_ = false;
    bool playerSelectingHint_ = false;
    // The completed level's popup, waiting to open.
    RoutineHandle pendingPopup_;
    std::shared_ptr<LoadExtraWordsWorker> loadExtraWordsWorker_;
    std::optional<WordSet> allWords_;
};

}  // namespace zirra::wordconnect
