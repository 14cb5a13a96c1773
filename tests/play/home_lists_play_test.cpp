// The home's lists, pets and drawers on a screen of their own, as the home screen places them: the pager of five
// panels is swiped and selected, the pet shop opens from the home pet, a locked pet cannot be chosen and an open
// one changes both pet displays, and the journey drawer opens on the player's level.

#include <gtest/gtest.h>

#include "engine/data/preferences.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "home/lists/drawer_command_panel.h"
#include "home/lists/swipe_snap_pager.h"
#include "home/pets/pet_display.h"
#include "player.h"
#include "scenes/main/home_lists.h"
#include "scenes/main/main_scene.h"
#include "services/localization.h"

namespace zirra {
namespace {

struct Built {
    Ref<home::SwipeSnapPager> pager;
    Ref<home::Character_Pet_Main_UI> homePet;
    Ref<home::Character_Pet_Game_UI> gamePet;
    std::vector<int> songs, levels;
    std::vector<std::pair<int, int>> months;
};

void BuildListsScene(Scene& scene, Built& built) {
    MainScene main{BuildWordGameScene(scene, "home", "home"), nullptr};
    Node& screen = main.frame.AddScreen("main").node();
    Node& top = screen.AddChild("top");
    top.SetAnchors({0, 1}, {1, 1});
    top.SetOffsets({0, -420}, {0, -60});
    PopupManager* popups = main.frame.popupManager;
    built.homePet = BuildHomePetDisplay(top, [popups] { popups->Show(kPetShopPopup); });
    Node& game = top.AddChild("game pet");
    game.SetAnchors({0.85f, 0.5f}, {0.85f, 0.5f});
    game.SetSize({200, 200});
    built.gamePet = BuildGamePetDisplay(game);
    Node& panels = screen.AddChild("panels");
    panels.Stretch({0, 0}, {0, 440});
    home::SwipeSnapPager& pager = BuildHomePager(panels, 5);
    built.pager = pager;
    BuildChallengeCardGrid(PagerPage(pager, 0), [&built](int n) { built.songs.push_back(n); });
    BuildLevelGrid(PagerPage(pager, 1), [&built](int n) { built.levels.push_back(n); });
    BuildJourneyDrawer(PagerPage(pager, 2), [&built](int n) { built.levels.push_back(n); });
    BuildCollectionDrawer(
        PagerPage(pager, 3), 2025, 2027,
        [](int year, int month) { return month == 0 ? std::to_string(year) + " 🏆" : "🥉 " + std::to_string(month); },
        [&built](int year, int month) { built.months.emplace_back(year, month); });
    BuildLeaderboardDrawer(PagerPage(pager, 4));
    BuildPetShopPopup(main, {});
}

struct HomeListsPlay : ::testing::Test {
    Built built;
    std::unique_ptr<Player> player;
    void Start(std::function<void(Preferences&)> stored = {}, std::string size = "540x960") {
        drive::DriveOptions options;
        options.scene = "home lists";
        options.width = std::stoi(size);
        options.height = std::stoi(size.substr(size.find('x') + 1));
        options.moreScenes = [this, stored](World& world) {
            if (stored)
                if (auto* prefs = world.services().Get<Preferences>()) stored(*prefs);
            world.RegisterScene("home lists", [this](Scene& scene) { BuildListsScene(scene, built); });
        };
        player.reset();  // one game at a time: the next one's singletons register afresh
        player = std::make_unique<Player>(options);
        player->Wait(1);
    }
    std::string Shot(const std::string& name) {
        const std::string file = std::string(ZIRRA_BUILD_DIR) + "/home-lists-" + name + ".png";
        player->Do("shot " + file);
        return file;
    }
};

constexpr const char* kCards = "home/screens/main/panels/pager/content/page_0/challenge cards";
constexpr const char* kShop = "home/popups/pet shop";

TEST_F(HomeListsPlay, PanelsSwipeAndTheCardsLaunchTheirChallenges) {
    Start();
    Shot("cards");
    player->Tap(std::string(kCards) + "/content/list_item/list_row/cell_1/card/play/button");
    EXPECT_EQ(built.songs, (std::vector<int>{2}));
    player->Do("drag 450 700 350 700 150 700");
    player->Wait(1);
    EXPECT_EQ(built.pager->currentPage(), 1);
    Shot("levels");
    built.pager->SelectPage(2);
    player->Wait(1);
    Shot("journey");
    built.pager->SelectPage(4);
    player->Wait(1);
    EXPECT_TRUE(player->Shows("home/screens/main/panels/pager/content/page_4/leaderboard/empty/text"));
    EXPECT_THAT(player->Problems(), ::testing::IsEmpty());
}

TEST_F(HomeListsPlay, ThePetShopChoosesOnlyOpenPetsAndBothDisplaysFollow) {
    Start([](Preferences& prefs) {
        prefs.SetInt("ReachedLevel", 12);
        prefs.SetInt("index_pet", 40);  // outside the list: the first pet
    });
    EXPECT_TRUE(player->Shows("home/screens/main/top/pet/companion/pet_000/picture/glyph"));
    player->Tap("home/screens/main/top/pet/companion/button");
    player->Wait(1);
    ASSERT_TRUE(player->Shows(std::string(kShop) + "/card/ribbon/face/title/label"));
    Shot("pet-shop");
    // Pet 2 needs level 20: its lock frame takes the tap, and nothing changes.
    auto view = player->View();
    std::vector<std::string> chooseButtons;
    for (const auto& node : view["nodes"]) {
        const std::string path = node["path"];
        if (path.ends_with("/choose/button") && node["tappable"].get<bool>()) chooseButtons.push_back(path);
    }
    ASSERT_EQ(chooseButtons.size(), 1u);  // pet 1 (level 10) is open, pet 0 is already chosen
    player->Tap(chooseButtons[0]);
    player->Wait(0.5);
    EXPECT_EQ(player->world->services().Get<Preferences>()->GetInt("index_pet"), 1);
    EXPECT_EQ(built.homePet->indexValue, 1);
    EXPECT_EQ(built.gamePet->indexValue, 1);
    Shot("pet-chosen");
    EXPECT_THAT(player->Problems(), ::testing::IsEmpty());
}

// Screenshots of every panel and the shop at the window shapes players have and in both languages, for looking at.
TEST_F(HomeListsPlay, EveryPanelShowsAtEachWindowShapeInBothLanguages) {
    for (auto [size, language] : {std::pair{"450x975", "en"}, {"768x1024", "es"}, {"540x960", "es"}}) {
        Start({}, size);
        ASSERT_TRUE(player->world->services().Get<Localization>()->SelectLocale(language));
        const std::string name = std::string(size) + "-" + language;
        for (int page = 0; page < 5; ++page) {
            built.pager->SelectPage(page, false);
            player->Wait(0.5);
            Shot(name + "-panel-" + std::to_string(page));
        }
        player->Tap("home/screens/main/top/pet/companion/button");
        player->Wait(1);
        Shot(name + "-pet-shop");
        EXPECT_THAT(player->Problems(), ::testing::IsEmpty()) << name;
    }
}

}  // namespace
}  // namespace zirra
