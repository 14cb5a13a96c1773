#pragma once

// How the levels of the packs follow each other: their numbers, which are locked or completed given the last
// completed game number, which level a number names and which comes next. Play is strictly sequential: the level
// after the last completed one is the only open level not yet completed, every earlier one can be replayed.

#include <optional>

#include "wordconnect/level.h"

namespace zirra::wordconnect {

// Makes each category's level objects from its level files and numbers them: game numbers run 1, 2, 3, ... over
// all packs, pack numbers restart in each pack and category numbers in each category. Run once, at start.
void CreateCategoryLevelDatas(PackList& packs);

// A level by where it stands.
struct LevelPlace {
    std::shared_ptr<PackInfo> pack;
    std::shared_ptr<CategoryInfo> category;
    int levelIndex = 0;
    const std::shared_ptr<LevelData>& level() const { return category->LevelDatas[size_t(levelIndex)]; }
};

bool IsLevelCompleted(const LevelData& level, int lastCompleted);
// Locked when it comes after the next level to play. A refused level cannot hold the player back: the levels
// right after the last completed one that cannot be played are passed over.
bool IsLevelLocked(const PackList& packs, const LevelData& level, int lastCompleted);
// A category without playable levels is neither locked nor completed; one is completed with its last playable
// level.
bool IsCategoryLocked(const PackList& packs, const CategoryInfo& category, int lastCompleted);
bool IsCategoryCompleted(const CategoryInfo& category, int lastCompleted);
// Judged by the last category alone; a pack whose last category is empty is never completed.
bool IsPackCompleted(const PackInfo& pack, int lastCompleted);
bool IsLastLevelInGameCompleted(const PackList& packs, int lastCompleted);
bool IsLastLevel(const PackList& packs, const LevelData& level);

// The level with the game number, or none past the last one.
std::optional<LevelPlace> FindLevel(const PackList& packs, int gameLevelNumber);
// The level after this one: on in its category, then the next category, then the next pack; none after the last.
std::optional<LevelPlace> GetNextLevel(const PackList& packs, const LevelData& level);
// The next level to play after `lastCompleted`, passing over levels that cannot be played; none at the end.
std::optional<LevelPlace> NextLevelToPlay(const PackList& packs, int lastCompleted);

}  // namespace zirra::wordconnect
