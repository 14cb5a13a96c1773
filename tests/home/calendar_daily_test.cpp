#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zirra::home {
namespace {

// The month's summary objects: a bar with its four milestones and its marker, the texts and the three chests.
struct DailyMonth : CalendarFixture {
    Image* bar = nullptr;
    Node* marker = nullptr;
    Node* completed = nullptr;
    Text *days = nullptr, *won = nullptr;
    Image *video = nullptr, *video2 = nullptr;
    std::array<Image*, 4> milestones{};
    std::array<Node*, 3> buttons{}, locks{}, checks{};

    DailyMonth() {
        Node& summary = root->AddChild("summary");
        summary.SetSize({1000, 100});
        bar = &summary.Add<Image>();
        content->imageProgressbar_Completed = bar;
        marker = &summary.AddChild("marker");
        content->position_dayCompleted = marker;
        const float at[] = {0, 0.2f, 0.5f, 1};
        for (size_t i = 0; i < 4; ++i) {
            Node& m = summary.AddChild("milestone");
            m.SetAnchors({at[i], 0.5f}, {at[i], 0.5f});
            milestones[i] = &m.Add<Image>();
            content->imageCompleted[i] = milestones[i];
        }
        for (size_t i = 0; i < 3; ++i) {
            content->ButtonReward[i] = buttons[i] = &summary.AddChild("button");
            content->imageLock[i] = locks[i] = &summary.AddChild("lock");
            content->imageCheck[i] = checks[i] = &summary.AddChild("check");
        }
        content->Background_Completed = completed = &summary.AddChild("all_won");
        days = &summary.AddChild("days").Add<Text>();
        won = &summary.AddChild("won").Add<Text>();
        content->dayMax = days;
        content->dayCompleted = won;
        video = &summary.AddChild("video").Add<Image>();
        video2 = &summary.AddChild("video2").Add<Image>();
        content->imageAdsPlay = video;
        content->imageAdsPlay_1 = video2;
    }
    void WinDays(int year, int month, int from, int to) {
        for (int d = from; d <= to; ++d) Win(D(year, month, d));
    }
    float MarkerAt() const { return marker->anchorMin().x; }
};

TEST_F(DailyMonth, TheBarCountsTheWonDays) {
    Open();
    struct Case {
        int won;  // in November 2026, 30 days
        float fill, marker;
        std::array<bool, 3> chests;
    };
    const Case cases[] = {
        {0, 0, 0, {false, false, false}},      {3, 0.2f, 0.2f, {true, false, false}},
        {10, 0.5f, 0.5f, {true, true, false}}, {20, 0.75f, 0.75f, {true, true, false}},
        {30, 1, 1, {true, true, true}},
    };
    for (const Case& c : cases) {
        store->DeleteAll();
        WinDays(2026, 11, 1, c.won);
        content->SetMonthAndYear(2026, 11);
        EXPECT_NEAR(bar->fillAmount(), c.fill, 1e-5) << c.won;
        EXPECT_NEAR(MarkerAt(), c.marker, 1e-5) << c.won;
        EXPECT_EQ(won->text(), std::to_string(c.won));
        EXPECT_EQ(days->text(), "30");
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(buttons[i]->activeSelf(), c.chests[i]) << c.won << " chest " << i + 1;
            EXPECT_EQ(locks[i]->activeSelf(), !c.chests[i]);
            EXPECT_EQ(milestones[i + 1]->color(), c.chests[i] ? colors::White : colors::Black);
            // A chest reached for the first time is written as reached and unclaimed.
            EXPECT_EQ(store->GetInt(ChestKey(int(i) + 1, D(2026, 11, 1)), -1), c.chests[i] ? 0 : -1);
        }
        EXPECT_EQ(completed->activeSelf(), c.won == 30);
    }
}

