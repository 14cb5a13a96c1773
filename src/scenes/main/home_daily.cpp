// The daily panel: the month calendar with its bar and three monthly chests, and the play button of the chosen
// day. Today's board is free; an earlier day that is not won opens for a video; a day after today never starts.

#include <algorithm>
#include <memory>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/ui/popup_manager.h"
#include "home/calendar/calendar_days.h"
#include "home/calendar/date_picker_content.h"
#include "home/home_manager.h"
#include "home/home_rules.h"
#include "home/lists/language_watch.h"
#include "home/reward_granted_popup.h"
#include "scenes/kit/localized.h"
#include "scenes/main/calendar_view.h"
#include "scenes/main/home_scene.h"

namespace zirra::homescene {

namespace {

using home::Date;
using home::DatePickerContent;

Date ToDate(home::Day day) {
    return Date{day};
}
home::Day ToDay(Date date) {
    return home::Day{date};
}

// The calendar's chest n pays once a month: the reward popup grants it, and the grant itself marks it taken, so
// closing the popup before it closes by itself cannot leave the chest to pay again.
void OpenChest(Ref<DatePickerContent> content, Ref<home::HomeManager> home, int chest) {
    if (!content || !home) return;
    const Preferences* store = content->world().services().Get<Preferences>();
    const std::string key = home::ChestKey(chest, content->DateForReward());
    if (!store || !store->HasKey(key) || store->GetInt(key) != 0) return;
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    home->SetIndexReward_Trophy(chest);
    popups->Show(home::kRewardGrantedPopup, {}, [home](bool, const PopupData&) {
        if (home && home->onRewardClosed) home->onRewardClosed();
    });
    if (auto* popup = dynamic_cast<home::RewardGrantedPopup*>(popups->GetPopupById(home::kRewardGrantedPopup)))
        popup->onGranted = [content, chest] {
            DatePickerContent* c = content.get();
            if (!c) return;
            if (chest == 1) c->GrantedReward_1();
            if (chest == 2) c->GrantedReward_2();
            if (chest == 3) c->GrantedReward_3();
        };
}

// The play button's caption names the chosen days in the player's language, so it is written again at every
// change of language.
class DailyCaptionLanguage final : public Component {
public:
    void Watch(Ref<home::HomeManager> home) {
        watch_.Start(world(), [home] {
            if (home) home->Show_Button_Localization();
        });
    }

protected:
    void OnDestroy() override { watch_.Stop(); }

private:
    home::LanguageWatch watch_;
};

// The calendar is filled for the day it was filled on; when the date moves on, while the home shows or while the
// player is away from it, the month of the new today is filled again, so that its ring, its selection and the
// play button never offer yesterday as today.
class TodayWatch final : public Component {
public:
    Ref<DatePickerContent> content;
    Ref<home::HomeManager> home;

