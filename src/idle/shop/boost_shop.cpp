/*
 * Sells boosts for gems and runs their timers. A purchase takes the price from the wallet, applies
 * the effect through GrantBoost, then opens the pop-up, whose collect rechecks the buttons. The
 * two doublers work through a switch and a timer in Boosts that BoostCountdown runs down, while a
 * time travel pays at once and leaves its amounts in BoostShop for BoostPopupLine to add up.
 */
#include "idle/shop/boost_shop.h"

#include <cmath>

#include <fmt/format.h>

#include "idle/battle/battle.h"
#include "idle/battle/heroes.h"
#include "idle/economy/large_value.h"
#include "idle/economy/village_away.h"
#include "idle/economy/wallet.h"

namespace zirra::idle {

void BoostFirstCheck(BoostShop& shop, float gems) {
    for (int i = 0; i < kBoostCount; ++i) {
        // A price equal to the gems is enough: with the default prices, 300 gems leave only time
        // travel disabled.
        if (gems >= shop.BoostCostValueCollection[size_t(i)] && i != int(Boost::OfflineEarnings))
            shop.interactable[size_t(i)] = true;
        if (gems < shop.BoostCostValueCollection[size_t(i)]) shop.interactable[size_t(i)] = false;
    }
}

float TimeTravelBattleGold(BoostShop& shop, Battle& battle) {
    // Health and drop are each raised by 2% before they are multiplied: 3 heroes in the field,
    // health 100 and drop 10 give 3 * 102 * 10.2 = 3121.2. With no hero in the field the share is
    // 0.
    shop.EnemyTotalHealthTimeTravel = battle.enemies.EnemyMaxHealthValue * 1.02f;
    shop.EnemyTotalGoldCoinTimeTravel = battle.enemies.MaxGoldCoinEnemyDropValue * 1.02f;
    shop.PlayerFieldCountTimeTravel = float(PlayerActiveCountInField(battle.heroes));
    shop.EnemyTotalGoldIncomeTimeTravel =
        shop.PlayerFieldCountTimeTravel * shop.EnemyTotalHealthTimeTravel * shop.EnemyTotalGoldCoinTimeTravel;
    if (battle.wallet) battle.wallet->GoldWalletValue += shop.EnemyTotalGoldIncomeTimeTravel;
    return shop.EnemyTotalGoldIncomeTimeTravel;
}

void GrantBoost(BoostShop& shop, Boosts& boosts, Battle& battle, Boost boost) {
    switch (boost) {
        case Boost::DoubleGold:
            boosts.ActivateDoubleGoldIncomeCondition = true;
            // Time is added to what is left, so a purchase with 200 seconds to go runs for 800.
            boosts.DoubleGoldIncomeCountDownTimerValue += shop.DoubleGoldIncomeTimerCountdownReference;
            break;
        case Boost::DoubleVillage:
            boosts.ActivateDoubleVillageIncomeCondition = true;
            boosts.DoubleVillageIncomeCountdownTimerValue += shop.DoubleVillageIncomeCountdownReference;
            break;
        case Boost::OfflineEarnings:
            boosts.ActivateOfflineEarningsCondition = true;
            if (battle.village) {
                battle.village->TotalOfflineEarningHoursValue += shop.OfflineEarningsCountdownReference;
                OfflineEarningFirstCheck(*battle.village, boosts.ActivateOfflineEarningsCondition);
            }
            break;
        case Boost::TimeTravel:
            // Set to 0 without a village or wallet, so that the pop-up does not add the gold of an
            // earlier time travel.
            shop.timeTravelVillageGold =
                battle.village && battle.wallet ? TimeTravelActivate(*battle.village, *battle.wallet) : 0;
            TimeTravelBattleGold(shop, battle);
            break;
    }
}

void PurchaseBoost(BoostShop& shop, Boosts& boosts, Battle& battle, Boost boost) {
    shop.DescriptionCountReference = int(boost);
    if (battle.wallet) {
        battle.wallet->GemWalletValue -= shop.BoostCostValueCollection[size_t(boost)];
        RefreshWallet(*battle.wallet);
    }
    GrantBoost(shop, boosts, battle, boost);
    if (boost != Boost::OfflineEarnings && battle.wallet) BoostFirstCheck(shop, battle.wallet->GemWalletValue);
    shop.popupShown = true;
}

std::string BoostPopupLine(const BoostShop& shop, Boost boost, const std::string& name, const std::string& coins) {
    if (boost != Boost::TimeTravel) return name;
    const auto gold = FormatLargeValue(shop.EnemyTotalGoldIncomeTimeTravel + shop.timeTravelVillageGold);
    return gold ? name + " " + coins + ": " + *gold : name;
}

void PurchaseBoostCollectButton(BoostShop& shop, float gems) {
    shop.popupShown = false;
    BoostFirstCheck(shop, gems);
}

bool BoostCountdown(Boosts& boosts, float seconds) {
    bool ended = false;
    auto run = [&](bool& on, float& left) {
        if (!on) return;
        left -= seconds;
        if (left <= 0) {
            on = false;
            // The overshoot is dropped; a negative rest would shorten the next purchase, which
            // adds to this value.
            left = 0;
            ended = true;
        }
    };
    // Both timers run before the result is returned, so one ending does not hold up the other.
    run(boosts.ActivateDoubleGoldIncomeCondition, boosts.DoubleGoldIncomeCountDownTimerValue);
    run(boosts.ActivateDoubleVillageIncomeCondition, boosts.DoubleVillageIncomeCountdownTimerValue);
    return ended;
}

std::string CountdownText(float secondsLeft) {
    // Negative time shows as 00:00 and fractions round down. Minutes do not roll over into hours:
    // 4000 seconds give 66:40.
    const float s = std::max(0.f, secondsLeft);
    return fmt::format("{:02}:{:02}", int(std::floor(s / 60)), int(std::floor(std::fmod(s, 60.f))));
}

}  // namespace zirra::idle
