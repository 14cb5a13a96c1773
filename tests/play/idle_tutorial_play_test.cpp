// A new player follows the idle game's tutorial by taps alone, on what the screen shows: the village built from
// the first 1,000 gold to the 45,000 the shop asks for, a restart, the shop's gifts spent on a hero and an
// artifact, the Market past level ten, the battle and team views opened as the hints ask, a talent bought with the
// first points; then on to a first prestige.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "engine/data/preferences.h"
#include "idle/economy/village.h"
#include "player.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_shop.h"
#include "scenes/idle/idle_state.h"

namespace zirra {
namespace {

const std::string kCard = "idle/tutorial/card/";
const std::string kRows = "idle/village/shop/list/rows/";
const std::string kList = "idle/village/shop/list";
const std::string kNav = "idle/nav/tab_";
const std::string kTeamTab = "idle/team/tabs/tabs/tab_";
const std::string kLevelUp = "idle/battle/team/slots/slot 1/card/upgrade/button";

// The hint panel that shows, or -1.
int Hint(const nlohmann::json& view) {
    static const std::regex hint("idle/tutorial/card/hint_([0-9]+)/text");
    std::smatch m;
    for (const auto& node : view["nodes"]) {
        const std::string path = node["path"];
        if (std::regex_match(path, m, hint)) return std::stoi(m[1]);
    }
    return -1;
}
int Hint(Player& player) {
    return Hint(player.View());
}

// Taps the node if it shows and takes a tap; true when it did.
bool TapIfShown(Player& player, const nlohmann::json& node) {
    if (!node["tappable"].get<bool>()) return false;
    player.TapAt(node);
    return true;
}

// Scrolls the village's list by one row, slowly enough that it does not fling on.
void ScrollOneRow(Player& player, int rows) {
    auto list = player.Find(kList);
    if (!list) return;
    auto r = (*list)["rect"];
    const int x = r[0].get<int>() + r[2].get<int>() / 2, from = r[1].get<int>() + r[3].get<int>() - 20;
    const int to = from - 114 * rows, mid = (from + to) / 2;
    player.Do(fmt::format("drag {} {} {} {} {} {} {} {} {} {}", x, from, x, mid, x, to, x, to, x, to));
}

// Plays the village a second at a time for `seconds` (or until `until` holds), in the x1 mode: collects every
// cycle that shows ready, buys the first building not yet owned when its button takes the tap, and keeps the list
// scrolled so that building stands third, under the two newest, which it collects and levels with a quarter of
// the gold at most. Asked to hold `save` gold, it buys nothing once the income brings that within 90 seconds.
void Tend(Player& player, float seconds, const std::function<bool()>& until = {}, float save = 0) {
    static const std::regex row("idle/village/shop/list/rows/([A-Za-z]+)/(cycle/collect|buy|name/label)");
    static const std::regex level(".*LV([0-9]+)$");
    for (float t = 0; t < seconds && !(until && until()); t += 1) {
        player.Wait(1);
        const nlohmann::json view = player.View();
        std::vector<std::pair<std::string, int>> rows;  // building, level, in list order
        std::map<std::string, nlohmann::json> buy;
        std::smatch m, l;
        for (const auto& node : view["nodes"]) {
            const std::string path = node["path"];
            if (!std::regex_match(path, m, row)) continue;
            if (m[2] == "cycle/collect") TapIfShown(player, node);
            if (m[2] == "buy") buy[m[1]] = node;
            const std::string text = node.value("text", "");
            if (m[2] == "name/label" && std::regex_match(text, l, level)) rows.emplace_back(m[1], std::stoi(l[1]));
        }
        if (rows.empty()) continue;
        size_t next = 0;
        while (next < rows.size() && rows[next].second > 0) ++next;
        // The Market alone at the start: the next building stands second until two are owned.
        const size_t place = rows.size() > 2 && next >= 2 ? 2 : 1;
        if (next != place && next < rows.size() + 1) {
            ScrollOneRow(player, int(next) - int(place));
            continue;
        }
        const IdleState& s = player.Object<IdleState>();
        const float gold = s.wallet.GoldWalletValue;
        if (gold < save && save - gold < 90 * s.village.TotalIncomeValue / 4) continue;
        const auto& [newest, lv] = rows[place - 1];
        if (buy.contains(rows[place].first) && TapIfShown(player, buy[rows[place].first])) continue;
        const auto stem = std::find(idle::kBuildingStems.begin(), idle::kBuildingStems.end(), newest);
        const float price =
            s.village.MarketPurchaseCostCountValueCollection[size_t(stem - idle::kBuildingStems.begin())];
        if (lv < 10 && price <= gold / 4 && buy.contains(newest)) TapIfShown(player, buy[newest]);
    }
}

// Taps the node matching `pattern` that stands first on screen, top row first.
void TapFirst(Player& player, const std::string& pattern) {
    const std::regex match(pattern);
    std::optional<nlohmann::json> first;
    const nlohmann::json view = player.View();
    for (const auto& node : view["nodes"])
        if (std::regex_match(node["path"].get<std::string>(), match) && node["tappable"].get<bool>() &&
            (!first || std::pair{node["rect"][1].get<int>(), node["rect"][0].get<int>()} <
                           std::pair{(*first)["rect"][1].get<int>(), (*first)["rect"][0].get<int>()}))
            first = node;
    ASSERT_TRUE(first) << pattern << " is not on screen";
    TapIfShown(player, *first);
}

// Fights with the battle on screen for `seconds` (or until `until` holds), levelling the hero in the first slot
// whenever its button takes the tap.
void Fight(Player& player, float seconds, const std::function<bool()>& until) {
    for (float t = 0; t < seconds && !until(); t += 1) {
        player.Wait(1);
        auto up = player.Find(kLevelUp);
        for (int taps = 0; taps < 20 && up && TapIfShown(player, *up); ++taps) up = player.Find(kLevelUp);
    }
}

// The profile's prestige takes points once the battle has stored one.
bool PrestigeReady(Player& player) {
    return player.world->FindObjectOfType<IdleBattle>()->battle.enemies.TempPointsCount >= 1;
}

// Whether the hint's arrow stands right above or below the node at `path`.
bool ArrowPointsAt(Player& player, const std::string& path) {
    const auto arrow = player.Find("idle/tutorial_arrow/glyph"), node = player.Find(path);
    if (!arrow || !node) return false;
    const auto a = (*arrow)["rect"], r = (*node)["rect"];
    const int x = a[0].get<int>() + a[2].get<int>() / 2;
    return x >= r[0].get<int>() && x <= r[0].get<int>() + r[2].get<int>();
}

float Minutes(Player& player, float start) {
    return (float(player.world->time().unscaledTime) - start) / 60;
}

TEST(IdleTutorialPlay, ANewPlayerFollowsEveryStepByTapsToTheGemsWithARestartOnTheWay) {
    auto data = FreshDataFolder("zirra-idle-tutorial-");
    float played = 0;  // seconds of the first run
    {
        Player player({.scene = "idle"}, data);
        player.Wait(0.3);
        EXPECT_EQ(Hint(player), 0);
        player.Tap(kRows + "Market/icon/hit");  // step 0
        EXPECT_EQ(Hint(player), 1);
        player.Do("back");
        player.Tap(kRows + "Market/buy");  // step 1: an income; step 2: the panel is closed
        EXPECT_EQ(Hint(player), 3);
        player.Tap("idle/village/shop/header/modes/tab_1");
        player.Tap(kRows + "Market/buy");  // ten more: it pays by itself, a stage richer
        player.Tap("idle/village/shop/header/modes/tab_0");
        player.Tap(kNav + "4");  // step 3: the shop, with 1000 gems
        EXPECT_EQ(Hint(player), 4);
        EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, 1000);
        player.Tap(kNav + "0");
        Tend(
            player, 15 * 60, [&] { return player.Object<IdleState>().wallet.GoldWalletValue >= 45000; }, 45000);
        std::printf("45,000 gold held after %.2f min\n", Minutes(player, 0));
        EXPECT_LT(Minutes(player, 0), 5);
        player.Tap(kNav + "4");  // step 4
        EXPECT_EQ(Hint(player), 5);
        played = float(player.world->time().unscaledTime);
        player.driver->Quit();
    }
    {
        // A restart resumes where the player stood: the shop, its items tab now open to them.
        Player player({.scene = "idle"}, data);
        player.Wait(0.3);
        EXPECT_EQ(Hint(player), 5);
        player.Tap("idle/shop/tabs/tabs/tab_1");  // step 5: 3500 gems
        EXPECT_EQ(Hint(player), 6);
        EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, 4500);
        player.Tap("idle/shop/pages/items/list/content/summon_single/card/buy/button");
        player.Tap("idle/popups/summon/card/body/collect/button");
        player.Tap("idle/shop/pages/items/list/content/artifact_0/card/buy/button");
        player.Tap("idle/popups/artifact/card/body/collect/button");
        EXPECT_EQ(Hint(player), 8);  // steps 6 and 7
        player.Tap(kNav + "0");
        player.Tap(kRows + "Market/icon/hit");  // step 8: the Market past level ten
        EXPECT_EQ(Hint(player), 10);
        player.Do("back");
        player.Tap(kNav + "2");  // step 9: the battle
        player.Tap(kNav + "3");  // step 10: the team
        EXPECT_EQ(Hint(player), 11);
        player.Tap(kTeamTab + "1");  // step 11: the main hero's gear
        EXPECT_EQ(Hint(player), 12);
        player.Tap(kTeamTab + "0");  // step 12
        EXPECT_EQ(Hint(player), 13);
        // Step 13: the first card of the roster, the summoned hero's; step 14 once it is put into a slot.
        TapFirst(player, "idle/team/pages/heroes/roster/list/content/hero [0-9]+");
        EXPECT_EQ(Hint(player), 14);
        player.Tap("idle/popups/hero card/card/body/equip/button");
        EXPECT_EQ(Hint(player), 16);
        player.Tap(kTeamTab + "3");  // step 15: artifacts
        EXPECT_EQ(Hint(player), 17);
        player.Tap(kTeamTab + "2");  // step 16: talents
        EXPECT_EQ(Hint(player), 18);

