/*
 * Settles a finished level: its stored progress is dropped, the last completed number rises, and a
 * first completion adds points and coins while recording the totals around each payment. The order
 * of steps matters, since the replay test needs the old completed number and the category test the
 * new one.
 */
#include "wordconnect/level_completion.h"

#include <cmath>

#include "platform/log.h"

namespace zirra::wordconnect {

int LevelGamePoints(const LevelData& level) {
    // nearbyint rounds halves to even in the default rounding mode.
    int root = int(std::nearbyint(std::sqrt(float(level.GameLevelNumber))));
    return int(level.Letters().size()) * root;
}

std::optional<CompletionAward> CompleteLevel(const PackList& packs, SaveBlock& block, const ActiveLevel& level,
                                             int& coins, int coinsMultiplier) {
    const LevelData& data = *level.levelData;
    auto stored = block.levelSaveDatas.find(data.Id());
    // Pointers are compared, not contents, so a newer record under the same id also ends the call
    // here.
    if (stored == block.levelSaveDatas.end() || stored->second != level.levelSaveData) return std::nullopt;
    LogInfo("[GameController] Level {} complete", data.GameLevelNumber);
    // The caller's level still shares ownership of the record, so its extra words can be read
    // below.
    block.levelSaveDatas.erase(stored);

    CompletionAward award;
    award.pointsBefore = block.GamePoints;
    // Refused levels after this one are never played, so the game ends here too.
    award.lastLevelInGame = !NextLevelToPlay(packs, data.GameLevelNumber);
    award.replay = data.GameLevelNumber <= block.LastCompletedLevelNumber;
    block.LastCompletedLevelNumber = std::max(block.LastCompletedLevelNumber, data.GameLevelNumber);
    if (award.replay) return award;

    award.pointsAwarded = LevelGamePoints(data);
    block.GamePoints += award.pointsAwarded;
    if (IsCategoryCompleted(*level.categoryInfo, block.LastCompletedLevelNumber)) {
        award.categoryCoins = level.categoryInfo->coinsAwarded;
        award.coinsBeforeCategory = coins;
        coins += award.categoryCoins * coinsMultiplier;
        award.coinsAfterCategory = coins;
    }
    if (int extra = level.levelSaveData ? level.levelSaveData->extraWords : 0; extra > 0) {
        award.extraWords = extra;
        // Payments chain: with 100 coins, a prize of 10, 3 extra words and multiplier 2, the
        // category goes 100 to 120 and the words 120 to 126.
        award.coinsBeforeExtraWords = coins;
        coins += extra * coinsMultiplier;
        award.coinsAfterExtraWords = coins;
    }
    return award;
}

}  // namespace zirra::wordconnect
