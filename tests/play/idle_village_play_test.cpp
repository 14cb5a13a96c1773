// The idle village as a player builds it: buying in every mode, collecting by hand until a building pays by
// itself, a new stage on the map, the map dragged and zoomed, and the village found again after a restart and a
// visit to the home screen; then the gold of the time away, of time travel and of a prestige.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include "engine/data/preferences.h"
#include "idle/economy/village_away.h"
#include "platform/files.h"
#include "player.h"
#include "scenes/idle/idle_state.h"

namespace zirra {
namespace {

using ::testing::IsEmpty;

const std::string kRows = "idle/village/shop/list/rows/";
const std::string kMarket = kRows + "Market/";
const std::string kModes = "idle/village/shop/header/modes/";
const std::string kGold = "idle/wallet/amounts/gold/value/label";
const std::string kMarketOnMap = "idle/village/map/world/buildings/Market";

// A player who has played a while: the wallet file holds `gold`.
void WriteWallet(const std::filesystem::path& data, float gold) {
    std::filesystem::create_directories(data);
    std::ofstream(data / "filesWallet_Stats.text")
        << "{\"_JSONGoldWalletValue\":" << gold << ",\"_JSONGemWalletValue\":0,\"_JSONDPSWalletValue\":0}";
}

TEST(IdleVillage, APlayerBuysInEveryModeCollectsAndFindsTheVillageAgain) {
    auto data = FreshDataFolder("zirra-idle-village-");
    {
        Player first(InScene("idle"), data);
        first.Wait(0.3);
        first.Tap("idle/tutorial/card/skip/button");  // a player who knows the way
        EXPECT_EQ(first.Text(kGold), "1.00K");        // a new player's 1000
        EXPECT_FALSE(first.Shows(kMarketOnMap + "/picture/building/glyph"));

        // x1: the first purchase at once; the cycle then waits for a tap.
        first.Tap(kMarket + "buy");
        EXPECT_EQ(first.Text(kGold), "950");
        EXPECT_EQ(first.Text(kMarket + "name/label"), "Market  LV1");
        EXPECT_TRUE(first.Shows(kMarketOnMap + "/picture/building/glyph"));
        first.Wait(2.2);
        first.Tap(kMarket + "cycle/collect");
        EXPECT_FLOAT_EQ(first.Object<IdleState>().wallet.GoldWalletValue,
                        950 + 10 * 1.03f);  // the income grew with the level
        EXPECT_FALSE(first.Shows(kMarket + "cycle/collect"));
        // Within ten seconds the purchase is on disk, without a pause or a quit.
        first.Wait(idle::kAutosaveSeconds);
        std::ifstream village(data / "filesVillage_Stats.text");
        std::string saved((std::istreambuf_iterator<char>(village)), {});
        EXPECT_THAT(saved, ::testing::HasSubstr("\"_JSONMarketPurchaseCountValueCollection\":[1,0,"));
        first.driver->Quit();
    }
    WriteWallet(data, 1e6f);
    {
        Player again(InScene("idle"), data);
        again.Wait(0.3);
        // The level and the price survive the restart.
        EXPECT_EQ(again.Text(kMarket + "name/label"), "Market  LV1");
        EXPECT_EQ(again.Text(kMarket + "buy/face/label"), "52\nBUY");

        // x10 makes it pay by itself, and climbs a stage on the map; the building-upgrades achievement hears the
        // purchase's ten levels once.
        std::vector<int> heard;
        again.Object<IdleState>().onBuildingLevelsBought = [&heard](int levels) { heard.push_back(levels); };
        again.Tap("idle/village/shop/header/modes/tab_1");
        float before = again.Object<IdleState>().wallet.GoldWalletValue;
        again.Tap(kMarket + "buy");
        EXPECT_EQ(again.Text(kMarket + "name/label"), "Market  LV11");
        EXPECT_THAT(heard, ::testing::ElementsAre(10));
        again.Object<IdleState>().onBuildingLevelsBought = {};
        EXPECT_LT(again.Object<IdleState>().wallet.GoldWalletValue, before - 500);
        EXPECT_TRUE(again.Shows(kMarketOnMap + "/picture/badge/glyph"));
        before = again.Object<IdleState>().wallet.GoldWalletValue;
        again.Wait(2.2);
        EXPECT_FALSE(again.Shows(kMarket + "cycle/collect"));
        EXPECT_GT(again.Object<IdleState>().wallet.GoldWalletValue, before);

        // x100, then MAX counts what the gold pays and buys exactly that.
        again.Tap("idle/village/shop/header/modes/tab_2");
        again.Tap(kRows + "TownHall/buy");
        EXPECT_EQ(again.Text(kRows + "TownHall/name/label"), "Town Hall  LV100");
        again.Tap("idle/village/shop/header/modes/tab_3");
        again.Wait(0.05);
        std::string caption = again.Text(kMarket + "buy/face/label");
        ASSERT_THAT(caption, ::testing::HasSubstr("Count : "));
        int count = std::stoi(caption.substr(caption.find("Count : ") + 8));
        EXPECT_GT(count, 1);
        again.Tap(kMarket + "buy");
        EXPECT_EQ(again.Text(kMarket + "name/label"), "Market  LV" + std::to_string(11 + count));

        // The map pans under the finger and zooms in close enough to show the names.
        auto at = again.Find(kMarketOnMap).value()["rect"];
        EXPECT_FALSE(again.Shows(kMarketOnMap + "/name/label"));
        again.Do("wheel 270 250 4");
        again.Wait(0.05);
        EXPECT_TRUE(again.Shows(kMarketOnMap + "/name/label"));
        auto zoomed = again.Find(kMarketOnMap).value()["rect"];
        EXPECT_GT(zoomed[2].get<int>(), at[2].get<int>());
        again.Do("drag 300 300 200 260");
        again.Wait(0.05);
        auto moved = again.Find(kMarketOnMap).value()["rect"];
        EXPECT_NEAR(moved[0].get<int>() - zoomed[0].get<int>(), -100, 4);

        // The status panel tells the building's state.
        again.Tap(kMarket + "icon/hit");
        EXPECT_EQ(again.Text("idle/popups/building_status/card/ribbon/face/title/label"),
                  "Market LV" + std::to_string(11 + count));

        // A visit to the home screen and back finds the village as it was.
        // The back key closes it, and the map takes the drag again.
        again.Do("back");
        EXPECT_FALSE(again.Shows("idle/popups/building_status/card"));
        EXPECT_EQ(again.Scene(), "idle");

        // A pause writes every file and the resume reads them back into the same village.
        again.Do("pause");
        again.Do("resume");
        again.Wait(0.2);
        EXPECT_EQ(again.Text(kRows + "TownHall/name/label"), "Town Hall  LV100");
        again.Tap("idle/nav/tab_1");
        again.Wait(0.5);
        EXPECT_EQ(again.Scene(), "main");
        again.world->LoadScene("idle");
        again.Wait(0.5);
        EXPECT_EQ(again.Text(kRows + "TownHall/name/label"), "Town Hall  LV100");
        EXPECT_EQ(again.Text(kMarket + "name/label"), "Market  LV" + std::to_string(11 + count));
        EXPECT_THAT(again.Problems(), IsEmpty());
        again.driver->Quit();
    }
    std::filesystem::remove_all(data);
}

TEST(IdleVillage, TimeAwayTimeTravelAndPrestigePayTheirFigures) {
    auto data = FreshDataFolder("zirra-idle-away-");
    {
        Player first(InScene("idle", "2027-03-17T10:00:00"), data);
        first.Wait(0.3);
        first.Tap("idle/tutorial/card/skip/button");
        first.Tap(kMarket + "buy");  // income 10 × 1.03 every 2 s
        // The offline boost as the boost shop sells it: two hours of budget.
        first.Object<IdleState>().boosts.ActivateOfflineEarningsCondition = true;
        first.Object<IdleState>().village.TotalOfflineEarningHoursValue = 7200;
        first.driver->Quit();
    }
    {
        Player back(InScene("idle", "2027-03-17T11:00:00"), data);
        back.Wait(0.3);
        IdleState& state = back.Object<IdleState>();
        // An hour away: 1800 cycles of 10.3, and an hour off the budget.
        EXPECT_NEAR(state.village.OfflineTotalCoinEarningsValue, 3600 / 2 * 10.3f, 1);
        EXPECT_NEAR(state.village.TotalOfflineEarningHoursValue, 3600, 0.5f);
        ASSERT_TRUE(back.Shows("idle/village/offline/collect"));
        float gold = state.wallet.GoldWalletValue;
        back.Tap("idle/village/offline/collect");
        EXPECT_NEAR(state.wallet.GoldWalletValue, gold + 18540, 1);
        EXPECT_FALSE(back.Shows("idle/village/offline/collect"));
        // The absence is paid once, however often the check runs.
        state.CheckOfflineEarnings();
        EXPECT_EQ(state.village.OfflineTotalCoinEarningsValue, 0);
        EXPECT_NEAR(state.village.TotalOfflineEarningHoursValue, 3600, 0.5f);

        // Each time travel pays its hour; the total the boost shop's pop-up reads clears a moment later.
        // The shop's boost pays through the village's own time travel, and its total clears the same way.
        for (int travel = 0; travel < 3; ++travel) {
            gold = state.wallet.GoldWalletValue;
            EXPECT_NEAR(travel < 2 ? state.TimeTravel() : idle::TimeTravelActivate(state.village, state.wallet), 18540,
                        1);
            EXPECT_NEAR(state.wallet.GoldWalletValue, gold + 18540, 1);
            EXPECT_NEAR(state.village.TotalTimeTravelEarningsCoinValue, 18540, 1);
            back.Wait(0.2);
            EXPECT_EQ(state.village.TotalTimeTravelEarningsCoinValue, 0);
        }

        // The prestige returns the shop to x1, and its tabs with it.
        back.Tap(kModes + "tab_3");
        back.Wait(0.1);
        gold = state.wallet.GoldWalletValue;
        idle::ResetPrestigeActivate(state.village, state.wallet, state.Bonuses());
        EXPECT_NEAR(state.wallet.GoldWalletValue, gold * 0.1f, 1);
        back.Wait(0.1);
        EXPECT_EQ(back.Text(kMarket + "name/label"), "Market  LV1");
        EXPECT_EQ(back.Text(kMarket + "buy/face/label"), "50\nBUY");
        EXPECT_EQ(back.Text(kRows + "TownHall/name/label"), "Town Hall  LV0");
        Node* marker = back.world->activeScene().Find(kModes + "marker");
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->anchorMin().x, 0);

        // The data reset deletes every file, and neither the autosave nor quitting writes one again.
        state.DeleteFiles();
        back.Wait(idle::kAutosaveSeconds + 1);
        back.driver->Quit();
        for (const char* file : {"filesWallet_Stats.text", "filesVillage_Stats.text", "filesBoost_Stats.text"})
            EXPECT_FALSE(std::filesystem::exists(data / file)) << file;
        EXPECT_THAT(back.Problems(), IsEmpty());
    }
    std::filesystem::remove_all(data);
}

TEST(IdleVillage, AnUnreadableFileIsSetAsideAndNeverWrittenOver) {
    auto data = FreshDataFolder("zirra-idle-broken-");
    std::filesystem::create_directories(data);
    std::ofstream(data / "filesVillage_Stats.text") << "{\"_JSONMarketPurchaseCount";
    {
        Player player(InScene("idle"), data);
        player.Wait(0.3);
        auto problems = player.Problems();
        EXPECT_THAT(problems, ::testing::Contains(::testing::HasSubstr("not a JSON object")));
        // The village starts from the scene's values and plays on; the broken file is kept beside the new one.
        player.Tap(kMarket + "buy");
        player.driver->Quit();
    }
    int files = 0;
    std::string kept;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename().string().starts_with("filesVillage_Stats.text")) {
            ++files;
            if (entry.path().filename() != "filesVillage_Stats.text") {
                std::ifstream in(entry.path());
                kept.assign(std::istreambuf_iterator<char>(in), {});
            }
        }
    EXPECT_EQ(files, 2);
    EXPECT_EQ(kept, "{\"_JSONMarketPurchaseCount");
    std::filesystem::remove_all(data);
}

