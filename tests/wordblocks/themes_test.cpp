/*
 * Runs ThemeManager in a small scene together with the save manager and objects that follow a
 * theme. An object names a theme item by id, and the manager supplies the active theme's colour or
 * prefab for it. The tests switch themes and look at the objects after a frame, then check locks,
 * refused indices and the block that is saved.
 */
#include "wordblocks/themes/theme_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/fixture.h"
#include "framework/save/save_manager.h"
#include "wordblocks/themes/theme_behaviour.h"

namespace zirra::wordblocks {
namespace {

struct Themes : FrameworkFixture {
    const std::string file = "/data/SaveFiles/wordblocks_themes.json";

    ThemeManager& Start() {
        Node& root = world->activeScene().AddRoot("managers");
        // Added before the ThemeManager, which has saved data to load.
        root.Add<SaveManager>();
        std::vector<Theme> themes(3);
        const Color colours[] = {Color::Hex(0x111111), Color::Hex(0x222222), Color::Hex(0x333333)};
        for (int i = 0; i < 3; ++i) {
            themes[size_t(i)].name = "theme " + std::to_string(i);
            themes[size_t(i)].isLocked = i == 2;
            themes[size_t(i)].coinsToUnlock = 100;
            // Items match the id list below by position: the first is the colour for face, the
            // second the prefab for decor. The lambda takes i by value, so each theme names its
            // own child.
            themes[size_t(i)].themeItems = {{colours[i], {}, {}},
                                            {{}, {}, [i](Node& n) { n.AddChild("made by " + std::to_string(i)); }}};
        }
        return root.Add<ThemeManager>(
            std::vector<ItemId>{{"face", ThemeItemType::Color}, {"decor", ThemeItemType::Prefab}}, std::move(themes));
    }
};

TEST_F(Themes, ThemedObjectsFollowTheActiveThemeAndADestroyedOneIsNoLongerTold) {
    ThemeManager& themes = Start();
    EXPECT_EQ(themes.ActiveThemeIndex, 0);  // a first run
    Node& canvas = world->activeScene().AddRoot("canvas");
    canvas.Add<Canvas>();
    Node& tinted = canvas.AddChild("tinted");
    Image& image = tinted.Add<Image>();
    tinted.Add<ThemeColorBehaviour>().id = "face";
    Node& decorated = canvas.AddChild("decorated");
    auto& prefab = decorated.Add<ThemePrefabBehaviour>();
    prefab.id = "decor";
    Node& doomed = canvas.AddChild("doomed");
    doomed.Add<Image>();
    doomed.Add<ThemeColorBehaviour>().id = "face";
    // The themed components were only just added; a frame runs before the first colour is checked.
    Frames(1);
    EXPECT_EQ(image.color(), Color::Hex(0x111111));
    // The doomed object follows the same colour as image. If it were still told of a change after
    // its destruction, the switches below would reach an object that is gone.
    world->Destroy(doomed);
    Frames(1);
    themes.SetActiveTheme(1);
    themes.SetActiveTheme(0);
    themes.SetActiveTheme(1);
    Frames(1);
    EXPECT_EQ(image.color(), Color::Hex(0x222222));
    // Switching twice leaves one object, the current theme's.
    ASSERT_TRUE(prefab.instance());
    // Theme 0 made a child at the start and each switch asks for another, so the previous one has
    // to go each time.
    EXPECT_EQ(decorated.childCount(), 1u);
    EXPECT_TRUE(prefab.instance()->Find("made by 1"));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(Themes, LocksLastUntilBoughtAndASavedIndexOutsideTheThemesMeansTheFirst) {
    // Written before Start, because the manager picks up its save when it is created. With three
    // themes the highest index is 2, so 7 falls back to 0.
    storage.Write(file, R"({"active_theme_index": 7, "unlocked_themes": ["theme 2"]})");
    ThemeManager& themes = Start();
    EXPECT_EQ(themes.ActiveThemeIndex, 0);
    EXPECT_FALSE(themes.IsThemeLocked(2));  // bought before
    EXPECT_FALSE(themes.IsThemeLocked(1));  // free
    ASSERT_EQ(Texts().size(), 1u);          // the bad index is reported
    themes.SetActiveTheme(5);               // refused
    EXPECT_EQ(themes.ActiveThemeIndex, 0);
    // Takes the messages logged up to here out of the way.
    Texts();
    // Without its entry theme 2 is locked again, so the unlock below starts from a locked theme.
    themes.unlockedThemes.clear();
    EXPECT_TRUE(themes.IsThemeLocked(2));
    themes.UnlockTheme(themes.themes[2]);
    themes.SetActiveTheme(2);
    const SaveMap saved = themes.Save();
    EXPECT_EQ(*saved.Find("active_theme_index")->get<int64_t>(), 2);
    // Unlocked themes are saved by name, the active one by index.
    EXPECT_EQ(*saved.Find("unlocked_themes")->get<SaveList>()->at(0).get<std::string>(), "theme 2");
}

}  // namespace
}  // namespace zirra::wordblocks
