#include "engine/host/host_loop.h"

#include <chrono>
#include <vector>

#include "engine/data/preferences.h"
#include "engine/draw/frame_drawer.h"
#include "engine/world.h"
#include "platform/texture_store.h"
#include "platform/window.h"

namespace zirra {
namespace {

using Seconds = std::chrono::duration<double>;

// The longest sleep between looks at the stop flag, which a signal sets without waking the window.
constexpr double kLongestSleep = 0.1;

double Now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

HostLoop::HostLoop(World& world, Window& window, TextureStore& textures, Preferences& preferences)
    : world_(world), window_(window), textures_(textures), preferences_(preferences) {
    FitDisplay(window.pixelWidth(), window.pixelHeight());
    Services& services = world_.services();
    services.Provide(&display_);
    services.Provide(&input_);
    services.Provide(&window_);
    services.Provide(&textures_);
    services.Provide(&preferences_);
}

HostLoop::~HostLoop() {
    Services& services = world_.services();
    services.Provide<Display>(nullptr);
    services.Provide<InputQueue>(nullptr);
    services.Provide<Window>(nullptr);
    services.Provide<TextureStore>(nullptr);
    services.Provide<Preferences>(nullptr);
}

void HostLoop::FitDisplay(int width, int height) {
    display_.Resize(std::max(1, width), std::max(1, height));
    display_.density = window_.density();
    world_.SetNeedsRedraw();
}

void HostLoop::SetPaused(bool paused) {
    world_.SetPaused(paused);
    if (paused) preferences_.Save();
}

void HostLoop::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::Quit:
            quit_ = true;
            return;
        case Kind::Minimised:
            minimised_ = true;
            SetPaused(true);
            return;
        case Kind::Restored:
            minimised_ = false;
            SetPaused(false);
            world_.SetNeedsRedraw();
            return;
        case Kind::FocusGained:
        case Kind::FocusLost:
            world_.SetFocused(event.kind == Kind::FocusGained);
            return;
        case Kind::Resize:
            FitDisplay(event.width, event.height);
            input_.events.push_back(event);
            return;
        default:
            input_.events.push_back(event);
            return;
    }
}

void HostLoop::Run(const std::atomic<bool>& stop) {
    std::vector<InputEvent> events;
    double lastFrame = Now() - 1.0 / 60;
    while (!quit_ && !stop.load() && !world_.quitRequested()) {
        const double period = 1.0 / std::max(1, world_.time().targetFrameRate);
        // Input is answered at the next frame; otherwise the world sleeps until something is due.
        // A sleep is never longer than the world's longest frame, which would cut it short and put the world's
        // clock behind.
        auto due = [&] {
            const double idle = input_.events.empty() ? world_.IdleFor() : 0;
            return lastFrame + std::max(period, std::min(idle, 0.9 * world_.time().maximumDeltaTime));
        };
        const double wait = minimised_ ? kLongestSleep : std::min(kLongestSleep, due() - Now());
        events.clear();
        window_.PollEvents(events, wait);
        for (const InputEvent& event : events) Handle(event);
        if (quit_ || minimised_ || Now() < due()) continue;

        const double now = Now();
        world_.Frame(now - lastFrame);
        lastFrame = now;
        // The event system takes its events in the frame's input phase; what it left is stale by now.
        input_.events.clear();
        if (world_.TakeNeedsRedraw() || world_.IdleFor() == 0) {
            DrawFrame(world_, drawList_);
            window_.Present(drawList_, textures_);
        }
    }
    SetPaused(true);
    world_.Quit();
    preferences_.Save();
}

}  // namespace zirra
