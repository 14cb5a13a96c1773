/*
 * Runs the real frame loop on a headless window and checks what has happened by the time it
 * returns. Each test registers a scene, boots the world into it and calls Run, which ends through
 * a quit request from inside the world or through the stop flag. Small components drive the world
 * from within: one keeps frames coming, another only waits. Frame counts, elapsed time, callbacks
 * and the saved file then show how the loop behaved.
 */
#include "engine/host/host_loop.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/data/preferences.h"
#include "engine/host/lifecycle.h"
#include "engine/input/input_queue.h"
#include "engine/ui/display.h"
#include "engine/world.h"
#include "platform/log.h"
#include "platform/texture_store.h"
#include "platform/window.h"

namespace zirra {
namespace {

namespace fs = std::filesystem;

// A world in a headless window, with what the loop is handed.
struct Hosted {
    ManualClock clock{WallTime{}};
    Random random;
    World world{clock, random};
    Display display;
    InputQueue input;
    TextureStore textures;
    Preferences preferences;
    // Takes the world, the display and the preferences, so it must be declared after them; it is
    // then also destroyed before them.
    Lifecycle lifecycle{world, display, preferences};
    std::unique_ptr<Window> window;

    Hosted(const fs::path& prefs, int width, int height) : preferences(prefs) {
        std::string error;
        // A window that fails to open leaves the pointer null, so the tests assert it before
        // calling Loop, which dereferences it.
        window = Window::Open({.width = width, .height = height, .headless = true}, error);
        display.Resize(width, height);
        world.services().Provide(&display);
        world.services().Provide(&input);
        world.services().Provide(&preferences);
    }
    HostLoop Loop() { return HostLoop(world, *window, input, textures, lifecycle); }
};

// Moves every frame, writes a preference, and asks to quit after a few frames.
struct Player : Component {
    std::vector<std::string>* log;
    int frames = 0;
    explicit Player(std::vector<std::string>* log) : log(log) {}
    void Update() override {
        // Asked for anew in each update, as a world in which nothing moves is allowed to sleep
        // between frames.
        world().KeepAwake();
        if (++frames == 5) {
            // Set but not saved here, so the value can reach the file only if quitting saves it.
            world().services().Get<Preferences>()->SetInt("frames", frames);
            world().RequestQuit();
        }
    }
    void OnPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnQuit() override { log->push_back("quit"); }
};

TEST(HostLoop, QuittingPausesTellsTheWorldAndSavesThePreferences) {
    LogCapture capture;
    // The process id keeps runs at the same time from sharing a file, and removing it first clears
    // what an aborted run may have left.
    const fs::path file = fs::temp_directory_path() / ("zirra-host-" + std::to_string(::getpid()) + ".json");
    fs::remove(file);
    Hosted hosted(file, 54, 96);
    ASSERT_TRUE(hosted.window);
    World& world = hosted.world;
    std::vector<std::string> log;
    world.RegisterScene("s", [&](Scene& scene) { scene.AddRoot("player").Add<Player>(&log); });
    HostLoop host = hosted.Loop();
    world.Boot("s");

    std::atomic<bool> stop{false};
    host.Run(stop);
    // The fifth update asks to quit and no sixth frame follows.
    EXPECT_EQ(world.time().frameCount, 5u);
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "quit"}));
    EXPECT_EQ(Preferences(file).GetInt("frames"), 5);
    fs::remove(file);
    EXPECT_TRUE(capture.Take().empty());
}

// Waits in game time with nothing on screen moving, then quits.
struct Sleeper : Component {
    void Start() override { StartRoutine(WaitThenQuit()); }
    Routine WaitThenQuit() {
        co_await Seconds(1.2);
        world().RequestQuit();
    }
};

TEST(HostLoop, AStillWorldSleepsAndItsTimedWaitsEndOnTime) {
    Hosted hosted(fs::temp_directory_path() / "zirra-host-unused.json", 8, 8);
    ASSERT_TRUE(hosted.window);
    World& world = hosted.world;
    HostLoop host = hosted.Loop();
    world.RegisterScene("s", [](Scene& scene) { scene.AddRoot("sleeper").Add<Sleeper>(); });
    world.Boot("s");
    std::atomic<bool> stop{false};
    const auto begin = std::chrono::steady_clock::now();
    host.Run(stop);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // The limits lie around the 1.2 seconds waited: the lower one catches a wait cut short, the
    // upper one a loop that oversleeps.
    EXPECT_GE(seconds, 1.1);
    EXPECT_LT(seconds, 1.6);
    // At 60 frames a second the wait would take about 72 frames.
    EXPECT_LT(world.time().frameCount, 15u);  // not 60 a second
}

TEST(HostLoop, AStopRequestEndsTheLoopBeforeAnyFrame) {
    Hosted hosted(fs::temp_directory_path() / "zirra-host-unused.json", 8, 8);
    ASSERT_TRUE(hosted.window);
    World& world = hosted.world;
    HostLoop host = hosted.Loop();
    world.RegisterScene("s", [](Scene&) {});
    world.Boot("s");
    std::atomic<bool> stop{true};
    host.Run(stop);
    EXPECT_EQ(world.time().frameCount, 0u);
    // The stop flag also puts the world into its quitting state, even though no frame has run.
    EXPECT_TRUE(world.quitting());
}

}  // namespace
}  // namespace zirra
