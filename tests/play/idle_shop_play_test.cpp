// The idle game's shops and shell as a player meets them: the thirty days of the login calendar with the clock
// moved on a day at a time, a daily bundle with a legendary chest handed over item by item, and the data reset
// behind its question.

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/data/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "idle/battle/battle.h"
#include "idle/economy/large_value.h"
#include "player.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_shop.h"
#include "scenes/idle/idle_shop_shell.h"
#include "scenes/idle/idle_state.h"
#include "services/ads.h"

namespace zirra {
namespace {

using ::testing::IsEmpty;

const std::string kSkip = "idle/tutorial/card/skip/button";
const std::string kShopTab = "idle/nav/tab_4";
const std::string kBundleBuy = "idle/shop/pages/boosts/list/content/bundle/card/buy/button";
const std::string kSummonSingleBuy = "idle/shop/pages/items/list/content/summon_single/card/buy/button";
const std::string kBundleCollect = "idle/popups/bundle/card/body/collect/button";

std::string Day(int day) {
    // March 2027 has 31 days; April follows.
    return day <= 31 ? fmt::format("2027-03-{:02}T10:00:00", day) : fmt::format("2027-04-{:02}T10:00:00", day - 31);
}

// A player who opens the idle game on `now` and skips its tutorial, as one who knows the way; with `data`, over
// the data a previous run left there.
struct PastTheTutorial : Player {
    explicit PastTheTutorial(std::string now, std::filesystem::path data = {})
        : Player(InScene("idle", std::move(now)), std::move(data)) {
        Wait(0.3);
        Tap(kSkip);
    }
};

// Opens the team view on its tab `tab`: 0 heroes, 1 the leader, 2 talents, 3 artifacts.
void OpenTeamTab(Player& player, int tab) {
    player.Tap("idle/nav/tab_3");
    player.Tap("idle/team/tabs/tabs/tab_" + std::to_string(tab));
}

// Whether the button at `path` takes a press now.
bool Enabled(Player& player, const std::string& path) {
    for (Button* b : player.world->FindObjectsOfType<Button>())
        if (b->node().Path() == path) return b->IsInteractable();
    ADD_FAILURE() << path << " is no button";
    return false;
}

TEST(IdleShopPlay, ThirtyLoginDaysAreCollectedOneADayAndTheirPurchasesArePaidBack) {
    const auto data = FreshDataFolder("zirra-idle-calendar-");
    float expectedGems = 0, points = 0;
    for (int day = 1; day <= 30; ++day) {
        Player player(InScene("idle", Day(day)), data);
        player.Wait(0.3);
        if (day == 1) player.Tap(kSkip);
        IdleShop& shop = player.Object<IdleShop>();
        ASSERT_EQ(shop.calendar.currentDay, day);
        EXPECT_TRUE(player.Shows("idle/village/side/calendar/dot/disc")) << day;
        player.Tap("idle/village/side/calendar/button");
        // Only today's day takes a tap.
        EXPECT_FALSE(
            Enabled(player, "idle/popups/calendar/card/body/days/day_" + std::to_string(day % 30 + 1) + "/button"));
        const float pointsBefore = shop.fight()->enemies.TempPointsCount;
        player.Tap("idle/popups/calendar/card/body/days/day_" + std::to_string(day) + "/button");
        const idle::DayReward& reward = idle::RewardOfDay(day);
        if (reward.purchase == idle::DayPurchase::None) expectedGems += reward.gems;
        points += reward.points;
        EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, expectedGems) << day;
        EXPECT_EQ(shop.fight()->enemies.TempPointsCount - pointsBefore, reward.points) << day;
        EXPECT_TRUE(shop.calendar.collected[size_t(day - 1)]);
        // Only some buying days open the shop, on the tab of what they buy; the others stay on the calendar.
        constexpr std::array kBoostTabDays{2, 3, 6, 17};
        constexpr std::array kItemsTabDays{7, 8, 15, 16, 23, 24, 29, 30};
        const bool boostTab = std::ranges::count(kBoostTabDays, day) > 0;
        const bool itemsTab = std::ranges::count(kItemsTabDays, day) > 0;
        EXPECT_EQ(player.Shows(kBundleBuy), boostTab) << day;
        EXPECT_EQ(player.Shows(kSummonSingleBuy), itemsTab) << day;
        EXPECT_FALSE(player.Shows("idle/village/side/calendar/dot/disc"));
        player.Wait(0.2);
        EXPECT_THAT(player.Problems(), IsEmpty()) << day;
    }
    {
        // The day after day 30 begins the calendar again, cleared.
        Player player(InScene("idle", Day(31)), data);
        player.Wait(0.3);
        EXPECT_EQ(player.Object<IdleShop>().calendar.currentDay, 1);
        EXPECT_TRUE(idle::TodayOpen(player.Object<IdleShop>().calendar));
        // All 30 days' summons and artifacts were kept.
        const idle::Battle& b = *player.Object<IdleShop>().fight();
        EXPECT_TRUE(b.artifacts.ArtifactActiveCollection[0]);
        EXPECT_TRUE(b.artifacts.ArtifactActiveCollection[1]);
        int owned = 0;
        for (bool o : b.heroes.SubHeroActive) owned += o;
        EXPECT_GT(owned, 0);
    }
    std::filesystem::remove_all(data);
}

// Day 26's eight double-gold purchases are all granted and paid back at once; their pop-ups follow one by one,
// 0.15 s apart, each shown again after the player closed the one before.
TEST(IdleShopPlay, ADayOfRepeatedPurchasesGrantsThemAtOnceAndShowsEachPopUpInTurn) {
    PastTheTutorial player(Day(1));
    IdleShop& shop = player.Object<IdleShop>();
    const float gems = player.Object<IdleState>().wallet.GemWalletValue;
    shop.GiveDayReward(25);
    EXPECT_EQ(player.Object<IdleState>().boosts.DoubleGoldIncomeCountDownTimerValue,
              8 * shop.boostShop.DoubleGoldIncomeTimerCountdownReference);
    EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, gems);
    EXPECT_FALSE(shop.boostShop.popupShown);
    const double start = player.world->time().unscaledTime;
    std::vector<double> times;  // seconds from the grant to each pop-up
    while (player.world->time().unscaledTime - start < 2) {
        player.Wait(0.01);
        if (!shop.boostShop.popupShown) continue;
        times.push_back(player.world->time().unscaledTime - start);
        shop.CloseBoost();
    }
    ASSERT_EQ(times.size(), 8u);
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 0.15 * double(i + 1), 0.03) << i;
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// The earned-gold achievement counts every coin across a restart, those the village pays in the scene's very first
// frame included: the record read from the file is the start, not the whole.
TEST(IdleShopPlay, GoldEarnedAsTheSceneStartsCountsTowardItsAchievement) {
    const auto data = FreshDataFolder("zirra-idle-earned-");
    float counted = 0, gold = 0;
    {
        PastTheTutorial player(Day(1), data);
        player.Tap("idle/village/shop/list/rows/Market/buy");
        player.Tap("idle/village/shop/header/modes/tab_1");
        player.Tap("idle/village/shop/list/rows/Market/buy");  // it pays by itself from here on
        player.Wait(20);
        counted = player.Object<IdleState>().wallet.AchievementGoldWalletValue;
        gold = player.Object<IdleState>().wallet.GoldWalletValue;
        ASSERT_GT(counted, 0);
        player.driver->Quit();
    }
    Player player(InScene("idle", Day(1)), data);
    player.Wait(0.3);
    for (int i = 0; i < 3; ++i) {
        // Nothing is bought: every coin the wallet gains is earned.
        const IdleState& state = player.Object<IdleState>();
        EXPECT_NEAR(state.wallet.AchievementGoldWalletValue, counted + state.wallet.GoldWalletValue - gold, 0.01) << i;
        player.Wait(3);
    }
    std::filesystem::remove_all(data);
}