TEST(IdleVillage, AFileThatCanBeNeitherReadNorSetAsideIsKeptByteForByteWhilePlayGoesOn) {
    auto data = FreshDataFolder("zirra-idle-held-");
    std::filesystem::create_directories(data);
    const std::string kept = "{\"_JSONGoldWalletValue\":123456.0,";  // what a failing disk may still give back
    std::ofstream(data / "filesWallet_Stats.text") << kept;
    {
        Player player(InScene("idle"), data);
        SetReadFailureForTesting(true);
        SetSetAsideFailureForTesting(true);
        player.Wait(0.3);
        SetReadFailureForTesting(false);
        SetSetAsideFailureForTesting(false);
        // Play goes on from the scene's values; neither a purchase, the autosave nor quitting writes the wallet.
        player.Tap("idle/tutorial/card/skip/button");
        player.Tap(kMarket + "buy");
        player.Wait(idle::kAutosaveSeconds + 1);
        EXPECT_THAT(player.Problems(), ::testing::Contains(::testing::HasSubstr("is kept as it is")));
        player.driver->Quit();
    }
    std::ifstream in(data / "filesWallet_Stats.text");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kept);
    std::filesystem::remove_all(data);
}

TEST(IdleVillage, EveryWalletRefreshRunsThePurchaseChecks) {
    Player player(InScene("idle"));
    player.Wait(0.3);
    IdleState& state = player.Object<IdleState>();
    int checks = 0;
    state.purchaseChecks.push_back([&checks] { ++checks; });
    // Also when nothing changed: a frame with the wallet as it was still re-checks.
    player.Wait(0.1);
    EXPECT_GT(checks, 0);
    const int before = checks;
    player.Tap(kMarket + "buy");
    EXPECT_GT(checks, before);
    state.purchaseChecks.pop_back();
}