        // The tree opens on its reset: the hint leads to a talent the first points buy, then to its buy button.
        EXPECT_TRUE(ArrowPointsAt(player, "idle/team/pages/talents/tree card/tree/page 2"));
        player.Tap("idle/team/pages/talents/tree card/tree/page 2");
        EXPECT_TRUE(ArrowPointsAt(player, "idle/team/pages/talents/tree card/page/buy/button"));
        player.Tap("idle/team/pages/talents/tree card/page/buy/button");  // step 17
        EXPECT_EQ(Hint(player), 19);
        player.Tap("idle/wallet/avatar/hit");  // step 18: the profile
        EXPECT_EQ(Hint(player), 20);
        const float gems = player.Object<IdleState>().wallet.GemWalletValue;
        player.Tap(kCard + "finish/button");
        EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, gems + 5000);
        EXPECT_FALSE(player.Shows(kCard));
        for (int tab = 0; tab < 5; ++tab) EXPECT_TRUE(player.Shows(kNav + std::to_string(tab))) << tab;
        // The finish closes the profile it was read over, and the team view under it.
        EXPECT_FALSE(player.Shows("idle/popups/profile/card/body/prestige/button"));
        EXPECT_FALSE(player.Shows(kTeamTab + "0"));
        EXPECT_TRUE(player.Shows(kList));
        const float minutes = Minutes(player, -played);
        std::printf("the tutorial finished after %.2f min\n", minutes);
        EXPECT_LT(minutes, 15);

