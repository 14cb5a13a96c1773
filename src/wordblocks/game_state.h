#pragma once

// The word-blocks game's state and rules, as its manager keeps them: the packs and their numbered levels, the
// player's progress, one record per level played, the hint stock, the extra-words dictionary and the letters
// counted toward the next extra-words reward. The scene's manager holds one and connects it to the coins, the
// screens and the popups; nothing here needs a scene.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/save/save_value.h"
#include "wordblocks/level_play.h"
#include "wordblocks/pack_info.h"

namespace zirra::wordblocks {

enum class HintUse {
    Used,
    NoHintInfo,      // "[GameManager] There is no hint with the given hint id: "
    NotEnoughCoins,  // the "not_enough_coins" popup shows
    UnknownHint,     // the game does not act on the id
    NotApplied,      // nothing to apply it to: nothing is charged
};

// What an extra word paid.
struct ExtraWordReward {
    bool paid = false;
    int lettersCounted = 0;  // the count with the word, before a reward takes its letters off
    int coinsBefore = 0;
    int coinsAfter = 0;
};

// More levels than any packs hold; a saved last level above it is damage.
constexpr int kMostLevels = 1'000'000;

class GameState {
public:
    // Scene values.
    int packCompleteReward = 0;
    int extraWordsAmount = 0;  // letters per reward; no reward is paid unless it is positive
    int extraWordsReward = 0;
    std::vector<HintInfo> hintInfos;
    std::vector<PackInfo> packInfos;

    WordSet ExtraWords;
    std::map<int, std::shared_ptr<LevelSaveData>> levelSaveDatas;  // by level number
    int LastCompletedLevel = 0;
    int NumExtraWordLettersFound = 0;
    std::map<std::string, int> HintAmounts;
    int ActivePackIndex = 0;
    int ActiveLevelIndex = 0;
    std::shared_ptr<LevelSaveData> ActiveLevelSaveData;

    // Numbers the levels of `packInfos`.
    void NumberLevels() { wordblocks::NumberLevels(packInfos); }
    bool GetPackAndLevel(int levelNumber, int& packIndex, int& levelIndex) const {
        return wordblocks::GetPackAndLevel(packInfos, levelNumber, packIndex, levelIndex);
    }
    // The level at the indices; none outside them.
    std::shared_ptr<const LevelData> Level(int packIndex, int levelIndex) const;
    int NumLevels() const;
    // `unlockAll` is the development switch that unlocks every level.
    bool IsLevelLocked(int levelNumber, bool unlockAll = false) const {
        return !unlockAll && levelNumber > LastCompletedLevel + 1;
    }

    // The level's record: the saved one while its words are still the level's words, in any order, and not all
    // found; otherwise a fresh one (keeping the extra words found, so they are not paid again).
    std::shared_ptr<LevelSaveData> GetLevelSaveData(const LevelData& level);
    // Makes the level active: its indices and record. None outside the packs.
    std::unique_ptr<LevelPlay> SetupLevel(int packIndex, int levelIndex);

    const HintInfo* GetHintInfo(const std::string& hintId) const;
    int HintAmount(const std::string& hintId) const;
    // Uses the hint from stock, else for its cost in `coins`. `apply` carries the hint out on the level and
    // says whether it could; only then is it charged. `freeHints` is the development switch.
    HintUse UseHint(const std::string& hintId, int& coins, const std::function<bool(const std::string&)>& apply,
                    bool freeHints = false);
    // False, and logged, for an id without stock.
    bool AddHint(const std::string& hintId, int amount);

    // Counts an extra word found in the active level and pays a reward each time `extraWordsAmount` letters
    // are counted (one per word, whatever the surplus). `counted` is called once the word's letters are counted
    // and before a reward takes them off, so that listeners see the full count.
    ExtraWordReward ExtraWordFound(const std::string& word, int& coins, const std::function<void()>& counted = {});
    // Records the completion of the active level. True exactly for the next level in order. `hosted`: another
    // game hosts this one and records the completion itself; nothing changes here.
    bool LevelCompleted(int levelNumber, bool hosted = false);

    // The save block, and reading it back; `exists` is false on a first run.
    SaveMap Save() const;
    void LoadSaveData(bool exists, const JsonValue& saveData);
};

}  // namespace zirra::wordblocks
