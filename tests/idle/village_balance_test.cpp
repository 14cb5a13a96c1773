// The shipped village played by a sensible new player: collecting what is ready every second, saving for the
// building that pays best for its price, taking the Market to ten levels so it pays by itself, and holding 45,000
// gold when the tutorial asks for it. The times are what a first session feels like; the test holds them.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "idle/economy/building_table.h"
#include "idle/economy/large_value.h"
#include "idle/economy/village_income.h"
#include "idle/economy/village_prices.h"
#include "idle/economy/wallet.h"

namespace zirra::idle {
namespace {

std::vector<BuildingInfo> ShippedBuildings() {
    std::ifstream file(std::string(ZIRRA_CONTENT_DIR) + "/idle/buildings.json", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    auto buildings = ParseBuildingTable(text.str(), "buildings.json");
    return buildings ? *buildings : std::vector<BuildingInfo>{};
}

struct Session {
    Village village;
    Wallet wallet;
    VillageBonuses bonuses;
    float seconds = 0;
    std::map<std::string, float> firsts;  // moment -> seconds into the session

    explicit Session(const std::vector<BuildingInfo>& buildings) : village(NewVillage(buildings)) {
        wallet.GoldWalletValue = kFirstRunGold;
    }
    void Note(const std::string& moment) { firsts.emplace(moment, seconds); }

    // What a level is worth to this player: a first purchase starts an income, the levels up to ten free the
    // player from tapping it, and later ones only add 3 %.
    float Worth(int b) const {
        const float count = village.MarketPurchaseCountValueCollection[b];
        const float perSecond = village.MarketIncomeValueCollection[b] / village.MarketTimerCDValueCollection[b];
        if (count < 1) return perSecond;
        if (count < kAutomaticCount) return perSecond / (kAutomaticCount - count);
        return perSecond * (kLevelGrowth - 1);
    }
    // One purchase if the best buy is affordable; false while saving for it.
    bool BuyBest(bool saving) {
        PurchaseCollection(village, kBuyOne, wallet.GoldWalletValue, bonuses);
        int best = -1;
        for (int b = 0; b < kBuildingCount; ++b)
            if (best < 0 ||
                Worth(b) / ShownPrice(village, b, bonuses) > Worth(best) / ShownPrice(village, best, bonuses))
                best = b;
        // The Market comes first past ten: it then pays by itself and climbs a stage.
        if (village.MarketPurchaseCountValueCollection[0] <= kAutomaticCount) best = 0;
        if (saving || !CanPurchase(village, best, wallet.GoldWalletValue, bonuses)) return false;
        PurchaseButton(village, best, wallet, bonuses);
        Note("own " + std::to_string(best));
        return true;
    }
    float IncomePerSecond() const {
        float sum = 0;
        for (int b = 0; b < kBuildingCount; ++b)
            if (village.Owned(b))
                sum += village.MarketIncomeValueCollection[b] / village.MarketTimerCDValueCollection[b];
        return sum;
    }
    // `span` seconds of play in frames of a tenth of a second. Asked to hold `saveFor`, the player goes on
    // buying until the income brings it within a minute and a half, and then saves.
    void Play(float span, float saveFor = 0) {
        for (float end = seconds + span; seconds < end;) {
            seconds += 0.1f;
            if (UpdateVillage(village, 0.1f, wallet, bonuses) > 0) Note("automatic income");
            if (std::fmod(seconds, 1.f) > 0.1f) continue;
            for (int b = 0; b < kBuildingCount; ++b)
                if (village.collectShown[b]) ManualCollectCoin(village, b, wallet, bonuses);
            if (wallet.GoldWalletValue >= 45000) Note("45,000 gold held");
            if (village.VillageUpgradeLevel[0] >= 10) Note("Market level 10");
            for (int b = 0; b < kBuildingCount; ++b)
                if (village.UpgradeCurrentLevel[size_t(b)] > 0) Note("a new stage");
            const bool saving =
                wallet.GoldWalletValue < saveFor && saveFor - wallet.GoldWalletValue < 90 * IncomePerSecond();
            while (BuyBest(saving)) {
            }
        }
    }
    float At(const std::string& moment) const {
        auto found = firsts.find(moment);
        return found == firsts.end() ? 1e9f : found->second;
    }
};

TEST(VillageBalance, ANewPlayerMeetsEachGoldAndLevelStepWithinMinutes) {
    const auto buildings = ShippedBuildings();
    ASSERT_EQ(buildings.size(), size_t(kBuildingCount));
    Session session(buildings);
    session.Play(0.2f);
    EXPECT_LE(session.At("own 0"), 0.2f) << "the first purchase is possible at once";
    EXPECT_GT(session.village.TotalIncomeValue, 0);
    // Half a minute to find the shop, then the tutorial asks for 45,000 gold held at once.
    session.Play(30);
    session.Play(10 * 60 - session.seconds, 45000);
    session.Play(15 * 60 - session.seconds);
    for (auto [moment, limit] : {std::pair{"Market level 10", 90.f},
                                 {"automatic income", 90.f},
                                 {"a new stage", 120.f},
                                 {"45,000 gold held", 4 * 60.f}})
        EXPECT_LE(session.At(moment), limit) << moment;
    // Past the tutorial there is always a next building in sight: a dozen owned by a quarter of an hour.
    EXPECT_LE(session.At("own 11"), 15 * 60);
    for (const auto& [moment, at] : session.firsts) std::printf("%6.2f min  %s\n", at / 60, moment.c_str());
}

TEST(VillageBalance, EveryNextBuildingIsInSightAndTheLastWithinTwoHours) {
    Session session(ShippedBuildings());
    float last = 0;
    for (int b = 1; b < kBuildingCount; ++b) {
        const std::string moment = "own " + std::to_string(b);
        while (session.At(moment) > 1e8f && session.seconds < last + 10 * 60) session.Play(10);
        ASSERT_LT(session.At(moment), 1e8f) << "building " << b << " is out of sight after " << last / 60 << " min";
        last = session.At(moment);
        std::printf("building %2d after %5.1f min\n", b, last / 60);
    }
    EXPECT_LT(last, 2 * 3600) << "the whole village";
    for (int b = 0; b < kBuildingCount; ++b)
        EXPECT_LT(session.village.MarketPurchaseCostCountValueCollection[b], kAmountCap);
}

}  // namespace
}  // namespace zirra::idle
