/*
 * Checks how SDL events become the program's own input events. Each test pushes raw events onto
 * SDL's queue and then polls the window once, so the result shows the order, the translation and
 * which events were dropped. Setup polls once beforehand, so that counts start from an empty
 * queue.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/window.h"

namespace zirra {
namespace {

using Kind = InputEvent::Kind;

// A real window on SDL's display-less driver, fed events as the system would send them.
struct WindowEvents : ::testing::Test {
    std::unique_ptr<Window> window;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = Window::Open({.width = 540, .height = 960}, error);
        // Unset before the assertion, so the variable does not leak into later tests even when
        // opening fails.
        unsetenv("SDL_VIDEODRIVER");
        ASSERT_TRUE(window) << error;
        Poll();  // what opening the window itself sent
    }
    std::vector<InputEvent> Poll() {
        std::vector<InputEvent> events;
        window->PollEvents(events, 0);
        return events;
    }
    // SDL_PushEvent returns 1 when the event was queued, and 0 or less when it was filtered out or
    // failed. The assertion leaves only this helper, so the test itself runs on after a failure.
    static void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    // The device number matters: SDL marks mouse events it makes from touches with
    // SDL_TOUCH_MOUSEID, while the default 0 stands for an ordinary mouse.
    static void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse helper's
    // window coordinates.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    static void KeyDown(SDL_Keycode key, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        Push(e);
    }
};

TEST_F(WindowEvents, TheMouseIsPointerZeroAndOnlyItsPrimaryButtonPresses) {
    // Mouse positions arrive in window units and are reported in pixels: at a density of 2, x =
    // 100 becomes 200.
    const float scale = window->density();
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID);  // a touch already heard as a touch
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 101, 201);
    const auto events = Poll();
    // Four events went in and two come out: the right button and the press made from a touch are
    // dropped.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::PointerDown);
    EXPECT_EQ(events[0].pointer, 0);
    EXPECT_FLOAT_EQ(events[0].x, 100 * scale);
    EXPECT_FLOAT_EQ(events[0].y, 200 * scale);
    EXPECT_EQ(events[1].kind, Kind::PointerUp);
}

// Finger 77 takes pointer 1 and finger 12 takes 2. Lifting 77 frees 1, which finger 40 then gets,
// the lowest free number. Number 0 stays with the mouse.
TEST_F(WindowEvents, FingersArePointersFromOneAndAFreedNumberIsReused) {
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f);
    Finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 40, 0.2f, 0.2f);
    Finger(SDL_FINGERMOTION, 999, 0.2f, 0.2f);  // never went down
    const auto events = Poll();
    // The motion of the unknown finger 999 yields no event, so five pushed events give four.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].pointer, 1);
    EXPECT_FLOAT_EQ(events[0].x, 0.5f * window->pixelWidth());
    EXPECT_FLOAT_EQ(events[0].y, 0.25f * window->pixelHeight());
    EXPECT_EQ(events[1].pointer, 2);
    EXPECT_EQ(events[2].kind, Kind::PointerUp);
    EXPECT_EQ(events[2].pointer, 1);
    EXPECT_EQ(events[3].kind, Kind::PointerDown);
    EXPECT_EQ(events[3].pointer, 1);
}

TEST_F(WindowEvents, KeysCarryTheirModifiersAndBothBackKeysAreBack) {
    struct Case {
        SDL_Keycode sdl;
        Uint16 mod;
        Key key;
        Modifiers modifiers;
    };
    // Left and right modifier keys count alike, and several can be set at once. A key without a
    // meaning of its own is still delivered, as Key::Unknown, which is why the number of events
    // must equal the number of cases.
    const Case cases[] = {
        {SDLK_ESCAPE, KMOD_NONE, Key::Back, {}},
        {SDLK_AC_BACK, KMOD_NONE, Key::Back, {}},
        {SDLK_c, KMOD_LCTRL, Key::C, {.control = true}},
        {SDLK_v, KMOD_RGUI | KMOD_LSHIFT, Key::V, {.shift = true, .command = true}},
        {SDLK_BACKSPACE, KMOD_LALT, Key::Backspace, {.alt = true}},
        {SDLK_F5, KMOD_NONE, Key::Unknown, {}},
    };
    for (const Case& c : cases) KeyDown(c.sdl, c.mod);
    const auto events = Poll();
    ASSERT_EQ(events.size(), std::size(cases));
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, Kind::KeyDown);
        EXPECT_EQ(events[i].key, cases[i].key);
        EXPECT_EQ(events[i].modifiers, cases[i].modifiers);
    }
}

TEST_F(WindowEvents, WheelTextAndQuitArriveAsTheirOwnKinds) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // A flipped direction means that the system has reversed the sign, so the window turns it
    // back: 1.5 arrives as -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text lies in a fixed array inside the event, so it is copied along when the event is
    // queued; the size given keeps the copy within that array.
    SDL_strlcpy(text.text.text, "é", sizeof text.text.text);
    Push(text);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    const auto events = Poll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::Wheel);
    EXPECT_FLOAT_EQ(events[0].wheel, -1.5f);
    EXPECT_EQ(events[1].kind, Kind::Text);
    EXPECT_EQ(events[1].text, "é");
    EXPECT_EQ(events[2].kind, Kind::Quit);
}

}  // namespace
}  // namespace zirra
