#pragma once

// The word-blocks game's one manager: a scene service that keeps the game's state (game_state.h) in its save
// file, charges hints and pays rewards in the shared coins, and starts levels. The game screen's controller
// plays a level; the scene connects it through `gameController`, and a manager without one still keeps and
// saves the progress.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "framework/save/saveable_manager.h"
#include "wordblocks/game_state.h"

namespace zirra::wordblocks {

class WordBlocksGameManager final : public SaveableManager<WordBlocksGameManager> {
public:
    struct Settings {
        std::vector<PackInfo> packInfos;
        std::vector<HintInfo> hintInfos;
        int packCompleteReward = 0;
        int extraWordsAmount = 0;
        int extraWordsReward = 0;
        std::filesystem::path extraWordsFile;  // none: no extra words
        // Development switches, honoured only in a development build.
        bool disableLevelLocking = false;
        bool freeHints = false;
        int startOnLevel = 0;
        int startWithCoins = 0;
    };
    static constexpr const char* kDefaultSaveId = "wordblocks";

    explicit WordBlocksGameManager(Settings settings, std::string saveId = kDefaultSaveId);

    // What the game screen's controller does for the manager.
    struct Controller {
        std::function<void(std::shared_ptr<LevelPlay>)> SetupGame;
        // Each says whether the hint could be applied; only then is it charged.
        std::function<bool()> ShuffleBoard;
        std::function<bool()> ShowLetterHint;
        std::function<bool()> ShowTileHint;
    };
    Controller gameController;
    std::function<void(const std::string&)> playSound;
    // The screen that plays a level; a scene that hosts several games gives each its own.
    std::string gameScreenId = "game";

    GameState state;
    Event<const std::string&> OnHintAmountUpdated;
    Event<> OnExtraWordFound;
    // Set only while another game hosts this one: it records the completion (game, pack, level index).
    std::function<void(int, int, int)> OnPackLevelComplete;
    std::function<void()> OnPackLevelStarted;
    int PackGameIndex = 0;

    const std::shared_ptr<LevelPlay>& ActiveLevel() const { return activeLevel_; }
    int Coins() const;
    void AddCoins(int amount);
    // Adds the coins and flies them from `fromRect` to the counter after `startDelay` seconds.
    void AddCoinsAnimate(int amount, Node& fromRect, float startDelay);

    // Sets the level up and shows the game screen. Nothing beyond the last level.
    void StartLevel(const LevelData& level);
    void StartLevel(int packIndex, int levelIndex);
    void StartNextLevel();
    // Sets the level up on the controller without showing a screen.
    void SetupLevel(int packIndex, int levelIndex);
    bool IsLevelLocked(int levelNumber) const;
    // The development switch that unlocks every level.
    bool LevelLockingDisabled() const { return settings_.disableLevelLocking; }

    // Bound to the hint buttons.
    void UseHint(const std::string& hintId);
    void AddHint(const std::string& hintId, int amount);
    // A valid extra word, not found in this level before.
    void ExtraWordFound(const std::string& word);
    // The level-complete overlay's flag: the level was the next in order.
    bool LevelCompleted(int levelNumber);
    // The popup "extra_words" with the reward, the progress toward it and the words found in this level.
    void ShowExtraWords();

    // For a host that lists and starts this game's levels.
    std::vector<std::string> GetPackCategories() const;
    int GetPackCategoryLevels(int categoryIndex) const;
    void BeginLevel(int categoryIndex, int levelIndex);

    SaveMap Save() override { return state.Save(); }
    void LoadSaveData(bool exists, const JsonValue& saveData) override { state.LoadSaveData(exists, saveData); }

protected:
    void Awake() override;
    // The coin counter starts at the coins held.
    void Start() override;

private:
    Settings settings_;
    std::shared_ptr<LevelPlay> activeLevel_;
};

}  // namespace zirra::wordblocks
