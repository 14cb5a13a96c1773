#include "scenes/idle/tab_control.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/world_fixture.h"

namespace zirra {
namespace {

struct TabsFixture : testing::WorldFixture {
    Node* view = nullptr;
    std::vector<Ref<Node>> pages;

    void SetUp() override {
        world.RegisterScene("s", [&](Scene& scene) {
            view = &scene.AddRoot("view");
            for (const char* name : {"a", "b", "c"}) pages.push_back(view->AddChild(name));
        });
        world.Boot("s");
    }
};

// One page shows at a time, whichever was shown before; an index past the pages hides them all.
TEST_F(TabsFixture, AChosenTabShowsItsPageAlone) {
    auto select = SwitchPages(*view, pages);
    for (int index : {2, 0, 1, 1}) {
        select(index);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[size_t(i)]->activeSelf(), i == index) << index << " " << i;
    }
    select(3);
    for (const Ref<Node>& page : pages) EXPECT_FALSE(page->activeSelf());
    // Two sets of tabs on one view share its control.
    SwitchPages(*view, pages);
    EXPECT_EQ(view->GetAll<TabControl>().size(), 1u);
}

TEST_F(TabsFixture, ACanvasIsSwitchedWithoutHidingItsNode) {
    Canvas& canvas = pages[0]->Add<Canvas>();
    TabControl& tabs = view->Add<TabControl>();
    tabs.HideCanvas(canvas);
    EXPECT_FALSE(canvas.enabled());
    EXPECT_TRUE(pages[0]->activeSelf());
    tabs.ShowCanvas(canvas);
    EXPECT_TRUE(canvas.enabled());
}

}  // namespace
}  // namespace zirra
