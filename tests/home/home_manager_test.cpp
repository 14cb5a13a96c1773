/*
 * Plays the reward popup and the home controller against real managers: coins, saves, popups,
 * preferences and the game hub. A reward travels as an index in the hub, which the popup takes up
 * when shown, pays out through the currency manager and sets back to 0. The daily challenge goes
 * from the selected date through HomeManager to a day state in the preferences, with a video in
 * between for earlier days. Tests step time with Run, because videos and closing popups need it to
 * finish.
 */
#include "home/home_manager.h"

#include "app/fixture.h"
#include "app/game_manager.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_manager.h"
#include "framework/save/memory_save_storage.h"
#include "framework/save/save_manager.h"
#include "framework/ui/popup_manager.h"
#include "home/home_rules.h"
#include "home/reward_granted_popup.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::home {
namespace {

using namespace std::chrono;

constexpr Date kToday{year{2027}, March, day{17}};  // the fixture's clock

// The home controller and the reward popup in a scene with the hub, coins and popups, and a calendar that is a
// plain selection.
struct Home : AppFixture {
    MemorySaveStorage storage;
    HomeManager* home = nullptr;
    RewardGrantedPopup* popup = nullptr;
    Node* video = nullptr;
    Node* claimed = nullptr;
    std::vector<Date> selection;
    Ref<Text> caption;