// The battle's and the team's track takes over from the village's with a fade; the one that fades out is paused,
// and picks up from its pause when its views show again.
TEST(IdleShopPlay, TabMusicPausesTheOutgoingTrackAndResumesIt) {
    // A device that only keeps count of its voices: the game's own is silent here.
    struct Voices : AudioDevice {
        std::set<int> playing;
        int next = 1, resumed = 0;
        bool audible() const override { return true; }
        int Play(const SoundClip&, float, bool) override { return *playing.insert(next++).first; }
        void Stop(int voice) override { playing.erase(voice); }
        void SetVolume(int, float) override {}
        void Pause(int) override {}
        void Resume(int voice) override { resumed += playing.contains(voice) ? 1 : 0; }
        bool IsPlaying(int voice) const override { return playing.contains(voice); }
        void StopAll() override { playing.clear(); }
    } voices;
    Player player(InScene("idle", Day(1)));
    player.world->services().Provide<AudioDevice>(&voices);
    player.Wait(0.3);
    player.Tap(kSkip);
    IdleShop& shop = player.Object<IdleShop>();
    AudioSource &village = *shop.tracks[0], &battle = *shop.tracks[1];
    ASSERT_TRUE(village.isPlaying());
    player.Tap("idle/nav/tab_2");
    player.Wait(1.2);
    EXPECT_TRUE(battle.isPlaying());
    EXPECT_TRUE(village.isPaused());
    player.Tap("idle/nav/tab_0");
    player.Wait(1.2);
    EXPECT_TRUE(village.isPlaying());
    EXPECT_TRUE(battle.isPaused());
    EXPECT_EQ(voices.resumed, 1);  // the village's own voice went on, not a new one
}

