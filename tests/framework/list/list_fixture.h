#pragma once

// A scroll view with an empty content, as a screen hands it to a list: a viewport `rows` rows high, rows
// 100 units tall, and rows that count how often they were made, bound and given back.

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/display.h"
#include "engine/world.h"

namespace zirra {

inline constexpr float kRowHeight = 100;

struct ListFixture : ::testing::Test {
    ManualClock clock{WallTime{}};
    Random random{1};
    Display display;
    std::unique_ptr<World> world;
    Node* content = nullptr;
    ScrollView* scroll = nullptr;
    std::function<void(Scene&, Node& content, ScrollView& scroll)> build;

    void Boot(float viewportRows) {
        world = std::make_unique<World>(clock, random);
        world->services().Provide(&display);
        world->RegisterScene("s", [this, viewportRows](Scene& scene) {
            Node& canvas = scene.AddRoot("canvas");
            canvas.Add<Canvas>();
            Node& view = canvas.AddChild("view");
            view.SetSize({600, kRowHeight * viewportRows});
            scroll = &view.Add<ScrollView>();
            scroll->horizontal = false;
            scroll->inertia = false;
            scroll->movement = ScrollView::Movement::Unrestricted;
            content = &view.AddChild("content");
            content->SetAnchors({0, 1}, {1, 1});
            content->SetPivot({0.5f, 1});
            content->SetSizeDelta({0, 0});
            scroll->content = content;
            if (build) build(scene, *content, *scroll);
        });
        world->Boot("s");
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(1 / 60.0);
    }
    // Scrolls by code, as a drag would, and lets the frame react.
    void ScrollTo(float offset) {
        content->SetAnchoredPosition({content->anchoredPosition().x, offset});
        Frames(1);
    }
};

}  // namespace zirra