    void Check() {
        DatePickerContent* c = content.get();
        if (!c) return;
        const home::Day today = home::TodayOf(world());
        if (today == seen_) return;
        const bool first = seen_ == home::Day{};
        seen_ = today;
        if (first) return;  // the calendar's own first fill is of today
        c->SetEndYear(std::max(c->EndYear(), home::YearOf(today)));
        c->SetMonthAndYear(home::YearOf(today), home::MonthOf(today));
        if (home) home->ShowAllSelectedDates();
    }

protected:
    void OnEnable() override { Check(); }
    void Update() override { Check(); }

private:
    home::Day seen_{};
};

}  // namespace

void BuildDailyPanel(HomeScene& scene, Node& panel) {
    home::HomeManager& home = *scene.home;
    Ref<home::HomeManager> homeRef = home;
    Node& area = Area(panel, "calendar", {0, 0}, {1, 1}, {40, 230}, {-40, -20});
    // The chests' handler is made before the calendar it belongs to, so it finds the calendar through a holder.
    auto holder = std::make_shared<Ref<DatePickerContent>>();
    CalendarView view = BuildCalendarView(area, [holder, homeRef](int chest) { OpenChest(*holder, homeRef, chest); });
    DatePickerContent& content = *view.content;
    *holder = content;
    Ref<DatePickerContent> contentRef = content;
    // The years on offer always reach today.
    World* world = &panel.world();
    const int thisYear = home::YearOf(home::TodayOf(*world));
    content.SetStartYear(home::kFirstYear);
    content.SetEndYear(std::max(content.EndYear(), thisYear));

    home::DatePickerLink& link = home.DatePicker;
    link.selection = [contentRef] {
        std::vector<Date> out;
        if (DatePickerContent* c = contentRef.get())
            for (int i = 0; i < c->Selection().Count(); ++i) out.push_back(ToDate(c->Selection().GetItem(i)));
        return out;
    };
    link.selectOne = [contentRef](Date d) {
        if (contentRef) contentRef->SelectOne(ToDay(d));
    };
    link.selectRange = [contentRef](Date from, Date to) {
        if (contentRef) contentRef->SelectRange(ToDay(from), ToDay(to));
    };
    link.setMonthAndYear = [contentRef](int year, int month) {
        if (contentRef) contentRef->SetMonthAndYear(year, month);
    };
    link.nextMonth = [contentRef] {
        if (contentRef) contentRef->NextMonth();
    };
    link.prevMonth = [contentRef] {
        if (contentRef) contentRef->PrevMonth();
    };
    link.prevMonthHome = [contentRef] {
        if (contentRef) contentRef->PrevMonth_Home();
    };
    // The displayed month's days, the days open to play (up to today) and the days won, as the calendar's last
    // fill counted them.
    link.monthCounts = [contentRef](int& days, int& enabled, int& completed) {
        if (!contentRef) return;
        const DatePickerContent::MonthCounts& counts = contentRef->Counts();
        days = counts.days;
        enabled = counts.upToToday;
        completed = counts.won;
    };
    link.shownMonth = [contentRef] { return contentRef ? ToDate(contentRef->Counts().month) : home::kEmptyDate; };
    content.OnSelectionChanged.Subscribe(home, [homeRef] {
        if (homeRef) homeRef->OnSelectionChanged();
    });
    content.OnDisplayChanged.Subscribe(home, [homeRef] {
        if (homeRef) homeRef->OnDisplayChanged();
    });

    // The play button with its marks: a video for an earlier day, a clock while the month is done, a check.
    Node& foot = Area(panel, "play", {0, 0}, {1, 0}, {170, 30}, {-170, 200});
    auto play = kit::ChunkyButton(foot, "button", "", kit::Tone::Green, [homeRef] {
        if (homeRef) homeRef->Click_DailyChallenge();
    });
    play.node->Stretch();
    play.label->SetFontSize(kit::sizes::Small);
    // The caption keeps clear of the marks on the button's left, and a long countdown shrinks to fit.
    play.label->node().Stretch({140, 0}, {140, 0});
    play.label->SetAutoSize(kit::sizes::Tiny, kit::sizes::Small);
    home.textPlayDailyChallenge = *play.label;
    struct Mark {
        const char* name;
        const char* glyph;
        Ref<Node>& slot;
    };
    for (const Mark& mark :
         {Mark{"video", "🎬", home.imageAdsPlayDailyChallenge}, Mark{"timer", "⏳", home.imageTimerPlayDailyChallenge},
          Mark{"check", "✅", home.imageCheckPlayDailyChallenge}}) {
        Node& spot = Place(*play.face, mark.name, {0, 0.5f}, {70, 0}, {80, 80});
        kit::Glyph(spot, "glyph", mark.glyph, 60).SetRaycastTarget(false);
        spot.SetActive(false);
        mark.slot = spot;
    }
    content.imageAdsPlay = nullptr;

    // The daily challenge is open from the start: no lock overlay covers it.
    home.SubPanel_Unlock_DailyChallenge = nullptr;
    home.Panel_DailyChallenge = panel;
    panel.Add<DailyCaptionLanguage>().Watch(homeRef);
    TodayWatch& watch = panel.Add<TodayWatch>();
    watch.content = content;
    watch.home = homeRef;
    scene.refreshers.push_back([homeRef] {
        if (homeRef) homeRef->ShowAllSelectedDates();
    });
}

}  // namespace zirra::homescene
