// The game's program: reads its options, takes its data folder and runs the game in a window until it is closed.

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "build_info.h"
#include "engine/data/folders.h"
#include "engine/host/host_loop.h"
#include "engine/host/window_cursor.h"
#include "platform/audio_device.h"
#include "platform/data_folder_lock.h"
#include "platform/window.h"
#include "scenes/session.h"

namespace fs = std::filesystem;
using namespace zirra;

namespace {

constexpr std::string_view kUsage =
    "usage: zirra [--data DIR] [--help] [--version]\n"
    "\n"
    "  --data DIR   keep the game's saves in DIR (default: $XDG_DATA_HOME/zirra, or ~/.local/share/zirra)\n"
    "  --help       show this text\n"
    "  --version    show the game's version\n";

// Set from a signal handler and read by the host loop, hence an atomic flag rather than a plain
// bool.
std::atomic<bool> stopRequested{false};

// Does nothing but store the flag, because very few calls are allowed inside a signal handler. The
// loop sees the flag and ends in the ordinary way.
extern "C" void OnStopSignal(int) {
    stopRequested.store(true);
}

// Every refusal is one line on standard error and a non-zero exit, before any save is touched.
int Refuse(const std::string& why, int code = 1) {
    // Returns the exit code so that `main` can refuse in one `return` statement: 2 for a wrong
    // command line, 1 for everything else.
    std::fprintf(stderr, "zirra: %s\n", why.c_str());
    return code;
}

fs::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is ignored and HOME is tried next. With XDG_DATA_HOME=/srv/data the
    // result is /srv/data/zirra; with "data" it is the folder under HOME. An empty path means
    // neither variable was usable.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "zirra";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/zirra";
    return {};
}

// Creates DIR and DIR/files; the reason on failure.
std::string PrepareDataFolder(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir / "files", error);
    if (error) return error.message();
    // `create_directories` also succeeds on folders that already exist, even read-only ones, so
    // the rights are asked for separately. Making a file in a folder takes both write and search
    // permission.
    if (::access(dir.c_str(), W_OK | X_OK) != 0 || ::access((dir / "files").c_str(), W_OK | X_OK) != 0)
        return "not writable";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    fs::path dataDir;
    // Options act in the order given: `--version` prints and ends at once, while an unknown option
    // before it refuses first. A repeated `--data` keeps the last folder.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // `fputs` needs a terminating zero, which a string_view does not promise in general;
            // this one views a whole literal, so it has one.
            std::fputs(kUsage.data(), stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("zirra %s\n", kVersion);
            return 0;
        }
        if (arg == "--data") {
            if (i + 1 >= argc || !*argv[i + 1]) return Refuse("--data needs a folder (try --help)", 2);
            dataDir = argv[++i];
            continue;
        }
        return Refuse("unknown option " + std::string(arg) + " (try --help)", 2);
    }

    const fs::path content = FindContent();
    if (content.empty()) return Refuse("the game's content folder is missing; reinstall the game");
    if (dataDir.empty()) dataDir = DefaultDataFolder();
    if (dataDir.empty()) return Refuse("no data folder: set HOME or XDG_DATA_HOME, or pass --data DIR");
    std::error_code error;
    // Makes the path absolute and folds away its dots: "saves/../other" started from /tmp becomes
    // /tmp/other. Later messages then name the full folder.
    dataDir = fs::absolute(dataDir, error).lexically_normal();
    // Nothing is made in the data folder until the game can show itself.
    if (std::string why; !DisplayAvailable(why)) return Refuse(why);
    if (std::string why = PrepareDataFolder(dataDir); !why.empty())
        return Refuse("cannot use " + dataDir.string() + " as the data folder: " + why);
    // Comes after the folder is prepared, since the lock is a file inside it. Being declared
    // before the window and the session, it is released after both are destroyed.
    DataFolderLock lock(dataDir);
    if (lock.status() == DataFolderLock::Status::InUse)
        return Refuse("another copy of the game is already using " + dataDir.string());
    if (lock.status() != DataFolderLock::Status::Held)
        return Refuse("cannot use " + dataDir.string() + " as the data folder: cannot lock it");

    // Closing by a signal ends the loop like closing the window, so everything is saved.
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    std::string why;
    auto window = Window::Open({}, why);
    if (!window) return Refuse(why);

    SystemClock clock;
    SessionSetup setup;
    setup.clock = &clock;
    setup.seed = std::random_device{}();
    setup.dataDir = dataDir;
    setup.contentDir = content;
    setup.audio = OpenAudioDevice();
    setup.width = window->pixelWidth();
    setup.height = window->pixelHeight();
    setup.density = window->density();
    // `setup` is moved from here, so every field has to be filled in above.
    Session session(std::move(setup));
    World& world = session.world();
    world.services().Provide(window.get());
    WindowCursor cursor(*window);
    world.services().Provide<CursorService>(&cursor);

    HostLoop host(world, *window, session.input(), session.textures(), session.lifecycle());
    session.Boot();
    host.Run(stopRequested);
    // Locals are destroyed in reverse order, so the cursor goes before the session that owns the
    // world. Its pointer is withdrawn first, so that the world is not left holding a dangling one.
    world.services().Provide<CursorService>(nullptr);
    world.services().Provide<Window>(nullptr);
    return 0;
}
