// The records panel: the daily trophies and star records, the collection of the years' won days, and the
// leaderboard. Star records and ranks have no source on this device: their views say so, and show no one.

#include <fmt/core.h>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/calendar/calendar_days.h"
#include "home/home_manager.h"
#include "home/home_rules.h"
#include "home/lists/drawer_command_panel.h"
#include "scenes/kit/localized.h"
#include "scenes/main/home_lists.h"
#include "scenes/main/home_scene.h"

namespace zirra::homescene {

namespace {

// A row of a records card: a title on the left and its value on the right.
Text& Row(Node& card, const std::string& name, const std::string& titleKey, const std::string& emoji, float top) {
    Node& row = Area(card, name, {0, 1}, {1, 1}, {50, top - 90}, {-50, top});
    Node& title = Area(row, "title", {0, 0}, {0.7f, 1});
    Text& label = Words(title, "text", titleKey, kit::sizes::Body, kit::colors::Ink, HorizontalAlign::Left);
    kit::Localized* localized = label.node().Get<kit::Localized>();
    localized->compose = [emoji](const std::string& text) { return emoji + "  " + text; };
    localized->Refresh();
    Node& value = Area(row, "value", {0.7f, 0}, {1, 1});
    return kit::Label(value, "text", "0", kit::sizes::Heading, kit::colors::Violet, HorizontalAlign::Right);
}

Routine OpenCollectionMonth(Ref<home::HomeManager> home) {
    if (!home) co_return;
    co_await home->Async_Go_DailyChallenge_For_Collection();
    if (home) home->SetBottomPanelIndex(3);
}

}  // namespace

void BuildRecordsPanel(HomeScene& scene, Node& panel) {
    home::HomeManager& home = *scene.home;
    Ref<home::HomeManager> homeRef = home;
    Node& views = Area(panel, "views", {0, 0}, {1, 1}, {40, 30}, {-40, -160});

    // Record: the trophies and the star records.
    Node& recordView = Area(views, "record", {0, 0}, {1, 1});
    Node& record = VerticalScroll(recordView, "scroll");
    record.SetSizeDelta({0, 1240});
    Node& trophies = kit::Card(record, "trophies", 40);
    trophies.SetAnchors({0, 1}, {1, 1});
    trophies.SetOffsets({0, -500}, {0, 0});
    Node& trophiesTitle = Area(trophies, "title", {0, 1}, {1, 1}, {50, -120}, {-50, -30});
    Words(trophiesTitle, "text", "Home_Trophies_ID", kit::sizes::Heading, kit::colors::Ink, HorizontalAlign::Left);
    home.textnumberOfTrophies_Gold_Total = Row(trophies, "gold", "Home_Gold_ID", "🥇", -140);
    home.textnumberOfTrophies_Silver_Total = Row(trophies, "silver", "Home_Silver_ID", "🥈", -250);
    home.textnumberOfTrophies_Bronze_Total = Row(trophies, "bronze", "Home_Bronze_ID", "🥉", -360);

    Node& stars = kit::Card(record, "stars", 40);
    stars.SetAnchors({0, 1}, {1, 1});
    stars.SetOffsets({0, -1200}, {0, -540});
    Node& starsTitle = Area(stars, "title", {0, 1}, {1, 1}, {50, -120}, {-50, -30});
    Words(starsTitle, "text", "Home_Stars_ID", kit::sizes::Heading, kit::colors::Ink, HorizontalAlign::Left);
    home.textStars_Today = Row(stars, "today", "Home_Stars_Today_ID", "⭐", -140);
    home.textStars_ThisWeek = Row(stars, "week", "Home_Stars_Week_ID", "⭐", -240);
    home.textStars_ThisMonth = Row(stars, "month", "Home_Stars_Month_ID", "⭐", -340);
    home.textStars_ThisYear = Row(stars, "year", "Home_Stars_Year_ID", "⭐", -440);
    Node& starsNote = Area(stars, "note", {0, 0}, {1, 0}, {50, 30}, {-50, 110});
    Words(starsNote, "text", "Home_Stars_Empty_ID", kit::sizes::Tiny, kit::colors::Grey);

    // Collection: each year and then its months, with what the player won in them; a month opens its calendar.
    Node& collection = Area(views, "collection", {0, 0}, {1, 1});
    World* world = &panel.world();
    const int thisYear = std::max(home::kFirstYear, home::YearOf(home::TodayOf(*world)));
    auto summary = [world](int year, int month) {
        const Preferences* store = world->services().Get<Preferences>();
        if (!store) return std::string();
        if (month == 0) {
            const std::string y = std::to_string(year);
            return fmt::format(
                "🥇 {}  🥈 {}  🥉 {}   ✅ {}/{}", store->GetInt("numberOfTrophies_Gold_Year_" + y),
                store->GetInt("numberOfTrophies_Silver_Year_" + y), store->GetInt("numberOfTrophies_Bronze_Year_" + y),
                store->GetInt("numberOfDaysCompleted_Year_" + y), store->GetInt("numberOfDays_Year_" + y));
        }
        const std::string ym = fmt::format("{:04}{:02}", year, month);
        const char* trophy = store->GetInt("numberOfTrophies_Gold_Month_" + ym)     ? "🥇 "
                             : store->GetInt("numberOfTrophies_Silver_Month_" + ym) ? "🥈 "
                             : store->GetInt("numberOfTrophies_Bronze_Month_" + ym) ? "🥉 "
                                                                                    : "";
        const home::Date first{std::chrono::year{year}, std::chrono::month{unsigned(month)}, std::chrono::day{1}};
        const int days = home::DaysInMonth(home::Day{first});
        int won = 0;
        for (int d = 1; d <= days; ++d) {
            const std::string key =
                home::DayStateKey(home::Date{first.year(), first.month(), std::chrono::day{unsigned(d)}});
            if (store->GetInt(key, -1) == home::kWonDay) ++won;
        }
        return fmt::format("{}✅ {}/{}", trophy, won, days);
    };
    // The calendar takes the month from the hub's collection date before the panel turns to it, since turning
    // to a panel clears that date.
    auto openMonth = [homeRef](int year, int month) {
        home::HomeManager* h = homeRef.get();
        GameManager* hub = GameManager::Instance();
        if (!h || !hub) return;
        hub->go_date_DailyChallenge =
            home::Date{std::chrono::year{year}, std::chrono::month{unsigned(month)}, std::chrono::day{1}};
        h->Detach(OpenCollectionMonth(homeRef));
    };
    home::DrawerCommandPanel& years = BuildCollectionDrawer(collection, home::kFirstYear, thisYear, summary, openMonth);
    Ref<home::DrawerCommandPanel> yearsRef = years;
    // The requests count years; the list has a year's row and its months for each.
    home.lists.collectionJump = [yearsRef](int year) {
        if (yearsRef) yearsRef->RequestScrollToSpecified_Collection_Home_BottomMenu(year * kCollectionRowsPerYear);
    };
    home.lists.collectionSmooth = [yearsRef](int year) {
        if (yearsRef)
            yearsRef->RequestSmoothScrollToSpecified_Collection_Home_BottomMenu(year * kCollectionRowsPerYear);
    };
    home.Panel_Collection = collection;

    // Leaderboard: the player's standing when one is known, and an honest note otherwise.
    Node& board = Area(views, "leaderboard", {0, 0}, {1, 1});
    Node& rank = kit::Card(board, "rank", 40);
    rank.SetAnchors({0, 1}, {1, 1});
    rank.SetOffsets({0, -380}, {0, 0});
    Node& rankValue = Area(rank, "value", {0, 1}, {1, 1}, {50, -150}, {-50, -30});
    home.textRank_Best_Levels = kit::Label(rankValue, "text", "???", kit::sizes::Title, kit::colors::Violet);
    Node& rankNote = Area(rank, "note", {0, 0}, {1, 1}, {50, 30}, {-50, -170});
    Words(rankNote, "text", "Home_Rank_Empty_ID", kit::sizes::Small, kit::colors::Ink);
    Node& boardList = Area(board, "list", {0, 0}, {1, 1}, {0, 0}, {0, -420});
    home::DrawerCommandPanel& standings = BuildLeaderboardDrawer(boardList);
    Ref<home::DrawerCommandPanel> standingsRef = standings;
    // Asked once, on the list's first showing: at once near the player's rank, then gliding onto it.
    home.lists.leaderboardSmooth = [standingsRef] {
        if (!standingsRef) return;
        standingsRef->RequestScrollToSpecified_Rank_InitialShow();
        standingsRef->RequestSmoothScrollToSpecified_Rank_Home_BottomMenu();
    };
    home.Panel_Leaderboard = board;

    // The three tabs over the views; only the chosen view shows.
    Node& tabsSpot = Area(panel, "tabs", {0, 1}, {1, 1}, {40, -140}, {-40, -20});
    Ref<Node> viewRefs[3] = {recordView, collection, board};
    kit::TabsParts* tabs = kit::Tabs(tabsSpot, "tabs", {"", "", ""}, [homeRef, viewRefs](int i) {
        for (int v = 0; v < 3; ++v)
            if (viewRefs[v]) viewRefs[v]->SetActive(v == i);
        if (!homeRef) return;
        if (i == 0) homeRef->Click_Record_Category_1();
        if (i == 1) homeRef->Click_Record_Category_2();
        if (i == 2) homeRef->Click_Record_Category_3();
    });
    tabs->node->Stretch();
    const char* keys[3] = {"Home_Record_ID", "Home_Collection_ID", "Home_Leaderboard_ID"};
    for (size_t i = 0; i < 3; ++i) {
        kit::Localize(*tabs->labels[i], keys[i]);
        // The three names share one top size, a little under the body size, so that the longest one
        // ("Clasificación" on a narrow window) seldom has to shrink and keeps clear of the track's round ends.
        tabs->labels[i]->node().Stretch({36, 0}, {36, 0});
        tabs->labels[i]->SetAutoSize(kit::sizes::Small * 0.7f, kit::sizes::Small * 1.1f);
    }
    collection.SetActive(false);
    board.SetActive(false);

    scene.refreshers.push_back([homeRef] {
        if (!homeRef) return;
        homeRef->CheckNumberOfThropy();
        homeRef->CheckMyHighStarScores();
        homeRef->CheckMyRank_Best_Levels();
    });
}

}  // namespace zirra::homescene
