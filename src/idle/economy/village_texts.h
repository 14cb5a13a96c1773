#pragma once

// The texts of a building's shop row and of its status panel. An empty text means the label keeps what it shows.

#include <string>
#include <string_view>

#include "idle/economy/village.h"

namespace zirra::idle {

// ": 1.23K"; a never-bought building shows its first level's income, " LV1: 103". " X2" follows the number while
// the double village income runs; the number itself is never doubled. An income above 1e15 is capped first.
std::string IncomeText(Village& village, int b, bool doubleIncome);
// "LV12", "LV1.50K".
std::string LevelText(const Village& village, int b);
// The shown price; "MAX!!!" once saturated.
std::string PriceText(const Village& village, int b, const VillageBonuses& bonuses);
// "BUY", or in MAX mode "Count : " and the purchases affordable.
std::string PriceCaption(const Village& village, int b);

struct TimerLabel {
    std::string text;  // whole seconds left, "COLLECT" or "MAX!!!"
    float fill = 0;    // the bar, 0 to 1
};
TimerLabel CycleTimer(const Village& village, int b);

struct MarketStatus {
    std::string name;         // "Market LV12"
    std::string milestone;    // "NEXT MILESTONE 25"
    std::string currentTime;  // the cycle's seconds
    std::string nextTime;
    std::string cost;  // "COST: 1.50M", the undiscounted base price
    std::string currentIncome;
    std::string nextIncome;
    int picture = 0;  // the stage's map picture
};
// Shows building `b` in the status panel, capping its base price, income and next income at 1e15 in the village.
MarketStatus MarketStatusDisplayText(Village& village, int b, std::string_view name);

}  // namespace zirra::idle
