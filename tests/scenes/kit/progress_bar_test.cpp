#include <gtest/gtest.h>

#include "engine/draw/draw_fixture.h"
#include "engine/ui/image.h"
#include "scenes/kit/widgets.h"

namespace zirra {
namespace {

using ProgressBar = testing::DrawFixture;

// A bar made and set in a part that is laid out later (a panel that comes up afterwards) has its fill in
// proportion to its laid-out track on the first frame, and a little progress is still a dot as wide as the bar.
TEST_F(ProgressBar, FillsItsLaidOutTrackOnTheFirstFrame) {
    Node& canvas = AddCanvas("canvas");
    world.Frame(1 / 60.0);
    Node& page = canvas.AddChild("page");
    page.Stretch();
    page.SetActive(false);
    Node& panel = AddBox(page, "panel", {0, 0}, {600, 60});
    kit::BarParts bar = kit::ProgressBar(panel, "bar", kit::colors::Gold);
    bar.node->Stretch();
    bar.Set(0.5f, "5/10");
    page.SetActive(true);
    world.Frame(1 / 60.0);
    EXPECT_FLOAT_EQ(bar.fill->node().size().x, 300);

    bar.Set(0.01f);
    world.Frame(1 / 60.0);
    EXPECT_FLOAT_EQ(bar.fill->node().size().x, 60);
    panel.SetSize({1000, 60});
    world.Frame(1 / 60.0);
    EXPECT_FLOAT_EQ(bar.fill->node().size().x, 60);
    bar.Set(1);
    EXPECT_FLOAT_EQ(bar.fill->node().size().x, 1000);
}

}  // namespace
}  // namespace zirra