// A building's own page opens from its status panel, in the player's language, for the building tapped.
TEST(IdleVillage, ABuildingsInfoPageOpensFromItsStatusInEitherLanguage) {
    Player player(InScene("idle"));
    player.Wait(0.3);
    player.Tap("idle/tutorial/card/skip/button");
    for (const auto& [language, title, line] :
         {std::tuple{"en", "Market", "Bread, cheese and gossip: the first coins of the village."},
          std::tuple{"es", "Mercado", "Pan, queso y chismes: las primeras monedas del pueblo."}}) {
        SCOPED_TRACE(language);
        player.Tap("idle/village/side/settings/button");
        player.Tap(fmt::format("idle/popups/settings/card/body/languages/{}/button", language));
        player.Do("back");
        player.Tap(kMarket + "icon/hit");
        player.Tap("idle/popups/building_status/card/about");
        EXPECT_EQ(player.Text("idle/popups/building_info/card/ribbon/face/title/label"), title);
        EXPECT_EQ(player.Text("idle/popups/building_info/card/body/description/label"), line);
        bool picture = false;
        const nlohmann::json view = player.View();
        for (const auto& node : view["nodes"])
            picture |= node["path"].get<std::string>().starts_with("idle/popups/building_info/card/body/picture/art/");
        EXPECT_TRUE(picture);
        player.Tap("idle/popups/building_info/card/close");
        player.Tap("idle/popups/building_status/card/close");
    }
    EXPECT_THAT(player.Problems(), IsEmpty());
}

}  // namespace
}  // namespace zirra
