/*
 * Checks the screen, audio and paging rules of the settings, the profile and prestige pop-ups, and
 * the links to the store pages. The pure functions get numbers small enough to work out by hand,
 * and the music fade is stepped with explicit times instead of a clock. The prestige cases run on
 * the shop fixture's battle, because accepting one changes points, enemies and the main hero
 * together.
 */
#include "idle/shop/settings.h"

#include <gtest/gtest.h>

#include "idle/shop/profile.h"
#include "shop_fixture.h"

namespace zirra::idle {
namespace {

TEST(Letterbox, PillarsForWideAndBarsForNarrowWindows) {
    // The window's aspect of 0.5625 exceeds the wanted 0.4615, so the width shrinks to 0.4615 /
    // 0.5625 = 0.8205 and half of the rest, 0.0897, goes to each side.
    const Viewport wide = Letterbox(9.f / 16, 6.f / 13);
    EXPECT_NEAR(wide.width, 0.8205f, 1e-4f);
    EXPECT_NEAR(wide.x, 0.0897f, 1e-4f);
    const Viewport narrow = Letterbox(9.f / 21, 6.f / 13);
    EXPECT_NEAR(narrow.height, 0.9286f, 1e-4f);
    EXPECT_NEAR(narrow.y, 0.0357f, 1e-4f);
}

TEST(FitToScreen, ASpriteFillsTheCamerasViewOfTheWindow) {
    // Half-height 5 on a 540 x 960 window shows 5.625 x 10 world units.
    const Scale2 s = FitToScreen(5, 540, 960, 2.8125f, 5);
    EXPECT_FLOAT_EQ(s.x, 2);
    EXPECT_FLOAT_EQ(s.y, 2);
}

TEST(MusicFade, CrossFadesByTabAndStartsNoSecondFadeWhileOneRuns) {
    MusicFade f;
    StepMusic(f, true, 0);  // the battle tab shows: the fade begins
    EXPECT_TRUE(f.isFading);
    // A whole fade takes 1: this 0.5 leaves both tracks at half volume, and the two steps of 0.25
    // below complete it.
    StepMusic(f, true, 0.5f);
    EXPECT_FLOAT_EQ(f.volume[0], 0.5f);
    EXPECT_FLOAT_EQ(f.volume[1], 0.5f);
    StepMusic(f, false, 0.25f);  // back to the village mid-fade: the fade runs on
    EXPECT_EQ(f.playing, 1);
    StepMusic(f, false, 0.25f);
    EXPECT_FALSE(f.isFading);
    EXPECT_EQ(f.volume[1], 1);
    // The fade back to track 0 starts only on a step taken after the first one has ended, even if
    // no time passes in it.
    StepMusic(f, false, 0);
    EXPECT_EQ(f.playing, 0);
}

TEST(Settings, MuteSurvivesTheStoreAndPagesAndZoomStayInBounds) {
    const auto file = FreshPrefsFile();
    {
        // The inner scope ends this store before the second one opens, so the flags read below
        // have to come from the file.
        Preferences prefs(file);
        SaveMuteState({true, true}, prefs);
    }
    Preferences prefs(file);
    const MuteState m = LoadMuteState(prefs);
    EXPECT_TRUE(m.isMuted);
    EXPECT_TRUE(m.isMutedSounds);
    std::filesystem::remove(file);
    EXPECT_EQ(PreviousPage(0, 3), 2);
    EXPECT_EQ(NextPage(2, 3), 0);
    EXPECT_FLOAT_EQ(ZoomUp(1.9f), 2);
    EXPECT_FLOAT_EQ(ZoomDown(0.6f), 0.5f);
}

TEST(Profile, ANewIdAndNameAndThePrestigeButtonRule) {
    Random random(3);
    std::string name, guid;
    ProfileFirstCheck(name, guid, random);
    EXPECT_EQ(name, "NO NAME");
    ASSERT_EQ(guid.size(), 5 + 36u);
    EXPECT_EQ(guid.substr(0, 5), "UID: ");
    // The prefix takes 5 characters and the first group 8, which puts a dash at 13; each group of
    // 4 then moves the next dash on by 5.
    for (size_t dash : {13u, 18u, 23u, 28u}) EXPECT_EQ(guid[dash], '-');
    const std::string kept = guid;
    ProfileFirstCheck(name, guid, random);
    EXPECT_EQ(guid, kept);

    bool enabled = true;
    float points = 0.5f;
    // Both arguments are updated in place: half a point keeps the button enabled, while -1
    // disables it and becomes 0.
    PrestigeCheckAcceptButton(points, enabled);
    EXPECT_TRUE(enabled);
    points = -1;
    PrestigeCheckAcceptButton(points, enabled);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(points, 0);
}

struct PrestigeTest : ShopFixture, ::testing::Test {};

TEST_F(PrestigeTest, ThePopupShowsThePointsReallyGranted) {
    battle.enemies.TempPointsCount = 3;
    const float before = points;
    const float granted = PrestigeAccept(battle, {});
    EXPECT_EQ(granted, points - before);
    EXPECT_GT(granted, 0);
    EXPECT_EQ(battle.enemies.TempPointsCount, 0);
}

TEST_F(PrestigeTest, AcceptingAlsoPutsTheMainHeroBack) {
    battle.enemies.TempPointsCount = 1;
    battle.mainHero.MainHeroLevel = 7;
    battle.mainHero.AttackSpeedValue = 3.5f;
    battle.mainHero.DPSBasePurchaseCostValue = battle.mainHero.DPSBasePurchaseCostValueReset * 9;
    PrestigeAccept(battle, {});
    EXPECT_EQ(battle.mainHero.MainHeroLevel, 1);
    EXPECT_EQ(battle.mainHero.AttackSpeedValue, 2);
    EXPECT_EQ(battle.mainHero.DPSBasePurchaseCostValue, battle.mainHero.DPSBasePurchaseCostValueReset);
}

TEST(StoreLinks, TheIdGoesEncodedIntoTheQueryOfBothPages) {
    struct Row {
        const char *id, *app, *web, *wantApp, *wantWeb;
    };
    // A base that already has a query is extended with `&id=`, and the web base may end in a slash
    // or not. An empty id or an empty base gives an empty link.
    const Row rows[] = {
        {"com.zirra.words", "store://details", "https://store.example/", "store://details?id=com.zirra.words",
         "https://store.example/store/apps/details?id=com.zirra.words"},
        // Nothing in the id can add a parameter, leave the query or reach another page.
        {"a&b=c #/../x?", "store://details?from=game", "https://store.example",
         "store://details?from=game&id=a%26b%3Dc%20%23%2F..%2Fx%3F",
         "https://store.example/store/apps/details?id=a%26b%3Dc%20%23%2F..%2Fx%3F"},
        {"", "store://details", "https://store.example", "", ""},
        {"com.zirra.words", "", "", "", ""},
    };
    for (const Row& r : rows) {
        const StoreLinks links = StoreLinksFor(r.id, r.app, r.web);
        EXPECT_EQ(links.app, r.wantApp) << r.id;
        EXPECT_EQ(links.web, r.wantWeb) << r.id;
    }
}

}  // namespace
}  // namespace zirra::idle
