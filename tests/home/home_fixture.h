#pragma once

// A world with a canvas, a preference store in a file of the test's own and a captured log; `build` fills the
// scene's canvas before it wakes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/data/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/display.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zirra::home {

struct HomeFixture : ::testing::Test {
    LogCapture log;
    ManualClock clock{WallTime{}};
    Random random{1};
    Display display;
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("zirra-home-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".prefs");
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<World> world;
    std::function<void(Node& canvas)> build;

    HomeFixture() {
        std::filesystem::remove(file);
        prefs = std::make_unique<Preferences>(file);
    }
    ~HomeFixture() override {
        world.reset();
        std::filesystem::remove(file);
    }
    void Boot() {
        world = std::make_unique<World>(clock, random);
        world->services().Provide(&display);
        world->services().Provide(prefs.get());
        world->RegisterScene("s", [this](Scene& scene) {
            Node& canvas = scene.AddRoot("canvas");
            canvas.Add<Canvas>();
            if (build) build(canvas);
        });
        world->Boot("s");
        Frames(2);
    }
    void Frames(int n, double seconds = 1 / 60.0) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(std::chrono::duration<double>(seconds));
            world->Frame(seconds);
        }
    }
    // A scroll view of `size` with an empty content, as the list views want it.
    static ScrollView& Area(Node& parent, Vec2 size, bool horizontal) {
        Node& view = parent.AddChild("view");
        view.SetSize(size);
        ScrollView& scroll = view.Add<ScrollView>();
        scroll.horizontal = horizontal;
        scroll.vertical = !horizontal;
        scroll.inertia = false;
        scroll.movement = ScrollView::Movement::Clamped;
        Node& content = view.AddChild("content");
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        scroll.content = content;
        return scroll;
    }
};

}  // namespace zirra::home