// Every hero a summon brings stands at the head of the roster, the last drawn first, whatever its number.
TEST(IdleShopPlay, ANewlySummonedHeroHeadsTheRoster) {
    PastTheTutorial player(Day(1));
    IdleShop& shop = player.Object<IdleShop>();
    player.Object<IdleState>().wallet.GemWalletValue = 5000;
    player.Wait(0.1);
    shop.BuySummon(idle::Summon::TenDraw);
    ASSERT_EQ(shop.summons.draws.size(), 10u);
    const int last = shop.summons.draws.back().hero;
    while (shop.summons.popupShown()) shop.CollectSummon();
    OpenTeamTab(player, 0);
    // The card nearest the top left of the roster's list, by the corner of what it shows.
    const std::regex card("idle/team/pages/heroes/roster/list/content/hero ([0-9]+)(/.*)?");
    std::map<int, std::pair<int, int>> corners;  // hero: top, left
    const nlohmann::json view = player.View();
    for (const auto& node : view["nodes"]) {
        std::smatch m;
        const std::string path = node["path"];
        if (!std::regex_match(path, m, card)) continue;
        const std::pair at{node["rect"][1].get<int>(), node["rect"][0].get<int>()};
        auto [it, added] = corners.emplace(std::stoi(m[1]) - 1, at);
        if (!added) it->second = {std::min(it->second.first, at.first), std::min(it->second.second, at.second)};
    }
    std::optional<std::pair<std::pair<int, int>, int>> first;
    for (const auto& [hero, at] : corners)
        if (!first || at < first->first) first = {at, hero};
    ASSERT_TRUE(first);
    EXPECT_EQ(first->second, last);
}

TEST(IdleShopPlay, ABundleWithALegendaryChestIsHandedOverItemByItemAndLocksForTheDay) {
    const auto data = FreshDataFolder("zirra-idle-bundle-");
    {
        PastTheTutorial player("2027-03-17T18:00:00", data);
        IdleShop& shop = player.Object<IdleShop>();
        player.Object<IdleState>().wallet.GemWalletValue = float(shop.bundle.price());
        player.Wait(1.2);  // the offers are rolled, then fixed
        player.Tap(kShopTab);
        player.Tap(kBundleBuy);
        EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, 0);
        ASSERT_EQ(shop.bundle.grants.size(), 13u);
        // The rare hero stands on its circle; the artifact that follows has none and is owned already.
        const std::string disc = "idle/popups/bundle/card/body/circle/disc";
        EXPECT_TRUE(player.Shows(disc));
        player.Tap(kBundleCollect);
        EXPECT_FALSE(player.Shows(disc));
        EXPECT_TRUE(shop.fight()->artifacts.ArtifactActiveCollection[size_t(shop.bundle.index[1])]);
        int presses = 1;
        while (player.Shows(kBundleCollect) && presses < 20) {
            player.Tap(kBundleCollect);
            ++presses;
        }
        EXPECT_EQ(presses, 11);  // the chest's eleven heroes over ten presses
        float cards = 0;
        for (float c : shop.fight()->heroes.SubHeroItemCount) cards += c;
        EXPECT_EQ(cards, 12);  // the rare hero and the chest's eleven
        player.Object<IdleState>().wallet.GemWalletValue = 1e5f;
        player.Wait(0.1);
        EXPECT_FALSE(Enabled(player, kBundleBuy));
        EXPECT_THAT(player.Problems(), IsEmpty());
    }
    {
        // Leaving during the hand-over loses nothing: all was granted at the purchase; and the lock holds.
        Player player(InScene("idle", "2027-03-17T22:00:00"), data);
        player.Wait(0.5);
        float cards = 0;
        for (float c : player.Object<IdleShop>().fight()->heroes.SubHeroItemCount) cards += c;
        EXPECT_EQ(cards, 12);
        EXPECT_FALSE(player.Object<IdleShop>().bundle.interactable);
    }
    std::filesystem::remove_all(data);
}

