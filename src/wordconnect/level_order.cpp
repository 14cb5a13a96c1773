/*
 * Numbers the levels of all packs and works out from one number, the last completed, what is done,
 * locked or next. CreateCategoryLevelDatas has to run first, because the searches rely on unbroken
 * game numbers and on the positions it stores in each level. Unplayable levels keep their numbers;
 * PassedOver, IsCategoryCompleted and NextLevelToPlay step over them by asking IsPlayable, which
 * may parse a level on the spot.
 */
#include "wordconnect/level_order.h"

#include "platform/log.h"

namespace zirra::wordconnect {

void CreateCategoryLevelDatas(PackList& packs) {
    // If the first pack has categories of 3 and 2 levels, the second pack opens with game number
    // 6, pack number 1 and category number 1.
    int game = 1;
    for (int p = 0; p < int(packs.size()); ++p) {
        int pack = 1;
        auto& categories = packs[size_t(p)]->categoryInfos;
        for (int c = 0; c < int(categories.size()); ++c) {
            CategoryInfo& category = *categories[size_t(c)];
            // A second run rebuilds the list instead of adding to it, but level pointers held
            // elsewhere keep the old objects alive.
            category.LevelDatas.clear();
            for (int i = 0; i < int(category.levelFiles.size()); ++i) {
                const LevelFile& file = category.levelFiles[size_t(i)];
                // A level is still made for an empty text, so that list positions match the files
                // and later numbers do not shift; parsing refuses it later.
                if (file.text.empty()) LogWarning("Null level file in category: {}", category.displayName);
                auto level = std::make_shared<LevelData>(file.text, file.name);
                level->PackIndex = p;
                level->CategoryIndex = c;
                level->LevelIndex = i;
                level->GameLevelNumber = game + i;
                level->PackLevelNumber = pack + i;
                level->CategoryLevelNumber = i + 1;
                category.LevelDatas.push_back(std::move(level));
            }
            game += int(category.levelFiles.size());
            pack += int(category.levelFiles.size());
        }
    }
}

bool IsLevelCompleted(const LevelData& level, int lastCompleted) {
    return lastCompleted >= level.GameLevelNumber;
}

namespace {

// The last completed number moved past the unplayable levels that follow it.
int PassedOver(const PackList& packs, int lastCompleted, int upTo) {
    // With 4 completed and 5 and 6 unplayable, a limit of 7 gives 6, so level 7 is open. A limit
    // of 8 also gives 6, as playable level 7 stops the walk, so level 8 stays locked.
    while (lastCompleted + 1 < upTo) {
        auto next = FindLevel(packs, lastCompleted + 1);
        if (!next || next->level()->IsPlayable()) break;
        ++lastCompleted;
    }
    return lastCompleted;
}

}  // namespace

bool IsLevelLocked(const PackList& packs, const LevelData& level, int lastCompleted) {
    // The common case is answered here without parsing any level.
    if (level.GameLevelNumber <= lastCompleted + 1) return false;
    return level.GameLevelNumber > PassedOver(packs, lastCompleted, level.GameLevelNumber) + 1;
}

bool IsCategoryLocked(const PackList& packs, const CategoryInfo& category, int lastCompleted) {
    return !category.LevelDatas.empty() && IsLevelLocked(packs, *category.LevelDatas.front(), lastCompleted);
}

// With levels 11 to 15 of which 15 is refused, the category is completed as soon as 14 is.
bool IsCategoryCompleted(const CategoryInfo& category, int lastCompleted) {
    // Refused levels at the end are passed over in play, so they cannot hold the category's prize back.
    for (auto level = category.LevelDatas.rbegin(); level != category.LevelDatas.rend(); ++level)
        if ((*level)->IsPlayable()) return IsLevelCompleted(**level, lastCompleted);
    return false;
}

bool IsPackCompleted(const PackInfo& pack, int lastCompleted) {
    return !pack.categoryInfos.empty() && IsCategoryCompleted(*pack.categoryInfos.back(), lastCompleted);
}

bool IsLastLevelInGameCompleted(const PackList& packs, int lastCompleted) {
    return !packs.empty() && IsPackCompleted(*packs.back(), lastCompleted);
}

// Goes by position alone, whether or not the level can be played. If refused levels close the
// game, the last playable one is not the last here, although NextLevelToPlay finds nothing after
// it.
bool IsLastLevel(const PackList& packs, const LevelData& level) {
    if (level.PackIndex + 1 != int(packs.size())) return false;
    const auto& categories = packs.back()->categoryInfos;
    if (level.CategoryIndex + 1 != int(categories.size())) return false;
    return level.LevelIndex + 1 == int(categories.back()->LevelDatas.size());
}

std::optional<LevelPlace> FindLevel(const PackList& packs, int gameLevelNumber) {
    for (const auto& pack : packs)
        for (const auto& category : pack->categoryInfos) {
            // An empty category has no first or last level to read.
            if (category->LevelDatas.empty()) continue;
            int first = category->LevelDatas.front()->GameLevelNumber;
            // Numbers only rise, so the first category that ends at or after the wanted number is
            // the one to hold it: in levels 11 to 15, number 13 gives index 2. A number below 1
            // gives a negative index and so no level.
            if (category->LevelDatas.back()->GameLevelNumber >= gameLevelNumber) {
                int index = gameLevelNumber - first;
                if (index < 0) return std::nullopt;
                return LevelPlace{pack, category, index};
            }
        }
    return std::nullopt;
}

// Unlike NextLevelToPlay, this does not ask whether the level it returns can be played.
std::optional<LevelPlace> GetNextLevel(const PackList& packs, const LevelData& level) {
    if (level.PackIndex < 0 || level.PackIndex >= int(packs.size())) return std::nullopt;
    const auto& pack = packs[size_t(level.PackIndex)];
    if (level.CategoryIndex < 0 || level.CategoryIndex >= int(pack->categoryInfos.size())) return std::nullopt;
    const auto& category = pack->categoryInfos[size_t(level.CategoryIndex)];
    // The category number counts from 1, so it is also the following level's index from 0: the
    // level numbered 3 has index 2 and is followed by index 3.
    if (level.CategoryLevelNumber < int(category->LevelDatas.size()))
        return LevelPlace{pack, category, level.CategoryLevelNumber};
    // The first level of the next category that has one, in this pack or the ones after it.
    for (size_t p = size_t(level.PackIndex), c = size_t(level.CategoryIndex) + 1; p < packs.size(); ++p, c = 0)
        for (; c < packs[p]->categoryInfos.size(); ++c)
            if (!packs[p]->categoryInfos[c]->LevelDatas.empty())
                return LevelPlace{packs[p], packs[p]->categoryInfos[c], 0};
    return std::nullopt;
}

std::optional<LevelPlace> NextLevelToPlay(const PackList& packs, int lastCompleted) {
    // The loop ends because FindLevel returns none once the number is past the last level.
    for (int number = lastCompleted + 1;; ++number) {
        auto place = FindLevel(packs, number);
        if (!place || place->level()->IsPlayable()) return place;
    }
}

}  // namespace zirra::wordconnect
