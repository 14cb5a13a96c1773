#include "engine/host/host_loop.h"

#include <chrono>
#include <vector>

#include "engine/draw/frame_drawer.h"
#include "engine/host/lifecycle.h"
#include "engine/input/input_queue.h"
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

HostLoop::HostLoop(World& world, Window& window, InputQueue& input, TextureStore& textures, Lifecycle& lifecycle)
    : world_(world), window_(window), input_(input), textures_(textures), lifecycle_(lifecycle) {}

void HostLoop::Run(const std::atomic<bool>& stop) {
    std::vector<InputEvent> events;
    double lastFrame = Now() - 1.0 / 60;
    while (!lifecycle_.quit() && !stop.load() && !world_.quitRequested()) {
        const double period = 1.0 / std::max(1, world_.time().targetFrameRate);
        // Input is answered at the next frame; otherwise the world sleeps until something is due.
        // A sleep is never longer than the world's longest frame, which would cut it short and put the world's
        // clock behind.
        auto due = [&] {
            const double idle = input_.events.empty() ? world_.IdleFor() : 0;
            return lastFrame + std::max(period, std::min(idle, 0.9 * world_.time().maximumDeltaTime));
        };
        const double wait = lifecycle_.minimised() ? kLongestSleep : std::min(kLongestSleep, due() - Now());
        events.clear();
        window_.PollEvents(events, wait);
        for (const InputEvent& event : events)
            if (!lifecycle_.Apply(event)) input_.events.push_back(event);
        if (lifecycle_.quit() || lifecycle_.minimised() || Now() < due()) continue;

        const double now = Now();
        world_.Frame(now - lastFrame);
        lastFrame = now;
        // The event system takes its events in the frame's input phase; what it left is stale by now.
        input_.events.clear();
        if (const bool vSync = world_.time().vSyncCount > 0; vSync != vSync_) {
            vSync_ = vSync;
            window_.SetVSync(vSync);
        }
        if (world_.TakeNeedsRedraw() || world_.IdleFor() == 0) {
            DrawFrame(world_, drawList_);
            window_.Present(drawList_, textures_);
        }
    }
    lifecycle_.Quit();
}

}  // namespace zirra
