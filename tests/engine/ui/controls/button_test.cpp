/*
 * Drives buttons and a toggle with simulated pointer input and checks the clicks, selection
 * states, tints and value changes that come out. Controls are placed at known rectangles on the
 * fixture's canvas, so the coordinates of a tap decide which control gets it. Callbacks write into
 * locals of the test, which must therefore outlive the controls that hold them or the last call
 * those controls make.
 */
#include "engine/ui/controls/button.h"

#include <gtest/gtest.h>

#include "engine/pointer_fixture.h"
#include "engine/ui/controls/toggle.h"

namespace zirra {
namespace {

using ButtonTest = testing::PointerFixture;
using testing::Box;

TEST_F(ButtonTest, ClicksOnlyWhileInteractable) {
    struct Case {
        const char* what;
        std::function<void(Node& panel, Button&)> change;
        int clicks;
    } cases[] = {
        {"plain", [](Node&, Button&) {}, 1},
        {"not interactable", [](Node&, Button& b) { b.SetInteractable(false); }, 0},
        {"disabled", [](Node&, Button& b) { b.SetEnabled(false); }, 0},
        {"under a group that is not interactable", [](Node& p, Button&) { p.Add<CanvasGroup>().interactable = false; },
         0},
    };
    for (auto& c : cases) {
        Node& panel = Area(*canvas, "panel", {0, 0, 400, 400}, false);
        Node& node = Area(panel, "button", {100, 100, 200, 100});
        auto& button = node.Add<Button>();
        int clicks = 0;
        button.onClick.Subscribe([&] { ++clicks; });
        // The change comes after the subscription and before the tap, so a count of 0 means the
        // click was withheld and not that nobody was listening.
        c.change(panel, button);
        Tap({150, 150});
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // The next case puts its button on the same spot, so this panel has to be gone first. The
        // frame also runs while the captured click counter still exists.
        world.Destroy(panel);
        Frame();
    }
}

TEST_F(ButtonTest, StatesFollowThePointerThroughTheTransition) {
    Node& node = Area(*canvas, "button", {100, 100, 200, 100});
    auto& button = node.Add<Button>();
    std::vector<SelectionState> shown;
    button.transition = Selectable::Transition::Callback;
    // Eight states are expected from the seven steps below: the first Normal is reported before
    // the pointer reaches the button.
    button.SetStateCallback([&](SelectionState s) { shown.push_back(s); });

    MoveTo({150, 150});
    Down({150, 150});
    MoveTo({600, 600});  // dragged off while held: no longer pressed-looking
    MoveTo({150, 150});
    // Released over the button, so it falls back to Highlighted; Normal follows only when the
    // pointer leaves.
    Up({150, 150});
    MoveTo({600, 600});
    button.SetInteractable(false);
    using S = SelectionState;
    EXPECT_EQ(shown, (std::vector<S>{S::Normal, S::Highlighted, S::Pressed, S::Normal, S::Pressed, S::Highlighted,
                                     S::Normal, S::Disabled}));

    auto& tinted = Area(*canvas, "tinted", {500, 100, 200, 100}).Add<Button>();
    tinted.transition = Selectable::Transition::ColorTint;
    tinted.colors.pressed = Color::Hex(0x6B3FE0);
    // The button spans x 500 to 700, clear of the first one. The tint must match exactly right
    // after the press, with no extra frames for a fade.
    Down({550, 150});
    EXPECT_EQ(tinted.node().Get<Graphic>()->color(), Color::Hex(0x6B3FE0));
    Up({550, 150});
    EXPECT_EQ(tinted.node().Get<Graphic>()->color(), tinted.colors.highlighted);
}

// A group turned off and on again through SetInteractable repaints the button: one the pointer left while the
// group was off would otherwise keep showing itself disabled.
TEST_F(ButtonTest, AGroupTurnedBackOnShowsItsButtonsAgain) {
    Node& panel = Area(*canvas, "panel", {0, 0, 400, 400}, false);
    auto& group = panel.Add<CanvasGroup>();
    auto& button = Area(panel, "button", {100, 100, 200, 100}).Add<Button>();
    SelectionState shown = SelectionState::Normal;
    button.transition = Selectable::Transition::Callback;
    button.SetStateCallback([&](SelectionState s) { shown = s; });
    MoveTo({150, 150});
    group.SetInteractable(false);
    EXPECT_EQ(shown, SelectionState::Disabled);
    // Leaving while the group is off means the button must come back as Normal, not as the
    // Highlighted it had before.
    MoveTo({600, 600});
    group.SetInteractable(true);
    EXPECT_EQ(shown, SelectionState::Normal);
    world.Destroy(panel);  // before `shown` goes: the button shows itself disabled as it leaves
    Frame();
}

TEST_F(ButtonTest, ToggleSwitchesItsMarkAndReportsChanges) {
    Node& node = Area(*canvas, "toggle", {100, 100, 200, 100});
    auto& toggle = node.Add<Toggle>();
    toggle.SetMark(Area(node, "tick", {0, 0, 50, 50}).Get<Box>());
    // The toggle starts off, so handing it a mark must switch that mark off at once.
    EXPECT_FALSE(toggle.mark()->enabled());
    std::vector<bool> changes;
    toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    Tap({250, 150});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.mark()->enabled());
    Tap({250, 150});
    // The mark still follows the value here, but no third entry may appear in the list of changes.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.mark()->enabled());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace zirra
