/*
 * Builds the daily challenge's month view and connects its nodes to the calendar components.
 * BuildCalendarView first makes the chests card with its bar, milestones and marker, then calls
 * BuildMonthCalendar for the month below, and last hands the bar's parts to the month's
 * DatePickerContent, which has to exist by then. The day and weekday cells are not made directly:
 * DayCell and HeadCell are passed on as templates. Two small components keep the view current:
 * BarCapsule copies the fill amount to the visible bar, and CalendarLanguage rewrites the names
 * when the language changes.
 */
#include "scenes/main/calendar_view.h"

#include "engine/draw/stock_art.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/calendar/date_picker_buttons.h"
#include "home/calendar/date_picker_content.h"
#include "home/calendar/day_title.h"
#include "home/calendar/standard_date_picker_cell.h"
#include "home/calendar/text_boxes.h"
#include "home/lists/language_watch.h"
#include "scenes/kit/widgets.h"

namespace zirra {

using namespace home;

namespace {

constexpr Color kWonFace = Color::Hex(0x1E6B3A);
constexpr Color kWonText{0, 1, 0, 1};
// The inset on each side of a cell's face, so the faces of two touching cells are 16 apart.
constexpr float kCellGap = 8;

// The anchors are fractions of the parent, and the zero size delta makes the node fill exactly
// that part. Where both anchors share a value on an axis, the node has no extent there until the
// caller sets a size delta, as the title does with its height of 124.
Node& Place(Node& parent, const char* name, Vec2 min, Vec2 max) {
    Node& node = parent.AddChild(name);
    node.SetAnchors(min, max);
    node.SetSizeDelta({0, 0});
    return node;
}

// Raycasts are off, so a press on this decoration goes through to what lies behind it.
Image& Rounded(Node& node, Color color, float radius) {
    Image& image = node.Add<Image>(art::RoundedRect(radius), Image::Type::Sliced);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// A small round badge in a corner of its parent holding one glyph.
Node& Badge(Node& parent, const char* name, const std::string& glyph, Color disc, Color ink, Vec2 corner, float size) {
    Node& badge = parent.AddChild(name);
    badge.SetAnchors(corner, corner);
    badge.SetSize({size, size});
    // A disc colour with zero alpha means no disc: no Image is added, which is why the next line
    // has to test for one. The video and won marks of a day cell are made this way.
    if (disc.a > 0) badge.Add<Image>(art::Circle(), Image::Type::Simple).SetColor(disc);
    if (Image* image = badge.Get<Image>()) image->SetRaycastTarget(false);
    // The glyph takes 72% of the badge, which leaves a rim of the disc around it: about 37 in a
    // badge of 52.
    kit::Glyph(badge, "glyph", glyph, size * 0.72f, ink);
    return badge;
}

// The day cell: a gold ring for today behind the face, the face whose colour slides, the won marker, the number
// and the corner marks.
DatePickerCell& DayCell(Node& parent) {
    Node& node = parent.AddChild("day");
    Node& ring = node.AddChild("today");
    // The inset is 2 where the face's is 8, so 6 units of gold show around the face. The ring is
    // added before the face and so lies behind it.
    ring.Stretch({kCellGap - 6, kCellGap - 6}, {kCellGap - 6, kCellGap - 6});
    Rounded(ring, kit::colors::Gold, 30);
    Node& face = node.AddChild("face");
    face.Stretch({kCellGap, kCellGap}, {kCellGap, kCellGap});
    // Added directly and not through Rounded, which would turn off the raycasts that a tap on the
    // day needs.
    Image& background = face.Add<Image>(art::RoundedRect(26), Image::Type::Sliced);
    Node& markNode = node.AddChild("mark");
    markNode.Stretch({kCellGap, kCellGap}, {kCellGap, kCellGap});
    // The mark covers the face and starts clear. The cell gets it together with
    // CompletedMarkColor, the dark green of a won day.
    Image& mark = Rounded(markNode, colors::Clear, 26);
    Node& label = node.AddChild("number");
    label.Stretch({kCellGap, kCellGap}, {kCellGap, kCellGap});
    auto& text = label.Add<DatePickerText>();
    text.SetAlignment(TextAnchor::MiddleCenter);
    Node& video = Badge(node, "video", "\xF0\x9F\x8E\xAC", colors::Clear, colors::White, {0.8f, 0.78f}, 34);
    Node& won = Badge(node, "won", "\xE2\x9C\x94", colors::Clear, kWonText, {0.8f, 0.8f}, 36);

    auto& cell = node.Add<StandardDatePickerCell>();
    cell.TextItem = text;
    cell.Mark = mark;
    cell.Background = background;
    cell.TextSize = int(kit::sizes::Body);
    cell.FontStyle = home::FontStyle::Bold;
    cell.DayNameTextColor = kit::colors::Ink.WithAlpha(0.6f);
    cell.EnabledTextColor = kit::colors::Ink;
    cell.SelectedTextColor = kit::colors::White;
    cell.DisabledTextColor = kit::colors::Grey.WithAlpha(0.4f);  // the neighbour months' days, faint
    cell.AfterTodayTextColor = kit::colors::Grey;
    cell.EnabledBackgroundColor = kit::colors::Paper;
    cell.SelectedBackgroundColor = kit::colors::Violet;
    cell.DisabledBackgroundColor = colors::Clear;
    cell.CompletedTextColor = kWonText;
    cell.CompletedMarkColor = kWonFace;
    cell.SlideSpeed = 6;
    cell.TodayRing = ring;
    cell.VideoMark = video;
    cell.WonMark = won;
    // Must come after the ring and the two badges are assigned above, so that the cell has them
    // when it sets its marks. A new cell starts with the three flags off.
    cell.SetDayMarks(false, false, false);
    return cell;
}

// A weekday head: the name alone.
DatePickerCell& HeadCell(Node& parent) {
    Node& node = parent.AddChild("head");
    Node& label = node.AddChild("name");
    label.Stretch();
    auto& text = label.Add<DatePickerText>();
    text.SetAlignment(TextAnchor::MiddleCenter);
    // Uses the same component as a day but gives it no background, mark or badge, so the cell has
    // just its text to work with.
    auto& cell = node.Add<StandardDatePickerCell>();
    cell.TextItem = text;
    cell.TextSize = int(kit::sizes::Tiny);
    cell.DayNameTextColor = kit::colors::Ink.WithAlpha(0.6f);
    // The same colour in both roles, so the name looks alike whether it is drawn as a day name or
    // as enabled text.
    cell.EnabledTextColor = cell.DayNameTextColor;
    cell.EnabledBackgroundColor = colors::Clear;
    return cell;
}

template <class T>
Node& Arrow(Node& parent, const char* name, const char* glyph, Vec2 anchor) {
    // The click handler is left empty: what the arrow does comes from the component T added below,
    // PrevMonthButton or NextMonthButton.
    kit::ButtonParts arrow = kit::RoundButton(parent, name, glyph, kit::Tone::Violet, {});
    arrow.node->SetAnchors(anchor, anchor);
    arrow.node->SetSize({104, 104});
    arrow.node->Add<T>();
    return *arrow.node;
}

// Shows a filled image's amount as a capsule's width, so that the bar keeps its round ends.
class BarCapsule final : public Component {
public:
    // The source of the value. This image is drawn clear in the chests card, so the player sees
    // the capsule and not the fill itself.
    Ref<Image> amount;
    Ref<Node> capsule;

protected:
    // Compares with the last shown value and touches the layout on a change alone. The capsule's
    // right anchor becomes the fill, so 0.5 makes it half the bar's width; at 0 it is switched
    // off, as it has no width left.
    void LateUpdate() override {
        if (!amount || !capsule) return;
        const float fill = amount->fillAmount();
        if (fill == shown_) return;
        shown_ = fill;
        capsule->SetActive(fill > 0);
        capsule->SetAnchorMax({fill, 1});
    }

private:
    // Lies outside the range of a fill, so the first pass writes even an empty bar.
    float shown_ = -1;
};

// The month's name and the weekdays' are in the player's language: both are written again at every change of
// language, whether or not the calendar shows at the time.
class CalendarLanguage final : public Component {
public:
    // The callback holds Refs, since the two texts live on other nodes and may be gone when the
    // language changes.
    void Watch(MonthTextBox& month, DayTitle& weekdays) {
        watch_.Start(world(), [monthRef = Ref<MonthTextBox>(month), daysRef = Ref<DayTitle>(weekdays)] {
            if (monthRef) monthRef->RefreshText();
            if (daysRef) daysRef->Invalidate();
        });
    }

protected:
    // Ends the watch together with the component, so no callback stays behind for a destroyed
    // calendar.
    void OnDestroy() override { watch_.Stop(); }

private:
    home::LanguageWatch watch_;
};

}  // namespace

MonthCalendar BuildMonthCalendar(Node& parent, const std::string& name, Node* settingsRoot) {
    MonthCalendar month;
    Node& card = kit::Card(parent, name);
    card.Stretch();
    month.card = &card;
    Node& root = Place(card, "calendar", {0, 0}, {1, 1});
    root.Stretch({28, 28}, {28, 24});
    // The settings go on the given ancestor, or on the calendar's own root when there is none.
    auto& settings = (settingsRoot ? *settingsRoot : root).Add<DatePickerSettings>();
    settings.SetTextFont(FontFace::Text);
    month.settings = &settings;

    Node& title = Place(root, "title", {0, 1}, {1, 1});
    title.SetPivot({0.5f, 1});
    title.SetSizeDelta({0, 124});
    Node& prev = Arrow<PrevMonthButton>(title, "prev", kit::icons::Left, {0, 0.5f});
    // The pivot is on the same edge as the anchor, so the arrow of 104 lies wholly inside the
    // title. The caption's inset of 130 then leaves 26 between them.
    prev.SetPivot({0, 0.5f});
    Node& next = Arrow<NextMonthButton>(title, "next", kit::icons::Right, {1, 0.5f});
    next.SetPivot({1, 0.5f});
    Node& caption = Place(title, "month", {0, 0}, {1, 1});
    caption.Stretch({130, 0}, {130, 0});
    auto& monthText = caption.Add<MonthTextBox>();
    monthText.SetAlignment(TextAnchor::MiddleCenter);
    monthText.SetColor(kit::colors::Ink);
    monthText.SetTextSize(int(kit::sizes::Heading * 0.85f));
    monthText.SetStyle(home::FontStyle::Bold);

    Node& heads = Place(root, "weekdays", {0, 1}, {1, 1});
    heads.SetPivot({0.5f, 1});
    // The rows stack down from the top: the title takes 124, the weekdays run from 130 to 190, and
    // the grid below starts at 196. A change to one height has to move the ones under it.
    heads.SetAnchoredPosition({0, -130});
    heads.SetSizeDelta({0, 60});
    auto& dayTitle = heads.Add<DayTitle>();
    dayTitle.CellTemplate = HeadCell;

    Node& grid = Place(root, "days", {0, 0}, {1, 1});
    grid.Stretch({0, 0}, {0, 196});
    auto& content = grid.Add<DatePickerContent>();
    content.firstDayOfWeek = 1;
    // The range is 2022 to 2030, widened where needed so that the current year is inside: in 2032
    // it ends at 2032, and with a clock set to 2020 it starts at 2020.
    content.startYear = std::min(2022, YearOf(TodayOf(parent.world())));
    content.endYear = std::max(2030, YearOf(TodayOf(parent.world())));
    content.cellTemplate = DayCell;
    content.ButtonPrevMonth = prev;
    content.ButtonNextMonth = next;
    month.content = &content;
    month.grid = &grid;
    root.Add<CalendarLanguage>().Watch(monthText, dayTitle);
    return month;
}

CalendarView BuildCalendarView(Node& parent, std::function<void(int chest)> onChest) {
    CalendarView view;
    Node& node = Place(parent, "daily_calendar", {0, 0}, {1, 1});
    view.node = &node;

    // The month's chests over its bar.
    Node& chestsCard = kit::Card(node, "chests");
    chestsCard.SetAnchors({0, 0.76f}, {1, 1});
    chestsCard.SetSizeDelta({0, 0});
    Node& bar = Place(chestsCard, "bar", {0, 0.24f}, {1, 0.24f});
    // The bar is 220 narrower than its card, 110 on each side, which leaves room for the chest
    // pictures at its ends.
    bar.SetSizeDelta({-220, 34});
    Image& track = bar.Add<Image>(art::Capsule(34), Image::Type::Sliced);
    track.SetColor(kit::colors::Track);
    track.SetRaycastTarget(false);
    // This filled image just holds the amount that the content sets; BarCapsule reads it and draws
    // it as the capsule below.
    Node& amountNode = Place(bar, "amount", {0, 0}, {1, 1});
    Image& amount = amountNode.Add<Image>();
    amount.SetType(Image::Type::Filled);
    amount.SetColor(colors::Clear);
    amount.SetRaycastTarget(false);
    Node& capsule = Place(bar, "fill", {0, 0}, {0, 1});
    Image& fill = capsule.Add<Image>(art::Capsule(34), Image::Type::Sliced);
    fill.SetColor(kit::colors::Green);
    fill.SetRaycastTarget(false);
    auto& follower = bar.Add<BarCapsule>();
    follower.amount = amount;
    follower.capsule = capsule;

    // Milestones along the bar: the start, then the chests at 3 days, 10 days and the whole month.
    static constexpr float kAt[] = {0, 0.2f, 0.5f, 1};
    static constexpr const char* kChests[] = {"\xF0\x9F\x8E\x81", "\xF0\x9F\x92\xB0", "\xF0\x9F\x91\x91"};
    // The last label is empty because the length of the month varies; its text goes to the content
    // as dayMax.
    static constexpr const char* kDays[] = {"3", "10", ""};
    std::array<Ref<Graphic>, 4> milestones;
    Node& start = bar.AddChild("start");
    start.SetAnchors({kAt[0], 0.5f}, {kAt[0], 0.5f});
    start.SetSize({2, 2});  // a point: the bar's own round end shows where it starts
    Image& dot = start.Add<Image>(art::Circle(), Image::Type::Simple);
    dot.SetRaycastTarget(false);
    milestones[0] = &dot;
    Text* monthDays = nullptr;
    for (int i = 0; i < 3; ++i) {
        // Position 0 belongs to the start point, so chest i takes the next one: the first sits at
        // 0.2, the last at the bar's end.
        const float at = kAt[i + 1];
        Node& step = bar.AddChild(fmt::format("chest_{}", i + 1));
        step.SetAnchors({at, 0.5f}, {at, 0.5f});
        step.SetSize({70, 70});
        step.Add<Image>(art::Circle(), Image::Type::Simple).SetColor(kit::colors::Violet);
        step.Get<Image>()->SetRaycastTarget(false);
        Text& number = kit::Label(step, "days", kDays[i], kit::sizes::Tiny, kit::colors::White);
        if (i == 2) monthDays = &number;

        Node& picture = step.AddChild("picture");
        picture.SetAnchors({0.5f, 1}, {0.5f, 1});
        picture.SetPivot({0.5f, 0});
        picture.SetAnchoredPosition({0, 14});
        picture.SetSize({130, 130});
        milestones[size_t(i + 1)] = &kit::Glyph(picture, "emoji", kChests[i], 110);
        Badge(picture, "lock", kit::icons::Lock, kit::colors::Ink, colors::White, {0.86f, 0.2f}, 52);
        Badge(picture, "check", "\xE2\x9C\x94", kit::colors::Green, colors::White, {0.86f, 0.2f}, 52);
        Node& open = picture.AddChild("open");
        open.Stretch();
        // The clear image draws nothing but gives the button an area to press. The ready badge is
        // a child of this node, so it shows and hides with it.
        open.Add<Image>().SetColor(colors::Clear);
        view.chestButtons[size_t(i)] = &open.Add<Button>();
        Badge(open, "ready", "!", kit::colors::Pink, colors::White, {0.86f, 0.86f}, 52);
    }

    // The travelling marker with the number of won days.
    Node& marker = bar.AddChild("won");
    // Starts at the bar's left end. The content gets the node as position_dayCompleted and the
    // count in it as dayCompleted.
    marker.SetAnchors({0, 0.5f}, {0, 0.5f});
    marker.SetSize({76, 76});
    Image& markerDisc = marker.Add<Image>(art::Circle(), Image::Type::Simple);
    markerDisc.SetColor(kit::colors::Gold);
    markerDisc.SetRaycastTarget(false);
    Text& won = kit::Label(marker, "count", "0", kit::sizes::Small, kit::colors::Ink);

    // The month itself.
    Node& calendarArea = Place(node, "month", {0, 0}, {1, 0.74f});
    MonthCalendar month = BuildMonthCalendar(calendarArea, "card");
    view.settings = month.settings;
    view.content = month.content;
    DatePickerContent& content = *month.content;
    content.imageProgressbar_Completed = amount;
    content.imageCompleted = milestones;
    content.dayMax = monthDays;
    content.dayCompleted = won;
    content.position_dayCompleted = marker;
    for (size_t i = 0; i < 3; ++i) {
        // The paths must match the names given in the loop above, such as "chest_1/picture": the
        // result is dereferenced without a test, so a renamed node breaks this step.
        Node& picture = *bar.Find(fmt::format("chest_{}/picture", i + 1));
        content.ButtonReward[i] = picture.Find("open");
        content.imageLock[i] = picture.Find("lock");
        content.imageCheck[i] = picture.Find("check");
    }

    // Without a handler of its own, a chest opens through the calendar.
    Ref<DatePickerSettings> settings = *month.settings;
    for (int i = 0; i < 3; ++i) {
        const int chest = i + 1;
        // The handler is tied to the settings component and keeps its own copy of onChest. With a
        // handler the press ends there, so the calendar's own reward call is not made as well.
        view.chestButtons[size_t(i)]->onClick.Subscribe(*month.settings, [onChest, chest, settings] {
            if (onChest) return onChest(chest);
            if (!settings) return;
            if (chest == 1) settings->GetReward_1();
            if (chest == 2) settings->GetReward_2();
            if (chest == 3) settings->GetReward_3();
        });
    }
    return view;
}

}  // namespace zirra
