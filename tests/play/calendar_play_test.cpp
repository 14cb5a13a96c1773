// The calendar as a player meets it: the daily month view with won days and a chest to open, and the calendar
// samples scene, by taps and drags on the real cells.

#include <gtest/gtest.h>

#include "engine/data/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "home/calendar/date_picker_content.h"
#include "player.h"
#include "scenes/kit/widgets.h"
#include "scenes/main/calendar_view.h"

namespace zirra {
namespace {

using home::MakeDay;

const std::string kDays = "daily/view/daily_calendar/month/card/calendar/days/";
const std::string kSamples = "calendar_samples/page/";

// Taps on the middle of a node, whatever it is.
void TapAt(Player& player, const std::string& path) {
    auto node = player.Find(path);
    ASSERT_TRUE(node) << path;
    player.TapAt(*node);
}

struct DailyView {
    std::vector<int> chestsPressed;
};

TEST(CalendarPlay, TheDailyViewShowsTheMonthAndItsChests) {
    DailyView seen;
    drive::DriveOptions options;
    options.scene = "daily";
    options.moreScenes = [&seen](World& world) {
        world.RegisterScene("daily", [&seen](Scene& scene) {
            // The first three days of March are won: the first chest waits.
            if (Preferences* store = scene.world().services().Get<Preferences>())
                for (int d = 1; d <= 3; ++d) store->SetInt(home::DayStateKey(MakeDay(2027, 3, d)), home::kDayWon);
            Node& root = scene.AddRoot("daily");
            root.Add<Canvas>();
            kit::Background(root, "home");
            Node& area = root.AddChild("view");
            area.Stretch({40, 300}, {40, 200});
            CalendarView view = BuildCalendarView(area, [&seen](int chest) { seen.chestsPressed.push_back(chest); });
            ASSERT_TRUE(view.settings && view.content);
        });
    };
    Player player(options);
    player.Wait(0.5);
    EXPECT_EQ(player.Text("daily/view/daily_calendar/month/card/calendar/title/month"), "March, 2027");
    // Monday first: 1 March 2027 is in the first cell; won, with its mark; today is selected.
    EXPECT_EQ(player.Text(kDays + "day_0_0/number"), "1");
    EXPECT_TRUE(player.Shows(kDays + "day_0_0/won/glyph"));
    EXPECT_TRUE(player.Shows(kDays + "day_3_0/video/glyph"));  // the 4th: an earlier day, needs a video
    ASSERT_NE(player.world, nullptr);
    const Node* ring = player.world->Find(kDays + "day_2_2/today");  // the 17th, ringed
    EXPECT_TRUE(ring && ring->activeInHierarchy());
    EXPECT_FALSE(player.Shows("daily/view/daily_calendar/month/card/calendar/title/next"));

    // The first chest is reached, the others locked.
    const std::string bar = "daily/view/daily_calendar/chests/bar/";
    EXPECT_TRUE(player.Shows(bar + "chest_1/picture/open"));
    EXPECT_FALSE(player.Shows(bar + "chest_2/picture/open"));
    EXPECT_TRUE(player.Shows(bar + "chest_2/picture/lock/glyph"));
    EXPECT_EQ(player.Text(bar + "won/count"), "3");
    player.Tap(bar + "chest_1/picture/open");
    EXPECT_EQ(seen.chestsPressed, std::vector<int>{1});

    // A tap on an earlier day selects it; a day after today takes none.
    TapAt(player, kDays + "day_4_1/face");  // the 12th
    TapAt(player, kDays + "day_4_3/face");  // the 26th
    player.Wait(0.5);
    auto* content = player.world->FindObjectOfType<home::DatePickerContent>();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->Selection().IsSingleDateSelected(MakeDay(2027, 3, 12)));