TEST(IdleShopPlay, TheResetAsksFirstThenStartsTheGameAgainFromNothing) {
    const auto data = FreshDataFolder("zirra-idle-reset-");
    PastTheTutorial player("2027-03-17T10:00:00", data);
    player.Tap("idle/village/shop/list/rows/Market/buy");
    player.Tap("idle/wallet/avatar/hit");
    EXPECT_TRUE(player.Shows("idle/popups/profile/card/body/id/text"));
    player.Tap("idle/popups/profile/card/body/reset/button");
    player.Tap("idle/popups/reset/card/body/no/button");  // kept
    EXPECT_EQ(player.Object<IdleState>().wallet.GoldWalletValue, 950);
    Preferences& store = *player.world->services().Get<Preferences>();
    store.SetString("DateReward", "03/17/2027 00:00:00");
    player.Tap("idle/popups/profile/card/body/reset/button");
    // The question says what else goes: the word games' calendar, trophies and chests live in the same store.
    EXPECT_THAT(player.Find("idle/popups/reset/card/body/line/text").value()["text"].get<std::string>(),
                ::testing::HasSubstr("calendar, trophies and chests"));
    player.Tap("idle/popups/reset/card/body/yes/button");
    EXPECT_FALSE(store.HasKey("DateReward"));
    player.Wait(0.5);
    EXPECT_EQ(player.Object<IdleState>().wallet.GoldWalletValue, 1000);
    EXPECT_EQ(player.Object<IdleState>().profile.PointsValue, 4);
    EXPECT_EQ(player.Object<IdleShop>().calendar.currentDay, 1);
    EXPECT_TRUE(player.Shows("idle/tutorial/card/hint_0/text"));  // the tutorial starts again
    EXPECT_FALSE(player.Object<IdleShop>().tutorial.missionStarted);
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace zirra

namespace zirra {
namespace {

const std::string kRows = "idle/village/shop/list/rows/";

TEST(IdleShopPlay, ANewPlayerFollowsTheTutorialByTapsAcrossARestart) {
    const auto data = FreshDataFolder("zirra-idle-tutorial-");
    {
        Player player(InScene("idle", "2027-03-17T10:00:00"), data);
        player.Wait(0.3);
        EXPECT_TRUE(player.Shows("idle/tutorial/card/hint_0/text"));
        EXPECT_FALSE(player.Shows(kShopTab));
        player.Tap(kRows + "Market/icon/hit");  // step 0: the first building's panel
        EXPECT_TRUE(player.Shows("idle/tutorial/card/hint_1/text"));
        player.Do("back");
        player.Tap(kRows + "Market/buy");
        player.Wait(2.2);
        player.Tap(kRows + "Market/cycle/collect");  // step 1: income; step 2: the panel is closed
        player.Wait(0.1);
        EXPECT_TRUE(player.Shows("idle/tutorial/card/hint_3/text"));
        player.Tap(kShopTab);  // step 3: the shop, and its 1000 gems to a purse with none
        EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, 1000);
        EXPECT_TRUE(player.Shows("idle/tutorial/card/hint_4/text"));
        EXPECT_EQ(player.Find("idle/wallet/amounts/gems/value/label").value()["text"], "1.00K");
        player.driver->Quit();
    }
    {
        // A restart resumes at the first unfinished step, on the shop's boost tab.
        Player player(InScene("idle", "2027-03-17T10:05:00"), data);
        player.Wait(0.3);
        EXPECT_TRUE(player.Shows("idle/tutorial/card/hint_4/text"));
        EXPECT_TRUE(player.Shows("idle/shop/pages/boosts/list"));
        EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, 1000);  // the gift came once
        // 45,000 gold with the shop open opens the items tab.
        player.Object<IdleState>().wallet.GoldWalletValue = 45000;
        player.Wait(0.1);
        EXPECT_TRUE(player.Shows("idle/tutorial/card/hint_5/text"));
        player.Tap("idle/shop/tabs/tabs/tab_1");  // step 5: the items tab, and 3500 gems
        EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, 4500);
        player.Tap("idle/shop/pages/items/list/content/summon_single/card/buy/button");
        player.Tap("idle/popups/summon/card/body/collect/button");
        player.Tap("idle/shop/pages/items/list/content/artifact_0/card/buy/button");
        player.Tap("idle/popups/artifact/card/body/collect/button");
        EXPECT_TRUE(player.Shows("idle/tutorial/card/hint_8/text"));  // steps 6 and 7 at once
        // The skip ends the watch: every navigation button shows, for good.
        player.Tap(kSkip);
        EXPECT_TRUE(player.Shows(kShopTab));
        EXPECT_TRUE(player.Shows("idle/nav/tab_1"));
        EXPECT_FALSE(player.Shows("idle/tutorial/card"));
        EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, 4500 - 150 - 2500);  // no gift for a skip
        EXPECT_THAT(player.Problems(), IsEmpty());
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace zirra

namespace zirra {
namespace {

TEST(IdleShopPlay, MutedMusicAndSoundsStayMutedAfterARestartAndSpanishIsChosenInTheSettings) {
    const auto data = FreshDataFolder("zirra-idle-settings-");
    {
        PastTheTutorial player("2027-03-17T10:00:00", data);
        player.Tap("idle/village/side/settings/button");
        player.Tap("idle/popups/settings/card/body/music/button");
        player.Tap("idle/popups/settings/card/body/sounds/button");
        EXPECT_EQ(player.Find("idle/popups/settings/card/body/music/button/face/label").value()["text"], "Music: off");
        player.Tap("idle/popups/settings/card/body/languages/es/button");
        EXPECT_EQ(player.Find("idle/popups/settings/card/body/sounds/button/face/label").value()["text"],
                  "Sonidos: no");
        // The labels built once follow the language too.
        EXPECT_EQ(player.Find("idle/popups/settings/card/body/tips/tip_0/text").value()["text"],
                  "Los edificios pagan solos. Compra más niveles para subir cada pago.");
        player.Tap("idle/popups/settings/card/body/languages/en/button");
        EXPECT_THAT(player.Problems(), IsEmpty());
    }
    Player player(InScene("idle", "2027-03-17T11:00:00"), data);
    player.Wait(0.5);
    IdleShop& shop = player.Object<IdleShop>();
    EXPECT_TRUE(shop.mute.isMuted);
    EXPECT_TRUE(shop.mute.isMutedSounds);
    for (auto& track : shop.tracks) {
        ASSERT_TRUE(track);
        EXPECT_TRUE(track->mute());
    }
    for (auto& sound : shop.sounds) {
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->mute());
    }
    // Both switches show red from the start while muted, and white once playing.
    auto face = [&](const char* which) {
        const std::string path = fmt::format("idle/popups/settings/card/body/{}/button/face", which);
        for (Image* image : player.world->FindObjectsOfType<Image>())
            if (image->node().Path() == path) return image->color();
        ADD_FAILURE() << path;
        return Color{};
    };
    player.Tap("idle/village/side/settings/button");
    for (const char* which : {"music", "sounds"}) {
        const Color c = face(which);
        EXPECT_TRUE(c.r == 1 && c.g == 0 && c.b == 0) << which;
    }
    // The switch turns them on again, and that holds too.
    player.Tap("idle/popups/settings/card/body/sounds/button");
    const Color white = face("sounds");
    EXPECT_TRUE(white.r == 1 && white.g == 1 && white.b == 1);
    for (auto& sound : shop.sounds) EXPECT_FALSE(sound->mute());
    EXPECT_EQ(player.world->services().Get<Preferences>()->GetInt("IsMutedSounds"), 0);
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace zirra

namespace zirra {
namespace {

TEST(IdleShopPlay, APrestigeFromTheProfileShowsThePointsItReallyGrants) {
    PastTheTutorial player("2027-03-17T10:00:00");
    player.Tap("idle/wallet/avatar/hit");
    EXPECT_FALSE(Enabled(player, "idle/popups/profile/card/body/prestige/button"));
    player.Object<IdleShop>().fight()->enemies.TempPointsCount = 3;
    player.Wait(0.1);
    const float before = player.Object<IdleState>().profile.PointsValue;
    player.Tap("idle/popups/profile/card/body/prestige/button");
    const float granted = player.Object<IdleState>().profile.PointsValue - before;
    EXPECT_GT(granted, 0);
    EXPECT_EQ(player.Find("idle/popups/prestige/card/body/points/text").value()["text"],
              fmt::format("POINTS: {}", granted));
    EXPECT_EQ(player.Object<IdleState>().wallet.GoldWalletValue, 100);  // the village's prestige keeps a tenth
    player.Tap("idle/popups/prestige/card/body/collect/button");
    EXPECT_FALSE(Enabled(player, "idle/popups/profile/card/body/prestige/button"));
    EXPECT_EQ(
        player.Object<IdleShop>()
            .achievements.record.CurrentAchievementPointsValueCollection[size_t(idle::AchievementSlot::FirstPrestige)],
        1);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

}  // namespace
}  // namespace zirra

namespace zirra {
namespace {

TEST(IdleShopPlay, WithNoVideoToShowTheWatchIsKept) {
    PastTheTutorial player("2027-03-17T10:00:00");
    player.world->services().Get<Ads>()->SetMode(Ads::Mode::OutOfVideos);
    player.Tap(kShopTab);
    player.Do("drag 270 800 270 200");
    player.Wait(0.5);
    const float gems = player.Object<IdleState>().wallet.GemWalletValue;
    player.Tap("idle/shop/pages/boosts/list/content/video/card/buy/button");
    player.Wait(10);
    EXPECT_EQ(player.Object<IdleShop>().gift.WatchAdsCount, 5);
    EXPECT_EQ(player.world->services().Get<Preferences>()->GetInt("WatchAdsCount"), 5);
    EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, gems);
    EXPECT_EQ(player.Find("idle/shop/pages/boosts/list/content/video/card/line/text").value()["text"],
              "WATCH ADS\n5 Left");
}

TEST(IdleShopPlay, WithTheAdServiceSwitchedOffTheWatchButtonShowsNoVideoAndSpendsNothing) {
    PastTheTutorial player("2027-03-17T10:00:00");
    player.Object<IdleShop>().gift.ActivateAds = false;
    player.Tap(kShopTab);
    player.Do("drag 270 800 270 200");
    player.Wait(0.5);
    player.Tap("idle/shop/pages/boosts/list/content/video/card/buy/button");
    EXPECT_FALSE(player.world->services().Get<Ads>()->playing());
    EXPECT_EQ(player.Object<IdleShop>().gift.WatchAdsCount, 5);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(IdleShopPlay, ABoughtTimeTravelShowsItsGoldUntilCollected) {
    PastTheTutorial player("2027-03-17T10:00:00");
    player.Object<IdleState>().wallet.GemWalletValue = 500;
    player.Tap(kShopTab);
    player.Do("drag 270 800 270 400");
    player.Wait(0.5);
    const float gold = player.Object<IdleState>().wallet.GoldWalletValue;
    player.Tap("idle/shop/pages/boosts/list/content/boost_3/card/buy/button");
    EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, 0);
    const std::string line = player.Find("idle/popups/boost/card/body/name/text").value()["text"];
    EXPECT_EQ(line, "Time travel Coins: " +
                        *idle::FormatLargeValue(player.Object<IdleState>().wallet.GoldWalletValue - gold));
    player.Tap("idle/popups/boost/card/body/collect/button");
    EXPECT_FALSE(player.Shows("idle/popups/boost/card/body/name/text"));
    EXPECT_FALSE(Enabled(player, "idle/shop/pages/boosts/list/content/boost_3/card/buy/button"));
    // The inbox's boosts open the same pop-up over the inbox, and closing it leaves the inbox open.
    player.Tap("idle/nav/tab_0");
    player.Tap("idle/village/side/inbox/button");
    player.Tap("idle/popups/inbox/card/body/collect_all/button");
    player.Tap("idle/popups/boost/card/body/collect/button");
    EXPECT_FALSE(player.Shows("idle/popups/boost/card/body/name/text"));
    EXPECT_TRUE(player.Shows("idle/popups/inbox/card/body/reward_0/line/text"));
    EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, 1000);  // each boost paid by its own gift
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(IdleShopPlay, AWatchedVideoPaysFiveGemsAndSpendsOneWatch) {
    PastTheTutorial player("2027-03-17T10:00:00");
    player.Tap(kShopTab);
    player.Do("drag 270 800 270 200");
    player.Wait(0.5);
    const std::string watch = "idle/shop/pages/boosts/list/content/video/card/buy/button";
    const float gems = player.Object<IdleState>().wallet.GemWalletValue;
    // The scene started the ad service and asked it for a video once it answered.
    auto asked = [&] {
        int count = 0;
        for (const LogEntry& e : player.log.Take(LogLevel::Info)) {
            EXPECT_EQ(e.level, LogLevel::Info) << e.text;
            count += e.text.starts_with("Rewarded video") ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(asked(), 1);
    player.Tap(watch);
    EXPECT_EQ(player.Object<IdleShop>().gift.WatchAdsCount, 4);
    // It asks again 0.8 s after the watch, so that the next video is readied.
    player.Wait(0.7);
    EXPECT_EQ(asked(), 0);
    player.Wait(0.2);
    EXPECT_EQ(asked(), 1);
    player.Wait(40);  // the video plays to its end
    EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, gems + 5);
    EXPECT_EQ(player.Find("idle/shop/pages/boosts/list/content/video/card/line/text").value()["text"],
              "WATCH ADS\n4 Left");
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// A copy of the data folder taken between two frames is what a process killed there would leave behind.
std::filesystem::path KilledCopy(const std::filesystem::path& data, const char* name) {
    const auto copy = FreshDataFolder(name);
    std::filesystem::copy(data, copy, std::filesystem::copy_options::recursive);
    return copy;
}

// Every mark of something collected is stored together with what it granted: a kill right after the collect and
// a start from what it left hold the gems, and the mark keeps the collect from paying again.
TEST(IdleShopPlay, AKillRightAfterACollectKeepsWhatItGrantedAndPaysItOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> taps;
        std::function<bool(IdleShop&)> marked;
        float gemsFirst = 0;  // what the wallet holds before the taps
    };
    const Case cases[] = {
        {"calendar",
         {"idle/village/side/calendar/button", "idle/popups/calendar/card/body/days/day_1/button"},
         [](IdleShop& shop) { return !idle::TodayOpen(shop.calendar); }},
        {"inbox",
         {"idle/village/side/inbox/button", "idle/popups/inbox/card/body/reward_0/collect/button"},
         [](IdleShop& shop) { return shop.inbox.collected[0]; }},
        // The bundle's lock is its mark; what it handed over must be kept with it, and the gems it took.
        {"bundle",
         {kShopTab, kBundleBuy},
         [](IdleShop& shop) {
             const idle::Battle& b = *shop.fight();
             return !shop.bundle.interactable && std::ranges::count(b.heroes.SubHeroActive, true) >= 2;
         },
         5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = FreshDataFolder("zirra-idle-kill-");
        std::filesystem::path killed;
        float gems = 0;
        {
            PastTheTutorial player("2027-03-17T10:00:00", data);
            player.Wait(11);  // past the autosave, so that what comes next is all that is new
            if (c.gemsFirst > 0) {
                player.Object<IdleState>().wallet.GemWalletValue = c.gemsFirst;
                player.Object<IdleState>().SaveAll();
                player.Wait(0.1);
            }
            const float before = player.Object<IdleState>().wallet.GemWalletValue;
            for (const std::string& tap : c.taps) player.Tap(tap);
            gems = player.Object<IdleState>().wallet.GemWalletValue;
            ASSERT_NE(gems, before);
            killed = KilledCopy(data, "zirra-idle-killed-");
        }
        {
            Player player(InScene("idle", "2027-03-17T10:05:00"), killed);
            player.Wait(0.5);
            EXPECT_TRUE(c.marked(player.Object<IdleShop>()));
            EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, gems);
            EXPECT_THAT(player.Problems(), IsEmpty());
        }
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(killed);
    }
}

}  // namespace
}  // namespace zirra

namespace zirra {
namespace {

// The bytes of the achievement file under `data`.
std::string AchievementFile(const std::filesystem::path& data) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("_JSONAchievementCompleteCollection") != std::string::npos) return text;
    }
    return {};
}

TEST(IdleShopPlay, AchievementRowsWriteEveryDigitOfTheirProgressAndReward) {
    PastTheTutorial player("2027-03-17T10:00:00");
    IdleShop& shop = player.Object<IdleShop>();
    auto& record = shop.achievements.record;
    const size_t heroes = size_t(idle::AchievementSlot::CollectedHeroes);
    record.CurrentAchievementPointsValueCollection[heroes] = 1500;
    record.MaxAchievementPointsValueCollection[heroes] = 2000;
    record.AchievementGemPointsCollection[heroes] = 1250;
    shop.Changed();
    player.Tap("idle/village/side/achievements/button");
    player.Do("drag 270 700 270 350");
    player.Wait(0.5);
    const std::string row =
        "idle/popups/achievements/card/body/progress/list/content/slot_" + std::to_string(heroes) + "/";
    EXPECT_EQ(player.Find(row + "progress/text").value()["text"], "1500 / 2000");
    EXPECT_EQ(player.Find(row + "reward/text").value()["text"], "💎 1250");
}

TEST(IdleShopPlay, AchievementProgressAndCollectsSurviveARestart) {
    const auto data = FreshDataFolder("zirra-idle-achievements-");
    const size_t heroes = size_t(idle::AchievementSlot::CollectedHeroes);
    {
        PastTheTutorial player("2027-03-17T10:00:00", data);
        player.Object<IdleState>().wallet.GemWalletValue = 1350;
        player.Tap(kShopTab);
        player.Tap("idle/shop/tabs/tabs/tab_1");
        player.Tap("idle/shop/pages/items/list/content/summon_ten/card/buy/button");
        player.Wait(0.05);
        // The report is in the achievement file at once, long before the autosave.
        EXPECT_THAT(AchievementFile(data), ::testing::HasSubstr("_JSONCurrentAchievementPointsValueCollection"));
        EXPECT_EQ(nlohmann::json::parse(AchievementFile(data))["_JSONCurrentAchievementPointsValueCollection"][heroes],
                  10);
        player.Do("back");
        player.Tap("idle/nav/tab_0");
        player.Tap("idle/village/side/achievements/button");
        player.Do("drag 270 700 270 350");
        player.Wait(0.5);
        const std::string row = "idle/popups/achievements/card/body/progress/list/content/slot_13/";
        EXPECT_EQ(player.Find(row + "progress/text").value()["text"], "10 / 5");
        player.Tap(row + "collect/button");
        EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, 100);
        EXPECT_THAT(player.Problems(), IsEmpty());
    }
    Player player(InScene("idle", "2027-03-17T10:30:00"), data);
    player.Wait(0.3);
    const auto& record = player.Object<IdleShop>().achievements.record;
    EXPECT_EQ(record.CurrentAchievementPointsValueCollection[heroes], 10);
    EXPECT_EQ(record.MaxAchievementPointsValueCollection[heroes], 15);
    EXPECT_EQ(player.Object<IdleState>().wallet.GemWalletValue, 100);
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace zirra

namespace zirra {
namespace {

TEST(IdleShopPlay, AnArtifactEvolvedOnTheTeamViewCountsTowardItsAchievement) {
    PastTheTutorial player("2027-03-17T10:00:00");
    IdleShop& shop = player.Object<IdleShop>();
    idle::Battle& b = *shop.fight();
    b.artifacts.ArtifactActiveCollection[5] = true;
    b.artifacts.ArtifactEvolveCountCollection[5] = 30;
    shop.battle->Changed();
    OpenTeamTab(player, 3);
    player.Tap("idle/team/pages/artifacts/grid/artifact 6");
    for (int i = 0; i < 2; ++i) player.Tap("idle/team/pages/artifacts/detail/evolve/button");
    const auto& progress = shop.achievements.record.CurrentAchievementPointsValueCollection;
    EXPECT_EQ(progress[size_t(idle::AchievementSlot::Artifact)], 2);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(IdleShopPlay, TipsWrapRoundTodayPulsesAndTheTalentZoomStopsAtItsBounds) {
    PastTheTutorial player("2027-03-17T10:00:00");
    player.Tap("idle/village/side/settings/button");
    const std::string tips = "idle/popups/settings/card/body/tips/";
    EXPECT_TRUE(player.Shows(tips + "tip_0/text"));
    player.Tap(tips + "previous/button");
    EXPECT_TRUE(player.Shows(tips + "tip_3/text"));
    EXPECT_FALSE(player.Shows(tips + "tip_0/text"));
    player.Tap(tips + "next/button");
    EXPECT_TRUE(player.Shows(tips + "tip_0/text"));
    player.Do("back");

    player.Tap("idle/village/side/calendar/button");
    const std::string days = "idle/popups/calendar/card/body/days/";
    EXPECT_TRUE(player.Shows(days + "day_1/outline/ring"));
    EXPECT_FALSE(player.Shows(days + "day_2/outline/ring"));
    player.Tap(days + "day_1/button");
    EXPECT_FALSE(player.Shows(days + "day_1/outline/ring"));
    player.Do("back");

    OpenTeamTab(player, 2);
    const std::string card = "idle/team/pages/talents/tree card/";
    Node* tree = player.world->FindObjectOfType<Talent_Size_Change>()->targetObject.get();
    ASSERT_TRUE(tree);
    for (int i = 0; i < 5; ++i) player.Tap(card + "zoom in/button");
    EXPECT_EQ(tree->scale().x, 2);
    for (int i = 0; i < 8; ++i) player.Tap(card + "zoom out/button");
    EXPECT_EQ(tree->scale().y, 0.5f);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(IdleShopPlay, ASpentOfflineBudgetIsSwitchedOffFromItsRowOrByTheNextCheck) {
    PastTheTutorial player(Day(17));
    player.Tap(kShopTab);
    IdleState& state = player.Object<IdleState>();
    const std::string row = "idle/shop/pages/boosts/list/content/boost_2/card/";
    auto spend = [&] {
        state.boosts.ActivateOfflineEarningsCondition = true;
        state.village.TotalOfflineEarningHoursValue = -5;  // every owned building still earned on the last check
        player.Object<IdleShop>().Changed();
        player.Wait(0.1);
    };
    EXPECT_FALSE(player.Shows(row + "off/button"));
    EXPECT_TRUE(player.Shows(row + "line/text"));

    spend();
    player.Tap(row + "off/button");
    player.Wait(0.1);
    EXPECT_FALSE(state.boosts.ActivateOfflineEarningsCondition);
    EXPECT_EQ(state.village.TotalOfflineEarningHoursValue, 0);
    EXPECT_FALSE(player.Shows(row + "off/button"));

    // The offline check that ends the boost redraws the boost shop itself.
    spend();
    ASSERT_TRUE(player.Shows(row + "off/button"));
    state.CheckOfflineEarnings();
    player.Wait(0.1);
    EXPECT_FALSE(state.boosts.ActivateOfflineEarningsCondition);
    EXPECT_FALSE(player.Shows(row + "off/button"));
    EXPECT_TRUE(player.Shows(row + "line/text"));
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// The talents' and artifacts' descriptions and the team's tabs speak Spanish once it is chosen.
TEST(IdleShopPlay, TalentAndArtifactDescriptionsFollowTheLanguage) {
    PastTheTutorial player("2027-03-17T10:00:00");
    player.Tap("idle/village/side/settings/button");
    player.Tap("idle/popups/settings/card/body/languages/es/button");
    player.Do("back");
    player.Object<IdleShop>().fight()->artifacts.ArtifactActiveCollection[3] = true;
    OpenTeamTab(player, 2);
    EXPECT_EQ(player.Find("idle/team/tabs/tabs/tab_2/label").value()["text"], "Talentos");
    EXPECT_EQ(player.Find("idle/team/pages/talents/tree card/page/text/text").value()["text"],
              "Devuelve todos los puntos de talento gastados y empieza el árbol de nuevo. Puntos que tienes: 4");
    player.Tap("idle/team/tabs/tabs/tab_3");
    player.Tap("idle/team/pages/artifacts/grid/artifact 4");
    const std::string seeds = player.Find("idle/team/pages/artifacts/detail/text/text").value()["text"];
    EXPECT_THAT(seeds, ::testing::StartsWith("Cada pago del pueblo gana todo el ingreso"));
    EXPECT_THAT(seeds, ::testing::HasSubstr("BOTÍN DEL JEFE:"));
    EXPECT_THAT(player.Problems(), IsEmpty());
}

}  // namespace
}  // namespace zirra
