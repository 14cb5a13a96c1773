/*
 * Moves the battle from wave to wave and formats what the player reads of it. A kill enters
 * through EnemyHealthCheckReduction and goes on to EnemyWaveIncrease, which evolves the enemy,
 * changes the biome, pays gold and rolls a drop; a run-out countdown goes to EnemyWaveDecrease
 * instead. All of them work on battle.enemies, and battle.random and battle.wallet must be set
 * before a kill. ResetEnemyWave starts over at wave 1 and pays out the points gathered per biome.
 */
#include "idle/battle/enemy_waves.h"

#include <cmath>

#include "idle/battle/inventory.h"
#include "idle/economy/large_value.h"

namespace zirra::idle {

namespace {

void FullHealth(Enemies& e, float health) {
    e.EnemyMaxHealthValue = health;
    e.EnemyHealthValue = health;
}

// Clearing the flag makes the next countdown call refill the timer once more before it subtracts.
void RestartTimer(Enemies& e) {
    e.HealthTimerControl = false;
    e.EnemyHealthTimerCDValue = e.EnemyHealthMaxTimerCDValue;
}

// Expects EnemyDeathCount already raised for this kill. From 1, the second form comes at 11, the
// third at 21, and at 26 the count returns to 1 with the next name, so one name lasts 25 kills.
// EnemyID moves three times in that span, so the pictures must lie three to a name to stay in
// step.
void Evolve(Enemies& e) {
    int c = e.EnemyDeathCount;
    if (c <= 5) {
        e.scale = 0.3f;
    } else if (c <= 10) {
        e.scale = 0.4f;
    } else if (c <= 15) {
        // The flag lets only the first kill of this band advance the picture; without it EnemyID
        // would rise on each kill from 11 to 15.
        if (!e.EnemySecondEvolve) {
            e.EnemyID += 1;
            e.scale = 0.3f;
            e.EnemySecondEvolve = true;
        }
    } else if (c <= 20) {
        e.scale = 0.5f;
    } else if (c <= 25) {
        if (!e.EnemyThirdEvolve) {
            e.EnemyID += 1;
            e.scale = 0.3f;
            e.EnemyThirdEvolve = true;
        }
    } else {
        e.scale = 0.3f;
        e.EnemyDeathCount = 1;
        e.EnemySecondEvolve = e.EnemyThirdEvolve = false;
        e.EnemyNameID += 1;
        e.EnemyID += 1;
    }
    if (e.EnemyID >= int(e.EnemyCollectionSprite.size())) e.EnemyID = 0;
    if (e.EnemyNameID >= int(e.EnemyNameString.size())) e.EnemyNameID = 0;
}

float PayGold(Battle& battle) {
    Enemies& e = battle.enemies;
    // Rounded before the bonuses, so the paid sum can still have a fraction. A roll of 40 with a
    // boss bonus of 0.25 gives 50; with 10 extra from the ice spike and double gold, 120 is paid,
    // while CurrentGoldCoinEnemyDropValue stays at 50.
    float gold = std::nearbyint(battle.random->Range(e.MinGoldCoinEnemyDropValue, e.MaxGoldCoinEnemyDropValue));
    gold = gold + gold * e.InventoryBossGoldDrop;
    e.CurrentGoldCoinEnemyDropValue = gold;
    float extra = battle.talents.IceSpikeSkillActivate ? battle.talents.TotalAdditionalGoldValueIceSpike : 0;
    float paid = battle.doubleGold() ? (gold + extra) * 2 : gold + extra;
    battle.wallet->GoldWalletValue += paid;
    battle.wallet->AchievementGoldWalletValue += paid;
    RefreshWallet(*battle.wallet);
    return paid;
}

std::optional<int> RollDrop(Battle& battle) {
    Enemies& e = battle.enemies;
    int first = battle.random->Range(0, e.ItemChanceMaxRangeValue);
    e.ItemChanceCurrentRangeValue = first;
    if (float(first) > e.ItemChanceDropMaxValue) return std::nullopt;
    // Reached only past the first roll. The new range is stored in the battle, so it carries over
    // to later kills.
    e.ItemChanceDropRange = 2 * e.ItemChanceDropRange + battle.talents.TotalAdditionalItemDropChance;
    int second = battle.random->Range(0, e.MaxItemDropRange);
    if (e.ItemChanceDropRange < float(second)) return std::nullopt;
    size_t biome = size_t(e.ImageBackgroundIDCount);
    // The background index wraps by the number of backgrounds, not by these lists, so it is
    // checked against both.
    if (biome >= e.MinimumItemDropRangeList.size() || biome >= e.MaximumItemDropRangeList.size()) return std::nullopt;
    int item = battle.random->Range(e.MinimumItemDropRangeList[biome], e.MaximumItemDropRangeList[biome]);
    if (item < 0 || item >= battle.inventory.itemCount()) return std::nullopt;
    AddFragment(battle.inventory, item);
    return item;
}

// The tail is added only up to 999. 12,345,678 reads "12M", and exactly 1e9 still reads "1000M"
// because the limits are inclusive. Above kAmountCap there is no text.
std::optional<std::string> Banded(float h, std::string_view lead, std::string_view tail) {
    auto whole = [&](double v, std::string_view letter) {
        return fmt::format("{}{:.0f}{}{}", lead, std::nearbyint(v), letter, letter.empty() ? tail : "");
    };
    if (h <= 999) return whole(h, "");
    if (h <= 9'999'999) return fmt::format("{}{:.0f}", lead, std::nearbyint(h));
    if (h <= 1e9f) return whole(h / 1e6, "M");
    if (h <= 1e12f) return whole(h / 1e9, "B");
    if (h <= kAmountCap) return whole(h / 1e12, "T");
    return std::nullopt;
}

}  // namespace

void EnemyFirstCheck(Battle& battle) {
    Enemies& e = battle.enemies;
    // While this is set, EnemyPicture and EnemyName show entry 0, though EnemyID and EnemyNameID
    // keep their values; the next kill clears it.
    e.reseeded = e.WaveMinCountValue <= 0;
    if (e.WaveMinCountValue <= 0) {
        e.EnemyDeathCount = 1;
        e.WaveMinCountValue = 1;
        e.WaveMaxCountValue = 2;
        FullHealth(e, 1000);
        e.MinGoldCoinEnemyDropValue = 30;
        e.MaxGoldCoinEnemyDropValue = 50;
        e.EnemyHealthMaxTimerCDValue = 60;
        e.EnemyHealthTimerCDValue = 60;
    } else {
        e.EnemyHealthValue = e.EnemyMaxHealthValue;
        e.EnemyHealthTimerCDValue = e.EnemyHealthMaxTimerCDValue;
    }
}

bool EnemyHealthTimerCountDownUpdate(Battle& battle, float seconds) {
    Enemies& e = battle.enemies;
    // No countdown before a wave has been seeded.
    if (e.WaveMinCountValue < 1) return false;
    if (!e.HealthTimerControl) {
        e.EnemyHealthTimerCDValue = e.EnemyHealthMaxTimerCDValue;
        e.HealthTimerControl = true;
    }
    e.EnemyHealthTimerCDValue -= seconds;
    if (e.EnemyHealthTimerCDValue > 0) return false;
    e.EnemyHealthTimerCDValue = 0;
    EnemyWaveDecrease(battle);
    return true;
}

void EnemyWaveDecrease(Battle& battle) {
    Enemies& e = battle.enemies;
    e.WaveMinCountValue -= 1;
    e.WaveMaxCountValue -= 1;
    if (e.WaveMinCountValue <= 0) {
        EnemyFirstCheck(battle);
        return;
    }
    // 1000 becomes 980. This does not exactly undo a win: 1000 goes up to 1020 and back down to
    // 999.6.
    FullHealth(e, e.EnemyMaxHealthValue - e.EnemyMaxHealthValue * 0.02f);
    RestartTimer(e);
    e.MinGoldCoinEnemyDropValue -= float(battle.random->Range(10, 13));
    e.MaxGoldCoinEnemyDropValue -= float(battle.random->Range(20, 23));
}

Kill EnemyHealthCheckReduction(Battle& battle) {
    Enemies& e = battle.enemies;
    // The kill refills the health, so calling again without new damage returns an empty Kill and
    // counts nothing twice.
    if (e.EnemyHealthValue > 0) return {};
    e.EnemyHealthValue = 0;
    return EnemyWaveIncrease(battle);
}

Kill EnemyWaveIncrease(Battle& battle) {
    Enemies& e = battle.enemies;
    Kill kill;
    kill.happened = true;
    e.reseeded = false;
    e.WaveMinCountValue += 1;
    e.WaveMaxCountValue += 1;
    // The record stands still while lost waves are being won back.
    if (e.AchievementMaxWaveCountValue <= e.WaveMaxCountValue) e.AchievementMaxWaveCountValue += 1;
    e.EnemyDeathCount += 1;
    e.WavePointsCount += 1;
    Evolve(e);
    // Done before RollDrop, so the kill that changes the biome already drops from the new one.
    if (e.WavePointsCount >= kKillsPerBiome) {
        e.ImageBackgroundIDCount += 1;
        if (e.ImageBackgroundIDCount >= int(e.ImageBackgroundCollection.size())) e.ImageBackgroundIDCount = 0;
        e.WavePointsCount = 0;
        e.TempPointsCount += 1;
        kill.biomeChanged = true;
    }
    FullHealth(e, e.EnemyMaxHealthValue * 1.02f);
    RestartTimer(e);
    // Paid before the range rises, so the gold is that of the wave just won.
    kill.gold = PayGold(battle);
    e.MinGoldCoinEnemyDropValue += float(battle.random->Range(15, 20));
    e.MaxGoldCoinEnemyDropValue += float(battle.random->Range(25, 30));
    kill.drop = RollDrop(battle);
    return kill;
}

void ResetEnemyWave(Battle& battle) {
    Enemies& e = battle.enemies;
    e.scale = 0.3f;
    e.EnemyNameID = e.EnemyID = 0;
    e.WaveMinCountValue = 1;
    e.WaveMaxCountValue = 2;
    e.WavePointsCount = 0;
    e.EnemyDeathCount = 1;
    e.EnemySecondEvolve = e.EnemyThirdEvolve = false;
    FullHealth(e, 1000);
    RestartTimer(e);
    e.MinGoldCoinEnemyDropValue = 100;
    e.MaxGoldCoinEnemyDropValue = 200;
    float roll = battle.random->Range(0.f, battle.artifacts.TalentedTotalValue);
    e.doubleTalentPointsChance = roll;
    // The roll never exceeds its own upper end, so the grant is always doubled.
    float grant = roll <= battle.artifacts.TalentedTotalValue ? 2 * e.TempPointsCount : e.TempPointsCount;
    if (battle.PointsValue) *battle.PointsValue += grant;
    battle.talents.TalentPointValue += grant;
    // Cleared after the grant, so a second reset in a row pays nothing.
    e.TempPointsCount = 0;
    e.ImageBackgroundIDCount = 0;
}

const std::string& EnemyPicture(const Enemies& e) {
    static const std::string none;
    const int id = e.reseeded ? 0 : e.EnemyID;
    return id >= 0 && id < int(e.EnemyCollectionSprite.size()) ? e.EnemyCollectionSprite[size_t(id)] : none;
}

const std::string& EnemyName(const Enemies& e) {
    // Gives callers a valid reference to return when the index is outside the list.
    static const std::string none;
    const int id = e.reseeded ? 0 : e.EnemyNameID;
    return id >= 0 && id < int(e.EnemyNameString.size()) ? e.EnemyNameString[size_t(id)] : none;
}

// The blank goes after the number here and before it in EnemyMaxHealthText: 850 gives "850 " and "
// 850".
std::optional<std::string> EnemyHealthText(float health) {
    return Banded(health, "", " ");
}

std::optional<std::string> EnemyMaxHealthText(float health) {
    return Banded(health, " ", "");
}

std::string WaveText(float wave) {
    return "Wave " + GeneralNumber(wave);
}

std::string WaveTimerText(const Enemies& e) {
    // Halves round to the even second under the default rounding mode: 58.5 reads "58s", 59.5
    // reads "60s".
    return fmt::format("{:.0f}s", std::nearbyint(e.EnemyHealthTimerCDValue));
}

}  // namespace zirra::idle
