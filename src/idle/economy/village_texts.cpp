/*
 * Formats a building's shop row and status panel from values the village already holds. Saturation
 * depends on the owned count alone. IncomeText and MarketStatusDisplayText also write capped
 * amounts back, which is why they take a village they can change.
 */
#include "idle/economy/village_texts.h"

#include <cmath>

#include "idle/economy/large_value.h"
#include "idle/economy/village_income.h"
#include "idle/economy/village_prices.h"

namespace zirra::idle {
namespace {

bool Saturated(const Village& village, int b) {
    return village.MarketPurchaseCountValueCollection[b] >= kAmountCap;
}

}  // namespace

std::string IncomeText(Village& village, int b, bool doubleIncome) {
    float& income = village.MarketIncomeValueCollection[b];
    // Comes before the saturation test so that the stored income is capped even when the row reads
    // MAX!!!.
    if (income > kAmountCap) income = kAmountCap;
    if (Saturated(village, b)) return "MAX!!!";
    std::string_view suffix = doubleIncome ? " X2" : "";
    if (village.VillageUpgradeLevel[b] != 0) return ": " + FormatLargeValue(income, suffix).value_or("");
    // At level 0 an income of 100 is shown as 103, using the same growth a purchase applies.
    return " LV1: " + FormatInBand(income * kLevelGrowth, income, suffix).value_or("");
}

std::string LevelText(const Village& village, int b) {
    // The level shown is the owned count, not VillageUpgradeLevel.
    return "LV" + FormatLargeValue(Capped(village.MarketPurchaseCountValueCollection[b])).value_or("");
}

std::string PriceText(const Village& village, int b, const VillageBonuses& bonuses) {
    if (Saturated(village, b)) return "MAX!!!";
    return FormatLargeValue(ShownPrice(village, b, bonuses)).value_or("");
}

std::string PriceCaption(const Village& village, int b) {
    if (village.PurchaseID != kBuyMax) return "BUY";
    return fmt::format("Count : {}", village.FinalTempMaxPurchaseGroupValue[b]);
}

TimerLabel CycleTimer(const Village& village, int b) {
    if (Saturated(village, b)) return {"MAX!!!", 1};
    float left = village.TimerCountDownTemp[b];
    // Strictly below zero: a building collected by hand gets there as its time keeps falling,
    // while an automatic one is set to exactly 0 when it pays and shows 0.
    if (left < 0) return {"COLLECT", 1};
    // With 5 s left of 20 the bar is a quarter full; a cycle of 0 gives a full bar instead of a
    // division by zero.
    float cycle = village.MarketTimerCDValueCollection[b];
    // Halves go to the even neighbour.
    return {fmt::format("{}", std::nearbyint(left)), cycle > 0 ? std::clamp(left / cycle, 0.f, 1.f) : 1};
}

MarketStatus MarketStatusDisplayText(Village& village, int b, std::string_view name) {
    village.MarketStatusID = b;
    float& price = village.MarketPurchaseCostCountValueCollection[b];
    float& income = village.MarketIncomeValueCollection[b];
    float& next = village.MarketNextIncomeStatus[b];
    // These three are references, so the caps change the village itself and not just the texts.
    price = std::min(price, kAmountCap);
    income = std::min(income, kAmountCap);
    next = std::min(next, kAmountCap);
    MarketStatus status;
    status.name = fmt::format("{} LV{}", name, GeneralNumber(village.MarketPurchaseCountValueCollection[b]));
    status.milestone = "NEXT MILESTONE " + GeneralNumber(village.MarketNextMileStoneStatus[b]);
    status.currentTime = GeneralNumber(village.MarketTimerCDValueCollection[b]);
    // The next time equals the present one because a purchase does not change the cycle's length.
    status.nextTime = status.currentTime;
    status.cost = "COST: " + FormatLargeValue(price).value_or("");
    status.currentIncome = FormatLargeValue(income).value_or("");
    status.nextIncome = FormatLargeValue(next).value_or("");
    status.picture = village.MarketSpriteStatus[b];
    return status;
}

}  // namespace zirra::idle
