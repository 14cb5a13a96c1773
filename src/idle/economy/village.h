#pragma once

// The village: 29 income buildings kept as parallel lists indexed by building number, with their stage, timer
// and pricing state. The rules that move it live beside it (village_prices.h, village_income.h, village_stages.h,
// village_texts.h, village_away.h); a scene component connects them to the shop rows and the map.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zirra::idle {

inline constexpr int kBuildingCount = 29;
inline constexpr int kPathCount = 7;
inline constexpr int kNoPath = -1;

enum class VillageType {
    MARKET,
    TOWNHALL,
    MAGESGUILD,
    BUTCHER,
    ALCHEMIST,
    FISHERMANSHUT,
    HARBOR,
    COWFARM,
    VOLCANO,
    OURSTATUE,
    HOLEINGROUND,
    COURT,
    CENTERSQUARE,
    TRAININGGROUND,
    PLAINCOTTAGE,
    CHURCH,
    ALTAR,
    CHARIOTPARKING,
    SHIP,
    ARMORY,
    CLINIC,
    IRONWORKS,
    ARTIFACTSHOP,
    CEMETERY,
    POWERSTATION,
    THIEVESGUILD,
    GREENHOUSE,
    ROBOTFACTORY,
    MONSTERZOO,
};

// Each building's word in its stage fields and save keys, in VillageType order.
inline constexpr std::array<std::string_view, kBuildingCount> kBuildingStems{
    "Market",       "TownHall",       "MagesGuild",   "Butcher",      "Alchemist",    "FisherMansHut",
    "Harbor",       "CowFarm",        "Volcano",      "OurStatue",    "HoleInGround", "Court",
    "CenterSquare", "TrainingGround", "PlainCottage", "Church",       "Altar",        "ChariotParking",
    "Ship",         "Armory",         "Clinic",       "IronWorks",    "ArtifactShop", "Cemetery",
    "PowerStation", "ThievesGuild",   "GreenHouse",   "RobotFactory", "MonsterZoo"};

// The map path each building lights once owned.
inline constexpr std::array<int, kBuildingCount> kBuildingPath{
    0, 2, 4, 2,       4, 5, kNoPath, 0, kNoPath, 2, 1,       1, 2, kNoPath, kNoPath,
    5, 5, 0, kNoPath, 2, 5, 6,       5, 5,       6, kNoPath, 0, 0, 3};

// The buy modes: one level, ten, a hundred, as many as the gold pays.
inline constexpr int kBuyOne = 0;
inline constexpr int kBuyTen = 1;
inline constexpr int kBuyHundred = 2;
inline constexpr int kBuyMax = 3;

// A building's entry in the content table.
struct BuildingInfo {
    std::string name;
    std::string description;
    std::string emoji;             // its picture
    float price = 0;               // the first purchase, before any discount
    float income = 0;              // gold per cycle
    float cycle = 1;               // seconds
    std::vector<int> stageLevels;  // the last level of each stage
};

// What other areas lend the village, read at the moment of use.
struct VillageBonuses {
    float DeflationTotalValue = 0;                      // artifacts: a fraction off every price
    float TotalReduceUpgradeCost = 0;                   // talents: gold off every price
    float TotalAdditionalGoldValue = 0;                 // talents: gold added to each payout
    float GoldenSeedsTotalValue = 0;                    // artifacts: gold added to each payout
    bool ActivateDoubleVillageIncomeCondition = false;  // boost: payouts doubled
};

struct Village {
    // Saved, one entry per building.
    std::vector<float> MarketIncomeValueCollection;
    std::vector<float> MarketTimerCDValueCollection;
    std::vector<float> MarketPurchaseCountValueCollection;      // owned count; 1 or more is owned
    std::vector<float> MarketPurchaseCostCountValueCollection;  // base price of the next single purchase
    std::vector<int> VillageUpgradeLevel;                       // 0 is never bought
    std::array<int, kBuildingCount> UpgradeCurrentLevel{};      // stage index, by building type

    // Scene data.
    std::vector<std::vector<int>> UpgradeNextLevel;  // each stage's last level, by building type
    std::vector<float> MarketIncomeValueCollectionReset;
    std::vector<float> MarketPurchaseCostCountValueCollectionReset;

    // Pricing in the selected mode.
    int PurchaseID = kBuyOne;
    bool maxIsSelected = false;
    std::vector<float> MarketPurchaseCostCountValueCollectionTemp;  // bulk price before its second discount
    std::vector<int> FinalTempMaxPurchaseGroupValue;                // MAX: purchases affordable now
    std::vector<float> TempMaxMarketPurchaseCostGroupValue;         // MAX: their summed price

    // Income cycles; not saved, so a restart begins every cycle afresh.
    std::vector<bool> TimerControl;         // armed
    std::vector<float> TimerCountDownTemp;  // seconds left; below 0 while a manual cycle waits
    std::vector<bool> collectShown;

    // Totals and what the map and the status panel show.
    float TotalIncomeValue = 0;
    float InventoryVillageIncomeIncrease = 0;  // fraction, from the equipment
    std::vector<float> MarketNextMileStoneStatus;
    std::vector<float> MarketNextIncomeStatus;
    std::vector<int> MarketSpriteStatus;  // stage picture, by position
    std::vector<int> mapSprite;           // index into the building's stage pictures
    std::vector<int> shopIcon;            // the same; 5 to 9 are the shop's pictures of stages 0 to 4
    std::array<bool, kPathCount> pathShown{};
    int MarketStatusID = 0;

    // Time away and time travel.
    float TotalOfflineEarningHoursValue = 0;  // budget left, in seconds away; saved
    float OfflineTimeValue = 0;               // seconds away not yet paid
    float OfflineTotalCoinEarningsValue = 0;  // waiting to be collected; saved
    std::vector<float> OfflineCountValue;
    std::vector<float> OfflineCoinEarningsValue;
    std::vector<float> TimeTravelEarningsCountValueCollection;
    std::vector<float> TimeTravelEarningsCoinValueCollection;
    float TotalTimeTravelEarningsCoinValue = 0;

    bool Owned(int b) const { return MarketPurchaseCountValueCollection[b] >= 1; }
};

// A village as the scene starts it from the content table (none bought), priced in the x1 mode and refreshed.
Village NewVillage(const std::vector<BuildingInfo>& buildings);

}  // namespace zirra::idle
