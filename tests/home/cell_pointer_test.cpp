#include <gtest/gtest.h>

#include "engine/pointer_fixture.h"
#include "engine/ui/controls/scroll_view.h"
#include "home/calendar/date_picker_content.h"

namespace zirra::home {
namespace {

// A cell that shows nothing but catches the pointer over its rectangle.
class BoxCell final : public DatePickerCell {
public:
    bool selected = false, enabled = true;
    Day day{};
    Color MarkerColor() const override { return colors::Clear; }
    void SetMarkerColor(Color) override {}
    bool CellSelected() const override { return selected; }
    void SetCellSelected(bool s) override { selected = s; }
    bool CellEnabled() const override { return enabled; }
    void SetCellEnabled(bool e) override { enabled = e; }
    Day DayValue() const override { return day; }
    void SetDayValue(Day d) override { day = d; }
    void SetText(const std::string&) override {}
    void SetText_DayName(const std::string&) override {}
    void SetInitialSettings(bool e, bool s) override { enabled = e, selected = s; }
    void SetInitialSettings_AfterToday(bool e, bool s) override { enabled = e, selected = s; }
    void SetInitialSettings_Completed(bool e, bool s) override { enabled = e, selected = s; }
};

// A calendar of 700 x 600 on a page of a horizontal pager, as the home screen holds it.
struct CellPointer : testing::PointerFixture {
    ScrollView* pager = nullptr;
    Node* page = nullptr;
    DatePickerContent* content = nullptr;

    CellPointer() {
        clock.Set(WallTime{std::chrono::sys_days{std::chrono::year{2027} / 3 / 17}});
        Node& view = Area(*canvas, "pager", {0, 0, 1080, 1920});
        pager = &view.Add<ScrollView>();
        pager->vertical = false;
        page = &Area(view, "pages", {0, 0, 3240, 1920}, false);
        pager->content = page;
        Node& grid = Area(*page, "calendar", {100, 600, 700, 600}, false);
        grid.Add<DatePickerSettings>();
        content = &grid.Add<DatePickerContent>();
        content->firstDayOfWeek = 1;
        content->cellTemplate = [](Node& parent) -> DatePickerCell& {
            Node& cell = parent.AddChild("cell");
            cell.Add<testing::Box>();
            return cell.Add<BoxCell>();
        };
        Frame();
        Frame();
    }
    // The middle of the cell in row `row` and column `column`, in canvas units.
    static Vec2 CellAt(int column, int row) { return {100 + 100 * column + 50, 600 + 600 - 100 * row - 50}; }
};

TEST_F(CellPointer, APressSelectsAndASwipeMovesThePager) {
    Down(CellAt(2, 1));  // 10 March: a press is enough
    EXPECT_TRUE(content->Selection().IsSingleDateSelected(MakeDay(2027, 3, 10)));
    Up(CellAt(2, 1));

    // In single mode a drag across the days is the pager's.
    const float before = page->anchoredPosition().x;
    Drag(CellAt(4, 1), CellAt(0, 1), 10);
    EXPECT_LT(page->anchoredPosition().x, before - 100);

    // In range mode it is the calendar's: the days it crosses, and the pager stays.
    content->SetSelectionMode(SelectionType::Range);
    pager->StopMovement();
    pager->SetHorizontalNormalizedPosition(0);
    Frame();
    const float settled = page->anchoredPosition().x;
    ASSERT_EQ(settled, before);
    Drag(CellAt(0, 2), CellAt(3, 2), 10);  // 15 to 18 March
    EXPECT_EQ(page->anchoredPosition().x, settled);
    EXPECT_EQ(content->Selection().Count(), 4);
    EXPECT_TRUE(content->Selection().Contains(MakeDay(2027, 3, 18)));
}

}  // namespace
}  // namespace zirra::home
