/*
 * Builds a whole calendar and lets a test drive it by hand: put won days in the store, set fields
 * on the content, call Open, then act on the content and read what the recording cells were left
 * with. Time moves only through Frames, so today stays the 17th however long a test takes to run.
 * Win writes straight to the store and tells the content nothing, so call it before Open or
 * SetMonthAndYear, which fill the cells.
 */
#pragma once

// A calendar on a world whose clock reads 17 March 2027, 10:00, with a preference store of its own and the
// game's texts. Its cells are plain recorders of what the content asks of them.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "engine/data/preferences.h"
#include "engine/world.h"
#include "home/calendar/date_picker_content.h"
#include "platform/log.h"
#include "services/localization.h"

namespace zirra::home {

enum class Look { None, Standard, AfterToday, Completed };

// Remembers its state and the look it was last given.
class RecordingCell final : public DatePickerCell {
public:
    Look look = Look::None;
    std::string text;
    Color marker = colors::Clear;
    bool selected = false, enabled = true;
    bool today = false, needsVideo = false, won = false;
    Day day{};

    Color MarkerColor() const override { return marker; }
    // The single setters for marker, selection and enabled put the look back to Standard, while
    // the three SetInitialSettings calls choose it. A cell that reads Completed or AfterToday has
    // therefore had none of those setters called since its last fill.
    void SetMarkerColor(Color c) override { marker = c, look = Look::Standard; }
    bool CellSelected() const override { return selected; }
    void SetCellSelected(bool s) override { selected = s, look = Look::Standard; }
    bool CellEnabled() const override { return enabled; }
    void SetCellEnabled(bool e) override { enabled = e, look = Look::Standard; }
    Day DayValue() const override { return day; }
    void SetDayValue(Day d) override { day = d; }
    void SetText(const std::string& t) override { text = t; }
    // Weekday names land in the same field as day numbers, so one recorder serves both the grid
    // and the weekday head.
    void SetText_DayName(const std::string& t) override { text = t; }
    void SetInitialSettings(bool e, bool s) override { Set(Look::Standard, e, s); }
    void SetInitialSettings_AfterToday(bool e, bool s) override { Set(Look::AfterToday, e, s); }
    void SetInitialSettings_Completed(bool e, bool s) override { Set(Look::Completed, e, s); }
    void SetDayMarks(bool t, bool v, bool w) override { today = t, needsVideo = v, won = w; }

private:
    void Set(Look l, bool e, bool s) { look = l, enabled = e, selected = s; }
};

inline DatePickerCell& MakeRecordingCell(Node& parent) {
    return parent.AddChild("cell").Add<RecordingCell>();
}

// The input of a test: appends while `append` is set, as if a modifier key were held.
class HeldKeys final : public DatePickerInput {
public:
    bool append = false;
    MultipleSelectionInputValue MultipleSelectionValue() override {
        return append ? MultipleSelectionInputValue::Append : MultipleSelectionInputValue::Singular;
    }
};

struct CalendarFixture : ::testing::Test {
    LogCapture log;
    ManualClock clock{std::chrono::sys_days{std::chrono::year{2027} / 3 / 17} + std::chrono::hours{10}};
    Random random{1};
    // The process id and the test name keep parallel runs apart. The constructor also empties the
    // folder first, so preferences left by an earlier run cannot count as won days.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zirra-calendar-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The store and the texts are declared before the world and so are destroyed after it; the
    // world's services are given only raw pointers to them.
    std::unique_ptr<Preferences> store;
    std::unique_ptr<Localization> texts;
    World world{clock, random};
    Node* root = nullptr;
    DatePickerSettings* settings = nullptr;
    DatePickerContent* content = nullptr;
    HeldKeys* keys = nullptr;
    int selectionEvents = 0, displayEvents = 0;

    CalendarFixture() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        store = std::make_unique<Preferences>(folder / "prefs.json");
        texts = std::make_unique<Localization>(std::filesystem::path(ZIRRA_CONTENT_DIR) / "localization", store.get());
        world.services().Provide(store.get());
        world.services().Provide(texts.get());
        root = &world.activeScene().AddRoot("calendar");
        settings = &root->Add<DatePickerSettings>();
        Node& grid = root->AddChild("grid");
        keys = &grid.Add<HeldKeys>();
        content = &grid.Add<DatePickerContent>();
        // Cell and CellOf cast to RecordingCell without a check, so they hold only while this
        // template is in place. A fixture that swaps the template needs an accessor of its own.
        content->cellTemplate = MakeRecordingCell;
        content->OnSelectionChanged.Subscribe([this] { ++selectionEvents; });
        content->OnDisplayChanged.Subscribe([this] { ++displayEvents; });
    }
    ~CalendarFixture() override { std::filesystem::remove_all(folder); }

    void Frames(int n = 1, double seconds = 1 / 60.0) {
        for (int i = 0; i < n; ++i) {
            // The clock moves first, so code run by the frame already reads the new time.
            clock.Advance(std::chrono::duration<double>(seconds));
            world.Frame(seconds);
        }
    }
    // Starts the calendar on the month it shows.
    void Open() { Frames(2); }

    static Day D(int y, int m, int d) { return MakeDay(y, m, d); }
    RecordingCell& Cell(int index) const { return static_cast<RecordingCell&>(*content->cells().at(size_t(index))); }
    // The day must be on the shown grid, where neighbouring months' days count too: the result is
    // dereferenced at once.
    RecordingCell& CellOf(Day day) const { return static_cast<RecordingCell&>(*content->GetCellObjectByDate(day)); }
    int IndexOf(Day day) const {
        for (size_t i = 0; i < content->cells().size(); ++i)
            if (content->cells()[i]->DayValue() == day) return int(i);
        // Not on the shown grid. Check for -1 before using it as an index.
        return -1;
    }
    void Win(Day day) { store->SetInt(DayStateKey(day), kDayWon); }
    std::vector<Day> Selected() const {
        return {content->Selection().days().begin(), content->Selection().days().end()};
    }
};

}  // namespace zirra::home