    // Back a month: February, all playable; the arrow forward comes back.
    player.Tap("daily/view/daily_calendar/month/card/calendar/title/prev");
    EXPECT_EQ(player.Text("daily/view/daily_calendar/month/card/calendar/title/month"), "February, 2027");
    EXPECT_TRUE(player.Shows("daily/view/daily_calendar/month/card/calendar/title/next"));
    player.Do("shot " + (player.data / "daily.png").string());
    EXPECT_TRUE(player.Problems().empty());
}

// A clock before the calendar's usual first year still opens on today's month, and the months before it in
// that year can be reached.
TEST(CalendarPlay, AClockBeforeTheUsualYearsStillShowsToday) {
    drive::DriveOptions options;
    options.scene = "daily";
    options.now = "2020-06-10T10:00:00";
    options.moreScenes = [](World& world) {
        world.RegisterScene("daily", [](Scene& scene) {
            Node& root = scene.AddRoot("daily");
            root.Add<Canvas>();
            Node& area = root.AddChild("view");
            area.Stretch({40, 300}, {40, 200});
            BuildCalendarView(area);
        });
    };
    Player player(options);
    player.Wait(0.5);
    const std::string title = "daily/view/daily_calendar/month/card/calendar/title/";
    EXPECT_EQ(player.Text(title + "month"), "June, 2020");
    const Node* ring = player.world->Find(kDays + "day_2_1/today");  // Wednesday the 10th
    EXPECT_TRUE(ring && ring->activeInHierarchy());
    player.Tap(title + "prev");
    EXPECT_EQ(player.Text(title + "month"), "May, 2020");
    EXPECT_TRUE(player.Problems().empty());
}

TEST(CalendarPlay, TheSamplesAnswerTapsAndDrags) {
    drive::DriveOptions options;
    options.scene = "calendar_samples";
    Player player(options);
    player.Wait(0.5);
    const std::string display = kSamples + "views/display/";
    EXPECT_EQ(player.Text(display + "shown/text"), "03-2027");
    player.Tap(display + "years/prev_year");
    EXPECT_EQ(player.Text(display + "shown/text"), "03-2026");
    player.Tap(display + "calendar/card/calendar/title/next");
    EXPECT_EQ(player.Text(display + "shown/text"), "04-2026");

    // The drop-down: open, choose the 9th of March, closed with the day on its button.
    player.Tap(display + "drop_down/button");
    const std::string ninth = kSamples + "pop_over/card/calendar/days/day_1_1/face";
    ASSERT_TRUE(player.Shows(ninth));
    TapAt(player, ninth);
    EXPECT_FALSE(player.Shows(ninth));
    EXPECT_EQ(player.Text(display + "drop_down/button/face/label"), "9");

    // The selection page: a drag across three days selects the run, spelled out below.
    player.Tap(kSamples + "pages/tabs/tab_1");
    const std::string days = kSamples + "views/selection/calendar/card/calendar/days/";
    auto from = player.Find(days + "day_0_1/face"), to = player.Find(days + "day_2_1/face");  // 8 to 10 March
    ASSERT_TRUE(from && to);
    auto centre = [](const nlohmann::json& node, int axis) {
        return std::to_string(node["rect"][axis].get<int>() + node["rect"][axis + 2].get<int>() / 2);
    };
    player.Do("drag " + centre(*from, 0) + " " + centre(*from, 1) + " " + centre(*to, 0) + " " + centre(*to, 1));
    player.Wait(0.2);
    EXPECT_EQ(player.Text(kSamples + "views/selection/selection"), "Mon, Mar 8 ... Wed, Mar 10");
    player.Tap(kSamples + "views/selection/actions/six_days");
    EXPECT_EQ(player.Text(kSamples + "views/selection/selection"), "Wed, Mar 17 ... Mon, Mar 22");
    player.Tap(kSamples + "views/selection/actions/today");
    EXPECT_EQ(player.Text(kSamples + "views/selection/selection"), "Wed, Mar 17");
    player.Do("shot " + (player.data / "samples.png").string());
    EXPECT_TRUE(player.Problems().empty());
}

}  // namespace
}  // namespace zirra