        // Then on to a first prestige: the battle fought to its first biome change, the hero levelled with the
        // village's gold, the prestige taken from the profile.
        player.Tap(kNav + "2");
        Fight(player, 30 * 60, [&] { return PrestigeReady(player); });
        std::printf("the first prestige ready after %.2f min\n", Minutes(player, -played));
        const float points = player.Object<IdleState>().profile.PointsValue;
        player.Tap("idle/wallet/avatar/hit");
        player.Tap("idle/popups/profile/card/body/prestige/button");
        EXPECT_GT(player.Object<IdleState>().profile.PointsValue, points);
        player.Tap("idle/popups/prestige/card/body/collect/button");
        EXPECT_THAT(player.Problems(), ::testing::IsEmpty());
    }
    std::filesystem::remove_all(data);
}

// Whether the node at `path` is switched on, whether or not its view shows.
bool On(Player& player, const std::string& path) {
    Node* node = player.world->activeScene().Find(path);
    return node && node->activeSelf();
}

// What the tutorial unlocks is out of reach until its step: the items tab, the roster, the artifact and talent
// tabs, the profile and the side buttons; a skip hands all of it over for good.
TEST(IdleTutorialPlay, TheUnlocksWaitForTheirStepsAndASkipOpensThemAll) {
    auto data = FreshDataFolder("zirra-idle-unlocks-");
    const char* unlocks[] = {"idle/shop/tabs/tabs/tab_1", "idle/team/pages/heroes/roster",
                             "idle/team/tabs/tabs/tab_3", "idle/team/tabs/tabs/tab_2",
                             "idle/wallet/avatar",        "idle/village/side"};
    {
        Player player({.scene = "idle"}, data);
        player.Wait(0.3);
        for (const char* path : unlocks) EXPECT_FALSE(On(player, path)) << path;
        player.Tap(kCard + "skip/button");
        for (const char* path : unlocks) EXPECT_TRUE(On(player, path)) << path;
        player.driver->Quit();
    }
    {
        Player player({.scene = "idle"}, data);
        player.Wait(0.3);
        for (const char* path : unlocks) EXPECT_TRUE(On(player, path)) << path;
        EXPECT_EQ(Hint(player), -1);
    }
    std::filesystem::remove_all(data);
}

