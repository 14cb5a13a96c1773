#pragma once

// What completing a level earns: game points on the first completion, the category's prize when it was the
// category's last level, and a coin per extra word found. A level pays once: completing it again with the same
// progress changes nothing.

#include <optional>

#include "wordconnect/level_order.h"
#include "wordconnect/save_block.h"

namespace zirra::wordconnect {

// The wheel's letter count times the square root of the game number taken to the nearest whole number, halves
// to even: level 10 with 6 letters gives 18.
int LevelGamePoints(const LevelData& level);

// The level-complete popup's figures, in its order.
struct CompletionAward {
    bool replay = false;  // completed before: nothing is paid
    int pointsBefore = 0;
    int pointsAwarded = 0;
    int categoryCoins = 0;  // the category's prize before the multiplier, or 0
    int coinsBeforeCategory = 0, coinsAfterCategory = 0;
    int extraWords = 0;  // extra words paid for, or 0
    int coinsBeforeExtraWords = 0, coinsAfterExtraWords = 0;
    bool lastLevelInGame = false;
};

// Completes the played level: forgets its progress, raises the last completed number and, on a first completion,
// adds the points to the block and the coins to `coins`. None, and nothing changed, when the level's progress
// is no longer the stored one: it was completed already.
std::optional<CompletionAward> CompleteLevel(const PackList& packs, SaveBlock& block, const ActiveLevel& level,
                                             int& coins, int coinsMultiplier);

}  // namespace zirra::wordconnect
