/*
 * Applies the game's rules to the public fields of one state object: it finds levels, keeps one
 * save record per level number, charges for hints and pays for extra words. SetupLevel fetches the
 * level's record and makes it the active one, and the same object stays in levelSaveDatas, so
 * extra words added through ActiveLevelSaveData land in the stored record. Coins are not kept
 * here: the caller passes its balance by reference and finds it changed afterwards.
 */
#include "wordblocks/game_state.h"

#include <algorithm>

#include "platform/log.h"

namespace zirra::wordblocks {

std::shared_ptr<const LevelData> GameState::Level(int packIndex, int levelIndex) const {
    if (packIndex < 0 || packIndex >= int(packInfos.size())) return nullptr;
    const auto& levels = packInfos[size_t(packIndex)].LevelDatas;
    if (levelIndex < 0 || levelIndex >= int(levels.size())) return nullptr;
    return levels[size_t(levelIndex)];
}

int GameState::NumLevels() const {
    int levels = 0;
    for (const PackInfo& pack : packInfos) levels += int(pack.LevelDatas.size());
    return levels;
}

std::shared_ptr<LevelSaveData> GameState::GetLevelSaveData(const LevelData& level) {
    // A new level number gets a null entry here, and holding it by reference lets the end of the
    // method fill it in place.
    auto& record = levelSaveDatas[level.LevelNumber()];
    if (record) {
        // Both lists are copies, so sorting them leaves the record's own order alone. Repeats
        // count: a level that has gained a second copy of a word no longer matches.
        auto saved = record->wordsInLevel, current = level.Words();
        std::sort(saved.begin(), saved.end());
        std::sort(current.begin(), current.end());
        if (saved != current) {
            record.reset();
        } else if (record->AllWordsFound()) {
            // Completed while hosted, which leaves the record as it was: the level starts again.
            record->Restart();
        }
    }
    if (!record) {
        record = std::make_shared<LevelSaveData>();
        record->wordsInLevel = level.Words();
    }
    return record;
}

std::unique_ptr<LevelPlay> GameState::SetupLevel(int packIndex, int levelIndex) {
    auto level = Level(packIndex, levelIndex);
    // Returns before the active fields are touched, so a bad index leaves the previous level
    // active.
    if (!level) {
        LogError("[GameManager] There is no level {} in pack {}", levelIndex, packIndex);
        return nullptr;
    }
    ActivePackIndex = packIndex;
    ActiveLevelIndex = levelIndex;
    ActiveLevelSaveData = GetLevelSaveData(*level);
    return std::make_unique<LevelPlay>(level, ActiveLevelSaveData);
}

const HintInfo* GameState::GetHintInfo(const std::string& hintId) const {
    for (const HintInfo& info : hintInfos)
        if (info.id == hintId) return &info;
    return nullptr;
}

int GameState::HintAmount(const std::string& hintId) const {
    // A stored entry wins even at zero; the start amount serves just until the id has an entry,
    // and an unknown id counts as zero.
    if (auto it = HintAmounts.find(hintId); it != HintAmounts.end()) return it->second;
    const HintInfo* info = GetHintInfo(hintId);
    return info ? info->startAmount : 0;
}

HintUse GameState::UseHint(const std::string& hintId, int& coins, const std::function<bool(const std::string&)>& apply,
                           bool freeHints) {
    const HintInfo* info = GetHintInfo(hintId);
    if (!info) {
        LogError("[GameManager] There is no hint with the given hint id: {}", hintId);
        return HintUse::NoHintInfo;
    }
    // A stock below zero, from an edited save, gives no free hints.
    bool useCoins = false;
    if (!freeHints && HintAmount(hintId) <= 0) {
        if (coins < info->cost) return HintUse::NotEnoughCoins;
        useCoins = true;
    }
    // Checked before apply runs and before anything is charged, so an id that is in hintInfos but
    // not handled here costs nothing.
    if (hintId != "shuffle" && hintId != "letter" && hintId != "tile") {
        LogError("[GameManager] UseHint: Unknown hint id: {}", hintId);
        return HintUse::UnknownHint;
    }
    if (!apply || !apply(hintId)) return HintUse::NotApplied;
    if (useCoins) {
        coins -= info->cost;
    } else if (!freeHints) {
        // The right side is evaluated first, so HintAmount can still fall back on the start amount
        // before the index creates an entry. With a start amount of 3 and no entry, the first use
        // stores 2.
        HintAmounts[hintId] = HintAmount(hintId) - 1;
    }
    return HintUse::Used;
}

bool GameState::AddHint(const std::string& hintId, int amount) {
    auto it = HintAmounts.find(hintId);
    if (it == HintAmounts.end()) {
        LogError("[GameManager] AddHint: Unknown hint id: {}", hintId);
        return false;
    }
    it->second += amount;
    return true;
}

ExtraWordReward GameState::ExtraWordFound(const std::string& word, int& coins, const std::function<void()>& counted) {
    ExtraWordReward reward{false, 0, coins, coins};
    if (ActiveLevelSaveData) ActiveLevelSaveData->foundExtraWords.insert(word);
    NumExtraWordLettersFound += int(word.size());
    reward.lettersCounted = NumExtraWordLettersFound;
    if (counted) counted();
    if (extraWordsAmount <= 0 || NumExtraWordLettersFound < extraWordsAmount) return reward;
    // With 10 letters per reward, 8 already counted and a word of 5, the count reaches 13, one
    // reward is paid and 3 letters carry over.
    NumExtraWordLettersFound %= extraWordsAmount;
    coins += extraWordsReward;
    reward.paid = true;
    reward.coinsAfter = coins;
    return reward;
}

bool GameState::LevelCompleted(int levelNumber, bool hosted) {
    if (hosted) return false;
    // With level 4 completed last, only 5 moves the progress on. Finishing 3 again gives false,
    // yet the record of 3 is still restarted below.
    const bool next = levelNumber == LastCompletedLevel + 1;
    if (next) LastCompletedLevel = levelNumber;
    if (auto it = levelSaveDatas.find(levelNumber); it != levelSaveDatas.end() && it->second) it->second->Restart();
    return next;
}

}  // namespace zirra::wordblocks