TEST_F(DailyMonth, EachDayShowsItsState) {
    Win(D(2027, 3, 2));
    store->SetInt(DayStateKey(D(2027, 3, 3)), 0);
    store->SetInt(DayStateKey(D(2027, 3, 4)), 1);
    Win(D(2027, 3, 17));
    Open();
    EXPECT_EQ(CellOf(D(2027, 3, 2)).look, Look::Completed);
    EXPECT_TRUE(CellOf(D(2027, 3, 2)).won);
    for (int d : {1, 3, 4}) {  // opened but not won: playable, after a video
        EXPECT_TRUE(CellOf(D(2027, 3, d)).enabled) << d;
        EXPECT_TRUE(CellOf(D(2027, 3, d)).needsVideo) << d;
    }
    const DatePickerContent::MonthCounts& counts = content->Counts();
    EXPECT_EQ(counts.month, D(2027, 3, 1));
    EXPECT_EQ(std::tuple(counts.days, counts.won, counts.upToToday, counts.latestPlayable), std::tuple(31, 2, 17, 16));
    EXPECT_FALSE(counts.AllPlayedUpToToday());
    EXPECT_TRUE(CellOf(D(2027, 3, 17)).today);
    EXPECT_FALSE(CellOf(D(2027, 3, 17)).enabled);
    EXPECT_EQ(CellOf(D(2027, 3, 18)).look, Look::AfterToday);
    EXPECT_FALSE(CellOf(D(2027, 3, 18)).enabled);
    // Today is won: the latest day still open is selected, yesterday.
    EXPECT_EQ(Selected(), std::vector<Day>{D(2027, 3, 16)});
    EXPECT_TRUE(CellOf(D(2027, 3, 16)).selected);
    EXPECT_FALSE(video->enabled());
}

TEST_F(DailyMonth, TheFillSelectsTheDayToPlay) {
    Open();
    // Nothing won this month: today, with no video marks.
    EXPECT_EQ(Selected(), std::vector<Day>{D(2027, 3, 17)});
    EXPECT_FALSE(video->enabled() || video2->enabled());
    EXPECT_NEAR(bar->fillAmount(), 0, 1e-6);

    // A past month: its latest unwon day, with the video marks on.
    WinDays(2027, 1, 18, 31);
    content->SetMonthAndYear(2027, 1);
    EXPECT_EQ(Selected(), std::vector<Day>{D(2027, 1, 17)});
    EXPECT_TRUE(video->enabled() && video2->enabled());

    // A past month won whole has no day left to play: tomorrow, which cannot start, and no cell of the month
    // shows as selected, so no won board is offered again.
    WinDays(2027, 2, 1, 28);
    content->SetMonthAndYear(2027, 2);
    EXPECT_EQ(Selected(), std::vector<Day>{D(2027, 3, 18)});
    EXPECT_FALSE(content->CanStartDay(Selected().front()));
    EXPECT_FALSE(CellOf(D(2027, 2, 28)).selected);
    EXPECT_FALSE(video->enabled() || video2->enabled());
    EXPECT_TRUE(completed->activeSelf());
}

TEST_F(DailyMonth, ADayAfterTodayCanNeverBeStarted) {
    WinDays(2027, 3, 1, 17);
    Open();
    ASSERT_EQ(Selected(), std::vector<Day>{D(2027, 3, 18)});  // every day so far is won: the fill picks tomorrow
    EXPECT_FALSE(content->CanStartDay(Selected().front()));
    EXPECT_TRUE(content->CanStartDay(D(2027, 3, 17)));
    EXPECT_TRUE(content->CanStartDay(D(2026, 1, 1)));
}

TEST_F(DailyMonth, AClaimedChestShowsItsCheck) {
    WinDays(2026, 11, 1, 3);
    Open();
    content->SetMonthAndYear(2026, 11);
    ASSERT_TRUE(buttons[0]->activeSelf());
    // No popup manager here: opening an unclaimed chest asks for the popup, and says it has none.
    content->OpenReward_1();
    const auto said = log.Take(LogLevel::Warning);
    ASSERT_FALSE(said.empty());
    EXPECT_THAT(said.back().text, ::testing::HasSubstr("No popup manager"));
    settings->SetReward_1();
    EXPECT_EQ(store->GetInt(ChestKey(1, D(2026, 11, 1))), 1);
    EXPECT_FALSE(buttons[0]->activeSelf());
    EXPECT_TRUE(checks[0]->activeSelf());
    // Coming back to the month, and opening it again, only shows the check.
    content->SetMonthAndYear(2027, 3);
    content->SetMonthAndYear(2026, 11);
    EXPECT_FALSE(buttons[0]->activeSelf());
    EXPECT_TRUE(checks[0]->activeSelf());
    settings->GetReward_1();
    EXPECT_TRUE(checks[0]->activeSelf());
    EXPECT_TRUE(log.Take(LogLevel::Warning).empty());
    // The chests belong to the month they were won in.
    EXPECT_EQ(content->DateForReward(), D(2026, 11, 1));
}

}  // namespace
}  // namespace zirra::home
