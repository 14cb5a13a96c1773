// The window's events: SDL's, turned into the game's own.

#include <algorithm>
#include <array>
#include <utility>

#include "platform/window_impl.h"

namespace zirra {
namespace {

// Several SDL keys may share one of our keys: Return and the keypad's Enter both give Key::Enter,
// and the keypad's 4, 6, 8 and 2 act as arrows. The stated size must match the rows: one row too
// many does not compile, while a missing one leaves a zeroed pair, which SDLK_UNKNOWN (0) would
// match.
constexpr std::array<std::pair<SDL_Keycode, Key>, 22> kKeys{{
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
    {SDLK_KP_4, Key::Left},
    {SDLK_KP_6, Key::Right},
    {SDLK_KP_8, Key::Up},
    {SDLK_KP_2, Key::Down},
}};

// A key outside the table gives Key::Unknown; its KeyDown and KeyUp are still sent.
Key ToKey(SDL_Keycode code) {
    for (auto [sdl, key] : kKeys)
        if (sdl == code) return key;
    return Key::Unknown;
}

// Each KMOD mask covers the left and the right key, so either one sets the flag.
Modifiers ToModifiers(Uint16 mod) {
    return {.shift = (mod & KMOD_SHIFT) != 0,
            .control = (mod & KMOD_CTRL) != 0,
            .command = (mod & KMOD_GUI) != 0,
            .alt = (mod & KMOD_ALT) != 0};
}

}  // namespace

// Empties SDL's queue first and waits only if that gave the game nothing. The wait is in whole
// milliseconds and at least 1, so 0.0004 s, which truncates to 0, still waits 1 ms.
void Window::PollEvents(std::vector<InputEvent>& out, double waitSeconds) {
    if (!impl_->window) {
        // Nothing to hear without a display; the wait still paces the caller.
        if (waitSeconds > 0) SDL_Delay(Uint32(waitSeconds * 1000));
        return;
    }
    SDL_Event event;
    // `out` may already hold events, so growth is what counts. SDL events that Translate ignores,
    // such as a right click, do not stop the wait below; one that arrives during the wait does end
    // it, and `out` may then come back unchanged.
    const size_t before = out.size();
    while (SDL_PollEvent(&event)) impl_->Translate(event, out);
    if (out.size() > before || waitSeconds <= 0) return;
    // Wakes at the first event or the timeout; SDL wakes at least every few milliseconds to pump the system.
    if (SDL_WaitEventTimeout(&event, std::max(1, int(waitSeconds * 1000)))) {
        impl_->Translate(event, out);
        while (SDL_PollEvent(&event)) impl_->Translate(event, out);
    }
}

// Turns one SDL event into at most one of ours. Window events leave the first switch by `break`
// and are sorted out in the second; every other kind returns from the first.
void Window::Impl::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    using Kind = InputEvent::Kind;
    // SDL gives mouse positions in logical points, the game wants drawing pixels: with 540 points
    // shown on 1080 pixels the scale is 2, and x = 100 becomes 200.
    const float scale = Scale();
    auto pointer = [&](Kind kind, int id, float x, float y) {
        InputEvent event;
        event.kind = kind;
        event.pointer = id;
        event.x = x;
        event.y = y;
        // SDL's pointer events carry no modifiers, so the keyboard's current state is asked
        // instead.
        event.modifiers = ToModifiers(Uint16(SDL_GetModState()));
        out.push_back(std::move(event));
    };
    auto plain = [&](Kind kind) {
        InputEvent event;
        event.kind = kind;
        out.push_back(std::move(event));
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Pointer 0 is the mouse, heard through its left button alone. Mouse events that SDL
            // makes up from a touch are dropped, since the finger cases already report that touch.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            pointer(e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, 0, e.button.x * scale,
                    e.button.y * scale);
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            pointer(Kind::PointerMove, 0, e.motion.x * scale, e.motion.y * scale);
            return;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            pointer(Kind::Wheel, 0, x * scale, y * scale);
            const float notches = e.wheel.preciseY;
            // `pointer` has just appended the event, so back() is the one to complete. A flipped
            // direction, as with natural scrolling, is turned back so that the sign means the same
            // on every system.
            out.back().wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
            return;
        }
        case SDL_FINGERDOWN: {
            // Takes the lowest number no finger holds, from 1 since 0 is the mouse. With fingers 1
            // and 2 down, lifting 1 lets the next touch be 1 again.
            int id = 1;
            while (std::any_of(fingers.begin(), fingers.end(), [id](auto& entry) { return entry.second == id; })) ++id;
            fingers[e.tfinger.fingerId] = id;
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer, &w, &h);
            // Finger positions run from 0 to 1 across the window, so they are multiplied by the
            // output size and not by `scale`: 0.5 on 1080 pixels is 540.
            pointer(Kind::PointerDown, id, e.tfinger.x * w, e.tfinger.y * h);
            return;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = fingers.find(e.tfinger.fingerId);
            // A finger whose press was not recorded has no pointer number, so its moves and
            // release are ignored.
            if (it == fingers.end()) return;
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer, &w, &h);
            pointer(e.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove, it->second, e.tfinger.x * w,
                    e.tfinger.y * h);
            // Erased only after the event is made, which still reads the number through `it`.
            if (e.type == SDL_FINGERUP) fingers.erase(it);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            InputEvent event;
            event.kind = e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
            event.key = ToKey(e.key.keysym.sym);
            event.modifiers = ToModifiers(e.key.keysym.mod);
            out.push_back(std::move(event));
            return;
        }
        case SDL_TEXTINPUT: {
            InputEvent event;
            event.kind = Kind::Text;
            event.text = e.text.text;
            out.push_back(std::move(event));
            return;
        }
        case SDL_QUIT:
            plain(Kind::Quit);
            return;
        case SDL_WINDOWEVENT:
            break;
        default:
            return;
    }
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            InputEvent event;
            event.kind = Kind::Resize;
            // The renderer is asked because the event's own numbers are in logical points.
            SDL_GetRendererOutputSize(renderer, &event.width, &event.height);
            out.push_back(std::move(event));
            return;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag's old value is checked so that the game hears each change once; SHOWN on a
            // window that was not minimised sends nothing.
            if (!std::exchange(minimised, true)) plain(Kind::Minimised);
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (std::exchange(minimised, false)) plain(Kind::Restored);
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            // Uncovered: the last frame is shown again, without troubling the game.
            if (lastTextures && !minimised) {
                // This runs inside PollEvents, after the store may have changed since Present:
                // Draw uploads newer pages and skips batches whose page was released.
                Draw(lastList, *lastTextures);
                SDL_RenderPresent(renderer);
            }
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            plain(Kind::FocusGained);
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            plain(Kind::FocusLost);
            return;
        case SDL_WINDOWEVENT_LEAVE:
            plain(Kind::PointerLeave);
            return;
        default:
            return;
    }
}

}  // namespace zirra