// One hint panel shows at a time; an index past the last is refused, and said so, with the shown one kept.
TEST(IdleTutorialPlay, ActivatingAHintPanelHidesTheOthers) {
    Player player({.scene = "idle"});
    player.Wait(0.3);
    std::vector<Ref<Node>> panels;
    for (int k = 0; k < idle::kTutorialPanels; ++k)
        panels.push_back(
            *player.world->activeScene().Find(kCard.substr(0, kCard.size() - 1) + "/hint_" + std::to_string(k)));
    auto shown = [&] {
        std::vector<int> on;
        for (int k = 0; k < idle::kTutorialPanels; ++k)
            if (panels[size_t(k)]->activeSelf()) on.push_back(k);
        return on;
    };
    shop_ui::ActivateByIndex(panels, 7);
    EXPECT_EQ(shown(), std::vector<int>{7});
    EXPECT_THAT(player.Problems(), ::testing::IsEmpty());
    for (int wrong : {-1, idle::kTutorialPanels}) {
        shop_ui::ActivateByIndex(panels, wrong);
        EXPECT_EQ(shown(), std::vector<int>{7});
        EXPECT_THAT(player.Problems(), ::testing::ElementsAre("Index out of range: " + std::to_string(wrong)));
    }
}

// Whether the node at `path` and all above it are switched on.
bool Open(Player& player, const std::string& path) {
    Node* node = player.world->activeScene().Find(path);
    return node && node->activeInHierarchy();
}

// A restart opens what the step it resumes at needs, down to the tab, with what came before it unlocked; where that
// is what the step waits for, the step is done at once.
TEST(IdleTutorialPlay, AResumeOpensTheViewAndTheTabItsStepNeeds) {
    struct Row {
        int first;  // the first unfinished step
        int hint;
        std::vector<std::string> shown, hidden;
    };
    const Row rows[] = {
        {1, 1, {"idle/popups/building_status"}, {"idle/shop"}},
        {8, 8, {"idle/shop", "idle/shop/tabs/tabs/tab_1"}, {"idle/shop/pages/boosts", "idle/shop/pages/items"}},
        {11, 12, {"idle/team/pages/main hero"}, {"idle/team/pages/heroes/roster", "idle/team/tabs/tabs/tab_2"}},
        {15, 17, {"idle/team/pages/artifacts", "idle/team/tabs/tabs/tab_2"}, {"idle/team/pages/heroes"}},
        {16, 17, {"idle/team/pages/artifacts", "idle/team/tabs/tabs/tab_2"}, {"idle/team/pages/talents"}},
        {17, 18, {"idle/team/pages/talents", "idle/team/tabs/tabs/tab_2"}, {"idle/team/pages/artifacts"}},
    };
    for (const Row& row : rows) {
        auto data = FreshDataFolder("zirra-idle-resume-" + std::to_string(row.first) + "-");
        {
            Player player({.scene = "idle"}, data);
            player.Wait(0.3);
            Preferences& prefs = *player.world->services().Get<Preferences>();
            for (int k = 0; k < row.first; ++k) prefs.SetInt("ActiveTutPanel" + std::to_string(k), 1);
            prefs.Save();
            player.driver->Quit();
        }
        {
            Player player({.scene = "idle"}, data);
            player.Wait(0.3);
            EXPECT_EQ(Hint(player), row.hint) << row.first;
            for (const auto& path : row.shown) EXPECT_TRUE(Open(player, path)) << row.first << " " << path;
            for (const auto& path : row.hidden) EXPECT_FALSE(Open(player, path)) << row.first << " " << path;
        }
        std::filesystem::remove_all(data);
    }
}

}  // namespace
}  // namespace zirra
