// Every text a new player meets on the way through the word games and the idle game fits its box, in both
// languages, in the narrowest window, the usual one and a wide one: nothing clipped and no word broken.

#include <unistd.h>

#include <fstream>
#include <optional>

#include "idle/battle/artifacts.h"
#include "idle/battle/heroes.h"
#include "idle/battle/inventory.h"
#include "player.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_state.h"

namespace zirra {
namespace {

using testing::IsEmpty;

// A walk through one scene: taps by node path, "first LIST" for the first row of a list that takes a tap, "back" for
// the back key, "grow" for a game played a while, and "check" to look at every text shown.
struct Walk {
    const char* scene;
    std::vector<std::string> steps;
};

const Walk kWalks[] = {
    {"loading", {"check", "loading/consent/card/accept/button", "wait 3.5", "check"}},
    {"connect",
     {"check", "connect/screens/main/settings/button", "check", "back", "connect/screens/main/packs/button", "check",
      "connect/screens/pack/list/content/pack/categories/category", "check", "back", "back",
      "connect/screens/main/play/button", "check"}},
    {"blocks",
     {"check", "blocks/screens/main/settings/button", "check", "back", "blocks/screens/main/levels/button", "check",
      "back", "blocks/screens/main/themes/button", "check", "back", "blocks/screens/main/play/button", "wait 1",
      "check", "blocks/screens/game/hints/extra words/button", "check"}},
    {"pack",
     {"check", "pack/top bar/menu/settings/button", "check", "back", "pack/top bar/store/button", "check", "back",
      "pack/screens/main/list/content/pool_object", "check"}},
    {"main",
     {"main/screens/main/home/panels/pager/content/page_0/lists/groups/scroll/content/zirra_On_Stage_001/"
      "category zirra_On_Stage_001",
      "check", "main/screens/levels/levels/list/content/list_item/list_row", "wait 1", "check",
      "main/screens/game/hints/letter hint/button", "check", "back", "main/top bar/back/button", "check"}},
    // The home's pet column, the records panel's tabs and the key exchange's prices.
    {"main",
     {"check", "main/screens/main/home/nav/tab_4", "check", "main/screens/main/home/top bar/keys/hit", "check"}},
    // The first challenge: a long word list, scaled down to fit its card.
    {"main",
     {"main/screens/main/home/nav/tab_1",
      "main/screens/main/home/panels/pager/content/page_1/levels/scroll/content/"
      "level 1/button",
      "wait 1", "check"}},
    // The idle game's tutorial by taps, hint by hint, with the pop-ups its steps open; "grow" stands for the
    // gold a player earns by waiting.
    // clang-format off
    {"idle",
     {"check",
      "idle/village/shop/list/rows/Market/icon/hit", "check", "back",
      "idle/village/shop/list/rows/Market/buy", "check",
      "idle/nav/tab_4", "check",
      "grow", "check",
      "idle/shop/tabs/tabs/tab_1", "check",
      "idle/shop/pages/items/list/content/summon_single/card/buy/button", "check",
      "idle/popups/summon/card/body/collect/button",
      "idle/shop/pages/items/list/content/artifact_0/card/buy/button", "check",
      "idle/popups/artifact/card/body/collect/button", "check",
      "idle/nav/tab_0", "idle/village/shop/header/modes/tab_1", "idle/village/shop/list/rows/Market/buy",
      "idle/village/shop/header/modes/tab_0", "idle/village/shop/list/rows/Market/icon/hit", "check", "back",
      "idle/nav/tab_2", "check",
      "idle/nav/tab_3", "check",
      "idle/team/tabs/tabs/tab_1", "check",
      "idle/team/tabs/tabs/tab_0", "check",
      "first idle/team/pages/heroes/roster/list/content/hero ", "check",
      "idle/popups/hero card/card/body/equip/button", "check",
      "idle/team/tabs/tabs/tab_3", "check",
      "idle/team/tabs/tabs/tab_2", "check",
      "idle/team/pages/talents/tree card/tree/page 2", "idle/team/pages/talents/tree card/page/buy/button", "check",
      "idle/wallet/avatar/hit", "check"}},
    // The village's panels, a grown team's, battle's and shop's, then the profile's up to a prestige.
    {"idle",
     {"idle/tutorial/card/skip/button", "check",
      "idle/village/shop/list/rows/Market/icon/hit", "check",
      "idle/popups/building_status/card/about", "check", "back", "back",
      "idle/village/shop/header/info", "check", "back",
      "idle/village/side/achievements/button", "check", "back",
      "idle/village/side/calendar/button", "check", "back",
      "idle/village/side/inbox/button", "check", "back",
      "idle/village/side/settings/button", "check", "back",
      "grow", "idle/nav/tab_3",
      "first idle/team/pages/heroes/roster/list/content/hero ", "check",
      "idle/popups/hero card/card/body/details/button", "check", "idle/popups/hero details/card/body/equip/button", "back",
      "idle/team/pages/heroes/slots/slot 1/card/picture", "check", "back",
      "idle/team/tabs/tabs/tab_1", "idle/team/pages/main hero/items/list/content/item 1", "check", "back",
      "idle/team/pages/main hero/hero/slot 4/button", "check", "back",
      "idle/team/tabs/tabs/tab_3", "idle/team/pages/artifacts/grid/artifact 6", "check",
      "idle/nav/tab_2", "check", "wait 3", "check",
      "idle/nav/tab_4", "idle/shop/pages/boosts/list/content/bundle/card/buy/button", "check", "back",
      "idle/shop/pages/boosts/list/content/boost_0/card/buy/button", "check", "back",
      "idle/wallet/avatar/hit", "check",
      "idle/popups/profile/card/body/statistics/button", "check", "back",
      "idle/popups/profile/card/body/reset/button", "check", "back",
      "idle/popups/profile/card/body/prestige/button", "check"}},
    // clang-format on
};

// A game played a while: gems and gold to spend, heroes on the roster, gear found and worn, an artifact, talent
// points and the points of a prestige.
void Grow(Player& player) {
    IdleState& state = player.Object<IdleState>();
    state.wallet.GemWalletValue = 50000;
    state.wallet.GoldWalletValue = 2e6f;
    IdleBattle& fight = player.Object<IdleBattle>();
    idle::GrantHeroCards(fight.battle, 6, 4);
    idle::GrantHeroCards(fight.battle, 1, 1);
    for (int item : {0, 3, 7}) idle::AddFragment(fight.battle.inventory, item);
    idle::EquipItem(fight.battle, 3);
    idle::GrantArtifact(fight.battle, 5);
    fight.battle.talents.TalentPointValue = 5;
    fight.battle.enemies.TempPointsCount = 3;
    fight.Changed();
}

// Taps the row of the list at `prefix` nearest its top left that takes a tap: a row's own node, not a part of it.
void TapFirst(Player& player, const std::string& prefix) {
    const nlohmann::json view = player.View();
    std::optional<nlohmann::json> first;
    auto corner = [](const nlohmann::json& node) { return std::pair{int(node["rect"][1]), int(node["rect"][0])}; };
    for (const auto& node : view["nodes"]) {
        const std::string path = node["path"];
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos &&
            node["tappable"].get<bool>() && (!first || corner(node) < corner(*first)))
            first = node;
    }
    ASSERT_TRUE(first) << "no row of " << prefix << " takes a tap";
    player.TapNode(*first);
}

struct Window {
    const char* language;
    int width, height;
};

struct TextsFit : testing::TestWithParam<Window> {};

TEST_P(TextsFit, OnEveryScreenOfTheGames) {
    const Window window = GetParam();
    for (const Walk& walk : kWalks) {
        SCOPED_TRACE(walk.scene);
        const auto data = std::filesystem::temp_directory_path() / ("zirra-texts-fit-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        std::ofstream(data / "preferences.json") << R"({"zirra_language": {"string": ")" << window.language << R"("}})";
        {
            drive::DriveOptions options;
            options.scene = walk.scene;
            options.width = window.width;
            options.height = window.height;
            Player player(options, data);
            player.Wait(1);
            for (const std::string& step : walk.steps) {
                if (step == "check") {
                    const nlohmann::json view = player.View();
                    for (const auto& node : view["nodes"])
                        EXPECT_FALSE(node.contains("fits"))
                            << node["path"] << " does not fit its box: " << node["text"] << " on " << view["screen"];
                } else if (step == "back") {
                    player.Do("back");
                } else if (step == "grow") {
                    Grow(player);
                } else if (step.starts_with("first ")) {
                    TapFirst(player, step.substr(6));
                } else if (step.starts_with("wait ")) {
                    player.Do(step);
                } else {
                    player.Tap(step);
                }
                player.Wait(0.8);
            }
            EXPECT_THAT(player.Problems(), IsEmpty());
        }
        std::filesystem::remove_all(data);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TextsFit,
                         testing::Values(Window{"en", 450, 975}, Window{"es", 450, 975}, Window{"en", 540, 960},
                                         Window{"es", 540, 960}, Window{"en", 768, 1024}, Window{"es", 768, 1024}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "_" + std::to_string(info.param.width);
                         });

}  // namespace
}  // namespace zirra
