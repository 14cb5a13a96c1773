/*
 * Prices runs of hero levels by walking them one at a time, each dearer by kHeroLevelGrowth.
 * LevelsForMode turns a buy mode into a count and leaves the MAX count to MaxLevels.
 */
#include "idle/battle/bulk_price.h"

#include "idle/economy/village.h"

namespace zirra::idle {

float BulkPrice(float first, int levels) {
    float sum = first;
    float each = first;
    for (int k = 1; k < levels; ++k) {
        each = each * kHeroLevelGrowth;
        sum = sum + each;
    }
    return sum;
}

MaxPurchase MaxLevels(float first, float gold) {
    MaxPurchase max;
    float left = gold;
    float each = first;
    float sum = 0;
    // With first 100 and gold 250 it takes 100 and 103, has 47 left and stops at 106.09: 2 levels
    // for 203.
    while (each > 0 && each <= left && max.levels < kMaxLevelCount) {
        ++max.levels;
        left = left - each;
        sum = sum + each;
        each = each * kHeroLevelGrowth;
    }
    max.price = max.levels == 0 ? first : sum;
    return max;
}

int LevelsForMode(int mode, float first, float gold) {
    switch (mode) {
        case kBuyTen:
            return 10;
        case kBuyHundred:
            return 100;
        case kBuyMax:
            return MaxLevels(first, gold).levels;
        default:
            return 1;
    }
}

}  // namespace zirra::idle