    Home() {
        world->services().Provide<SaveStorage>(&storage);
        world->RegisterScene("home", [this](Scene& scene) {
            Node& managers = scene.AddRoot("managers");
            managers.Add<SaveManager>();
            // Coins start at 100, so the totals in the tests are 100 plus what was paid.
            managers.Add<CurrencyManager>(std::vector<CurrencyInfo>{{"coins", 100, {}}, {"keys", 0, {}}});
            auto& popups = managers.Add<PopupManager>();
            managers.AddChild("wordsearch").Add<wordsearch::WordSearchGameManager>();
            Node& canvas = scene.AddRoot("canvas");
            Node& popupNode = canvas.AddChild("reward");
            popup = &popupNode.Add<RewardGrantedPopup>();
            video = &popupNode.AddChild("video");
            claimed = &popupNode.AddChild("claim");
            popup->ButtonClaim_Ads = video;
            popup->ButtonClaim = claimed;
            popup->textAmountOfCoins = popupNode.AddChild("coins").Add<Text>();
            popups.popupInfos.push_back({kRewardGrantedPopup, popup});
            Node& homeNode = canvas.AddChild("home");
            // The node stays inactive until its fields are set, so that HomeManager does not wake
            // up half wired.
            homeNode.SetActive(false);
            home = &homeNode.Add<HomeManager>();
            // Two functions over a plain vector replace the calendar. Changing the vector notifies
            // nobody, which is why tests call ShowAllSelectedDates_SelectionChanged themselves.
            home->DatePicker.selection = [this] { return selection; };
            home->DatePicker.selectOne = [this](Date d) { selection = {d}; };
            home->textPlayDailyChallenge = homeNode.AddChild("play").Add<Text>();
            home->imageAdsPlayDailyChallenge = &homeNode.AddChild("video mark");
            home->text_GameModeInfo = homeNode.AddChild("caption").Add<Text>();
            homeNode.SetActive(true);
        });
        world->LoadScene("home");
        Run(0.2);
    }
    // The world goes first: its managers save into the storage on their way out.
    ~Home() override { world.reset(); }
    GameManager& hub() { return *GameManager::Instance(); }
    int Coins() { return CurrencyManager::Instance()->GetAmount("coins"); }
    void Open(int index) {
        // The index has to be in the hub before Show, since the popup decides by it what it pays.
        hub().indexReward_Granted = index;
        PopupManager::Instance()->Show(kRewardGrantedPopup);
        Run(0.5);
    }
};

TEST_F(Home, AChestPaysOnceAndTakesItsTenPoints) {
    preferences.SetInt("progress_Chest_Journey", 14);
    Open(6);
    popup->Click_Claim_Coins();
    // The second press comes before any time has passed, while the popup is still closing; it must
    // find the reward already spent. The chest pays 50, and its progress drops by ten, 14 to 4,
    // rather than to zero.
    popup->Click_Claim_Coins();
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(preferences.GetInt("progress_Chest_Journey"), 4);
    EXPECT_EQ(hub().indexReward_Granted, 0);
    Run(2);
    EXPECT_EQ(popup->state(), Popup::State::Hidden);
    // Shown again without a new index, it pays nothing.
    Open(0);
    popup->Click_Claim_Coins();
    EXPECT_EQ(Coins(), 150);
}

TEST_F(Home, PressingTheVideoButtonWithNoVideoLeavesThePlainClaimWorking) {
    ads.SetMode(Ads::Mode::OutOfVideos);
    Open(9);
    EXPECT_FALSE(video->activeSelf());
    // The button is hidden, so its handler is called directly. A press that gets no video must not
    // use up the claim: the plain one still pays 100.
    popup->Click_Claim_Coins_Ads();
    popup->Click_Claim_Coins();
    EXPECT_EQ(Coins(), 200);
}

TEST_F(Home, DaySevenDoublesAfterAVideoAndPaysNoMore) {
    Open(8);
    EXPECT_EQ(popup->textAmountOfCoins->text(), "2x 100");
    popup->Click_Claim_Coins_Ads();
    Run(Ads::kVideoSeconds + 1);
    // The label's two hundreds are the plain amount of 200; the video doubles it to 400, on top of
    // the 100 at the start.
    EXPECT_EQ(Coins(), 500);
    popup->Click_Claim_Coins();
    EXPECT_EQ(Coins(), 500);
}

TEST_F(Home, ADaySevenRewardClosedWithoutAClaimStillPaysItsPlainAmount) {
    for (int index : {7, 8}) {
        const int before = Coins();
        Open(index);
        // Read before Hide, as closing the popup is what pays here and clears the reward.
        const int amount = popup->amountOfCoins;
        ASSERT_GT(amount, 0);
        popup->Hide(true);
        Run(2);
        EXPECT_EQ(Coins(), before + amount) << index;
        EXPECT_EQ(hub().indexReward_Granted, 0);
    }
}

TEST_F(Home, AGiftBoxIsTakenOnceAndArmsTheRatePromptAtItsLevel) {
    hub().levelReward_Granted = 54;
    // The key holds the level padded to five digits and the box number: index 4 is box 1 and pays
    // 25, index 5 is box 2 and pays 50. A value of 0 means the box is there and not yet taken, 1
    // that it is taken.
    preferences.SetInt("JourneyLevel_00054_Reward_1", 0);
    Open(4);
    popup->Click_Claim_Coins();
    EXPECT_EQ(preferences.GetInt("JourneyLevel_00054_Reward_1"), 1);
    EXPECT_TRUE(popup->switchForRate);
    EXPECT_EQ(Coins(), 125);
    // A box without its key still pays, and makes no key.
    hub().levelReward_Granted = 7;
    // Gives the first popup time to close completely before it is shown again.
    Run(2);
    Open(5);
    popup->Click_Claim_Coins();
    EXPECT_EQ(Coins(), 175);
    EXPECT_FALSE(preferences.HasKey("JourneyLevel_00007_Reward_2"));
}

TEST_F(Home, PanelsSetTheModeAndOnlyTheChallengeKeepsTheCalendarMonth) {
    int centred = 1;
    home->lists.centredPanel = [&] { return centred; };
    hub().go_date_DailyChallenge = kToday;
    home->SetBottomPanelCentered();
    EXPECT_EQ(hub().game_mode, 1);
    EXPECT_EQ(hub().go_date_DailyChallenge, kToday);
    centred = 3;
    home->SetBottomPanelCentered();
    EXPECT_EQ(hub().game_mode, 3);
    // Leaving the challenge panel forgets the date, while centring panel 1 above kept it.
    EXPECT_EQ(hub().go_date_DailyChallenge, kEmptyDate);
}

TEST_F(Home, TodayIsFreeAnEarlierDayNeedsAVideo) {
    const Date yesterday{sys_days(kToday) - days{1}};
    selection = {yesterday};
    home->ShowAllSelectedDates_SelectionChanged();
    EXPECT_TRUE(home->imageAdsPlayDailyChallenge->activeSelf());
    // Selecting an earlier day only offers the video; nothing is stored until that video has run
    // to its end.
    EXPECT_FALSE(preferences.HasKey(DayStateKey(yesterday)));
    EXPECT_EQ(hub().date_DailyChallenge, yesterday);
    EXPECT_EQ(home->textPlayDailyChallenge->text(), "PLAY\nMarch 16");

    // After a completed video the day is open, and a won day keeps its state.
    home->Click_DailyChallenge();
    Run(Ads::kVideoSeconds + 1);
    EXPECT_EQ(preferences.GetInt(DayStateKey(yesterday)), kOpenedByVideo);
    EXPECT_EQ(home->text_GameModeInfo->text(), "DAILY: 20270316");

    selection = {kToday};
    home->ShowAllSelectedDates_SelectionChanged();
    EXPECT_FALSE(home->imageAdsPlayDailyChallenge->activeSelf());
    // The fallback of -1 tells a missing key apart from one stored as 0. Today is opened by the
    // selection alone, without a click.
    EXPECT_EQ(preferences.GetInt(DayStateKey(kToday), -1), kOpenedToday);
}

TEST_F(Home, ADayAfterTodayNeverStarts) {
    const Date tomorrow{sys_days(kToday) + days{1}};
    selection = {tomorrow};
    home->ShowAllSelectedDates_SelectionChanged();
    EXPECT_FALSE(home->imageAdsPlayDailyChallenge->activeSelf());
    home->text_GameModeInfo->SetText("");
    home->Click_DailyChallenge();
    // As long as the wait that opens yesterday in the test above, so a video started by mistake
    // would have finished and left its key.
    Run(Ads::kVideoSeconds + 1);
    EXPECT_EQ(home->text_GameModeInfo->text(), "");
    EXPECT_FALSE(preferences.HasKey(DayStateKey(tomorrow)));
}

TEST_F(Home, TheClassicBadgeShowsOnce) {
    Node& badges = home->node().AddChild("badges");
    for (int i = 0; i < 4; ++i) {
        Node& badge = badges.AddChild("badge");
        badge.SetActive(false);
        home->BottomMenu_Notify.push_back(badge);
    }
    preferences.SetInt("LevelMap_levelForYou", 3);
    home->SwitchFunction_UnlockClassicMenu(true);
    EXPECT_TRUE(home->BottomMenu_Notify[2]->activeSelf());
    home->Check_BottomMenu_Notify();
    // The second unlock, after the check has run, must leave the badge hidden: having been shown
    // once is remembered.
    home->SwitchFunction_UnlockClassicMenu(true);
    EXPECT_FALSE(home->BottomMenu_Notify[2]->activeSelf());
}

TEST_F(Home, RankShowsHonestlyAndWithItsOrdinal) {
    Node& rank = home->node().AddChild("rank");
    home->textRank_Best_Levels = rank.Add<Text>();
    home->CheckMyRank_Best_Levels();
    // With no rank set in the hub the text admits that it is unknown instead of showing a number.
    EXPECT_EQ(home->textRank_Best_Levels->text(), "???");
    hub().myRank_Best_Levels = 2;
    home->CheckMyRank_Best_Levels();
    EXPECT_EQ(home->textRank_Best_Levels->text(), "<rainb>#2nd</rainb>");
}

}  // namespace
}  // namespace zirra::home
