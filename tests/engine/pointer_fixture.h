#pragma once

// A world with a display of 1080 x 1920 pixels (so one canvas unit is one pixel), an input queue, an event system
// and a root canvas, and the player's hands: presses, drags and the wheel in canvas coordinates, y upwards, each
// followed by a frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/input/input_queue.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/graphic.h"
#include "engine/world.h"

namespace zirra::testing {

// Draws nothing; receives the pointer over its rectangle.
struct Box : Graphic {
    void Populate(Mesh&) override {}
};

struct PointerFixture : ::testing::Test {
    static constexpr double kFrame = 1 / 60.0;

    ManualClock clock{WallTime{}};
    Random random{1};
    Display display;
    InputQueue queue;
    World world{clock, random};
    EventSystem* events = nullptr;
    Node* canvas = nullptr;

    PointerFixture() {
        display.Resize(1080, 1920);
        world.services().Provide(&display);
        world.services().Provide(&queue);
        events = new EventSystem(world);
        canvas = &world.activeScene().AddRoot("canvas");
        canvas->Add<Canvas>();
    }
    ~PointerFixture() override { delete events; }

    // A child of `parent` covering `r` of it (from its lower-left corner), with a box that catches the pointer.
    Node& Area(Node& parent, std::string name, Rect r, bool box = true) {
        Node& n = parent.AddChild(std::move(name));
        n.SetAnchors({0, 0}, {0, 0});
        n.SetPivot({0, 0});
        n.SetSizeDelta(r.size());
        n.SetAnchoredPosition(r.min());
        if (box) n.Add<Box>();
        return n;
    }

    void Send(InputEvent::Kind kind, int pointer, Vec2 p, float wheel = 0) {
        InputEvent e;
        e.kind = kind;
        e.pointer = pointer;
        e.x = p.x;
        e.y = float(display.height) - p.y;
        e.wheel = wheel;
        queue.events.push_back(e);
    }
    void Frame() { world.Frame(kFrame); }
    void Down(Vec2 p, int pointer = 0) {
        Send(InputEvent::Kind::PointerDown, pointer, p);
        Frame();
    }
    void MoveTo(Vec2 p, int pointer = 0) {
        Send(InputEvent::Kind::PointerMove, pointer, p);
        Frame();
    }
    void Up(Vec2 p, int pointer = 0) {
        Send(InputEvent::Kind::PointerUp, pointer, p);
        Frame();
    }
    void Tap(Vec2 p, int pointer = 0) {
        Down(p, pointer);
        Up(p, pointer);
    }
    // Press, move in `steps` frames, release.
    void Drag(Vec2 from, Vec2 to, int steps = 10, int pointer = 0) {
        Down(from, pointer);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)), pointer);
        Up(to, pointer);
    }
    void Wheel(Vec2 p, float notches) {
        Send(InputEvent::Kind::Wheel, 0, p, notches);
        Frame();
    }
    void Key(Key key) {
        InputEvent e;
        e.kind = InputEvent::Kind::KeyDown;
        e.key = key;
        queue.events.push_back(e);
        Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

}  // namespace zirra::testing
