/*
 * Builds a scene with two tabbed pages that show what the calendar can do: one for browsing months
 * and years with a drop-down picker, one for the ways of selecting days. BuildSamples lays out the
 * frame and has both pages built up front; the tabs then merely switch which one is active. A page
 * wires its buttons to a tutorial component on the page node, which in turn is given the
 * calendar's settings and the texts to write to. Handlers hold references that they test before
 * use.
 */
#include "scenes/calendar_samples/calendar_samples_scene.h"

#include "engine/draw/stock_art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/world.h"
#include "home/calendar/date_picker_buttons.h"
#include "home/calendar/date_picker_content.h"
#include "home/calendar/date_picker_drop_down.h"
#include "home/calendar/text_boxes.h"
#include "home/effects/calendar_samples.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/main/calendar_view.h"
#include "scenes/main/main_scene.h"

namespace zirra {

using namespace home;

namespace {

// The corners are fractions of the parent, with y counted from the bottom, and no extra size is
// added: {0, 0.3} to {1, 1} covers the upper 70 percent and follows the parent when it resizes.
Node& Area(Node& parent, const char* name, Vec2 min, Vec2 max) {
    Node& node = parent.AddChild(name);
    node.SetAnchors(min, max);
    node.SetSizeDelta({0, 0});
    return node;
}

// A chunky button with a localised caption across an anchored box.
kit::ButtonParts Action(Node& parent, const char* name, const char* key, kit::Tone tone, Vec2 min, Vec2 max,
                        std::function<void()> onClick) {
    kit::ButtonParts parts = kit::ChunkyButton(parent, name, key, tone, std::move(onClick));
    parts.node->SetAnchors(min, max);
    // Takes 16 off the width, so buttons whose boxes touch still have a gap between them.
    parts.node->SetSizeDelta({-16, 0});
    if (parts.label) kit::Localize(*parts.label, key);
    return parts;
}

Text& Info(Node& parent, const char* name, Vec2 min, Vec2 max) {
    Node& area = Area(parent, name, min, max);
    Text& text = kit::Label(area, "text", "", kit::sizes::Small, kit::colors::White);
    return text;
}

// The display page: the month with its arrows, a year to jump to, the shown month as "MM-yyyy" and a drop-down.
void DisplayPage(Node& page, const Component& texts, Node& overlay) {
    // The page is stacked by fractions from the top: calendar down to 0.3, shown month to 0.22,
    // year controls to 0.11, and the drop-down in the last 0.09.
    MonthCalendar month = BuildMonthCalendar(Area(page, "calendar", {0, 0.3f}, {1, 1}), "card", &page);
    auto& sample = page.Add<DisplayTutorial>();
    sample.Picker = month.settings;
    sample.InfoText = Info(page, "shown", {0, 0.22f}, {1, 0.29f});

    Node& years = Area(page, "years", {0, 0.11f}, {1, 0.21f});
    // The click handler is left empty because the PrevYearButton component on the button's node
    // stands in for it; the next-year button is made the same way.
    Action(years, "prev_year", "Samples_PrevYear_ID", kit::Tone::Blue, {0, 0}, {0.25f, 1}, {})
        .node->Add<PrevYearButton>();
    Node& yearBox = Area(years, "year", {0.27f, 0.05f}, {0.5f, 0.95f});
    kit::Panel(yearBox, "box", kit::colors::White);
    Node& fieldNode = Area(yearBox, "field", {0, 0}, {1, 1});
    auto& field = fieldNode.Add<TextField>();
    // Four characters are enough for a year such as 2024.
    field.SetCharacterLimit(4);
    field.textLabel().SetFontSize(kit::sizes::Body);
    field.textLabel().SetColor(kit::colors::Ink);
    field.textLabel().SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    // Starts from the current year, so the field holds a valid number before anything is typed.
    field.SetText(std::to_string(YearOf(TodayOf(page.world()))));
    // The sample is given the field's label, not the field, so it works from the text as
    // displayed.
    sample.YearText = field.textLabel();
    Ref<DisplayTutorial> sampleRef = sample;
    // Submitting the field and pressing the go button lead to the same call. The submitted string
    // is ignored, as the sample has the label to go by.
    field.onSubmit = [sampleRef](const std::string&) {
        if (sampleRef) sampleRef->ModifyYear();
    };
    Action(years, "go", "Samples_ShowYear_ID", kit::Tone::Green, {0.52f, 0}, {0.75f, 1}, [sampleRef] {
        if (sampleRef) sampleRef->ModifyYear();
    });
    Action(years, "next_year", "Samples_NextYear_ID", kit::Tone::Blue, {0.75f, 0}, {1, 1}, {})
        .node->Add<NextYearButton>();

    // The drop-down: a button with the chosen day that opens a calendar over everything.
    Node& drop = Area(page, "drop_down", {0.15f, 0}, {0.85f, 0.09f});
    // Built without a caption; it gets the prompt below, once that has been translated.
    kit::ButtonParts open = kit::ChunkyButton(drop, "button", "", kit::Tone::Violet, {});
    open.node->Stretch();
    auto& dropDown = drop.Add<DatePickerDropDown>();
    dropDown.Label = open.label;
    dropDown.DropDownButton = open.button;
    // The same translated prompt goes to the component and onto the button, so the caption agrees
    // with the component's idea of nothing being chosen.
    dropDown.NoSelectionPrompt = kit::Tr(texts, "Samples_PickDate_ID");
    open.label->SetText(dropDown.NoSelectionPrompt);
    // The pop-over is a calendar of its own, beside the page's rather than in it; its root shows and hides.
    Node& popOverArea = Area(overlay, "pop_over", {0.06f, 0.12f}, {0.94f, 0.62f});
    MonthCalendar popOver = BuildMonthCalendar(popOverArea, "card", &popOverArea);
    popOver.content->dailyChallenge = false;
    // Having no day chosen is a valid state for this calendar, which is what the prompt on the
    // button stands for.
    popOver.content->SetAllowEmptySelection(true);
    dropDown.DropDownContent = popOver.settings;
}

// The selection page: a calendar whose mode the player picks, the selection spelled out, and code that selects.
void SelectionPage(Node& page, const Component& texts) {
    MonthCalendar month = BuildMonthCalendar(Area(page, "calendar", {0, 0.43f}, {1, 1}), "card", &page);
    DatePickerContent& content = *month.content;
    content.dailyChallenge = false;
    // Range is also the first tab and the first entry of kModes below; keep the three in step so
    // that the calendar starts in the mode listed first.
    content.SetSelectionMode(SelectionType::Range);
    auto& sample = page.Add<SelectionTutorial>();
    sample.DatePicker = month.settings;

    Node& summary = Area(page, "selection", {0, 0.365f}, {1, 0.425f});
    auto& box = summary.Add<SelectionTextBox>();
    box.SetAlignment(TextAnchor::MiddleCenter);
    box.SetTextSize(int(kit::sizes::Body));
    box.SetStyle(home::FontStyle::Bold);

    Ref<DatePickerContent> contentRef = content;
    Node& modes = Area(page, "modes", {0, 0.28f}, {1, 0.355f});
    // The captions and kModes are matched by position: index 1 is the "multiple" caption and
    // SelectionType::Multiple. The index is used unchecked, so a new tab needs an entry in both
    // lists.
    kit::Tabs(
        modes, "tabs",
        {kit::Tr(texts, "Samples_Range_ID"), kit::Tr(texts, "Samples_Multiple_ID"), kit::Tr(texts, "Samples_One_ID")},
        [contentRef](int index) {
            static constexpr SelectionType kModes[] = {SelectionType::Range, SelectionType::Multiple,
                                                       SelectionType::Single};
            if (contentRef) contentRef->SetSelectionMode(kModes[index]);
        })
        ->node->Stretch();

    Ref<SelectionTutorial> sampleRef = sample;
    Node& actions = Area(page, "actions", {0, 0.185f}, {1, 0.27f});
    // The three buttons split the row at 0.34 and 0.67. The first two call the sample's code,
    // while the last relies on the TodayButton component.
    Action(actions, "only_today", "Samples_OnlyToday_ID", kit::Tone::Blue, {0, 0}, {0.34f, 1}, [sampleRef] {
        if (sampleRef) sampleRef->SelectSingleDate();
    });
    Action(actions, "six_days", "Samples_SixDays_ID", kit::Tone::Green, {0.34f, 0}, {0.67f, 1}, [sampleRef] {
        if (sampleRef) sampleRef->SelectDateRange();
    });
    Action(actions, "today", "Samples_Today_ID", kit::Tone::Gold, {0.67f, 0}, {1, 1}, {}).node->Add<TodayButton>();

    Node& list = Area(page, "dates", {0, 0}, {1, 0.175f});
    sample.InfoText = kit::Label(list, "text", "", kit::sizes::Tiny, kit::colors::White);
}

void BuildSamples(Scene& scene) {
    Node& canvas = scene.AddRoot(kCalendarSamplesScene);
    canvas.Add<Canvas>();
    kit::Background(canvas, "home");
    Node& safe = Area(canvas, "page", {0, 0}, {1, 1});
    // Replaces the anchored box with one inset by 40 on all four sides.
    safe.Stretch({40, 40}, {40, 40});

    Node& top = Area(safe, "top", {0, 0.92f}, {1, 1});
    kit::ButtonParts back = kit::RoundButton(top, "back", kit::icons::Back, kit::Tone::Glass, {});
    back.node->SetAnchors({0, 0.5f}, {0, 0.5f});
    back.node->SetPivot({0, 0.5f});
    Ref<Node> canvasRef = canvas;
    back.button->onClick.Subscribe(canvas, [canvasRef] {
        if (canvasRef) canvasRef->world().LoadScene(kMainScene);
    });
    Node& title = Area(top, "title", {0, 0}, {1, 1});
    // Equal insets keep the title centred on the page and clear of the back button at the left.
    title.Stretch({130, 0}, {130, 0});
    kit::Localize(kit::Label(title, "text", "", kit::sizes::Heading, kit::colors::White), "Samples_Title_ID");

    Node& tabs = Area(safe, "pages", {0.1f, 0.85f}, {0.9f, 0.91f});
    Node& pages = Area(safe, "views", {0, 0}, {1, 0.84f});
    Node& display = Area(pages, "display", {0, 0}, {1, 1});
    Node& selection = Area(pages, "selection", {0, 0}, {1, 1});
    // Looking up a translation takes a component, and the canvas serves as one for both pages.
    const Canvas& texts = *canvas.Get<Canvas>();
    // The pop-over is put under the page's outer node rather than under the display page. The tab
    // row and the views were added there earlier, so it comes after them and is drawn on top.
    DisplayPage(display, texts, safe);
    SelectionPage(selection, texts);
    // Hidden once it is fully built, which leaves the display page showing, in line with tab 0.
    selection.SetActive(false);
    Ref<Node> displayRef = display, selectionRef = selection;
    kit::Tabs(tabs, "tabs", {kit::Tr(texts, "Samples_Display_ID"), kit::Tr(texts, "Samples_Selection_ID")},
              [displayRef, selectionRef](int index) {
                  if (displayRef) displayRef->SetActive(index == 0);
                  if (selectionRef) selectionRef->SetActive(index == 1);
              })
        ->node->Stretch();
}

}  // namespace

// Hands over the builder under the scene's name; the same constant also names the root node that
// BuildSamples adds.
void RegisterCalendarSamplesScene(World& world) {
    world.RegisterScene(kCalendarSamplesScene, BuildSamples);
}

}  // namespace zirra
