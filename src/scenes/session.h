#pragma once

// One run of the game: the world with everything handed into it. The program makes one over a real window; the
// test tool and the play tests make one over a simulated clock. Several can exist one after another in a process.

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/clock.h"
#include "engine/data/folders.h"
#include "engine/data/preferences.h"
#include "engine/host/lifecycle.h"
#include "engine/input/input_queue.h"
#include "engine/ui/display.h"
#include "engine/world.h"
#include "platform/audio_device.h"
#include "platform/draw_list.h"
#include "platform/texture_store.h"

namespace zirra {

class Atlas;
class ArtLibrary;
struct SessionServices;
class CanvasSystem;
class EventSystem;
class Fonts;
class SaveStorage;

struct SessionSetup {
    const Clock* clock = nullptr;  // required
    uint64_t seed = 1;
    std::filesystem::path dataDir;       // the game's folder; saves go in dataDir / "files"
    std::filesystem::path contentDir;    // the game's content
    std::unique_ptr<AudioDevice> audio;  // silent when none
    int width = 540, height = 960;       // window pixels
    float density = 1;
};

class Session {
public:
    explicit Session(SessionSetup setup);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    World& world() { return *world_; }
    InputQueue& input() { return input_; }
    Display& display() { return display_; }
    TextureStore& textures() { return textures_; }
    Preferences& preferences() { return preferences_; }
    Lifecycle& lifecycle() { return *lifecycle_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // The outside services of this run: ads, analytics, notifications, daily reward, rating, texts and the rest.
    SessionServices& outside() { return *outside_; }

    // Loads the first scene: `scene`, or the game's own first scene when empty.
    void Boot(std::string_view scene = {});
    // A window event: applied to the game's state, or queued for the event system.
    void Deliver(const InputEvent& event);
    // Runs one frame of `seconds`.
    void Frame(double seconds);
    // Fills `out` with what the frame shows.
    void Draw(DrawList& out);
    // As closing the window: pause, then quit, so that everything is saved.
    void Quit() { lifecycle_->Quit(); }
    bool quitRequested() const { return world_->quitRequested(); }

private:
    std::filesystem::path dataDir_;
    Random random_;
    std::unique_ptr<AudioDevice> audio_;
    Display display_;
    InputQueue input_;
    TextureStore textures_;
    std::unique_ptr<Atlas> atlas_;
    std::unique_ptr<ArtLibrary> art_;
    std::unique_ptr<Fonts> fonts_;
    Preferences preferences_;
    DataFolder dataFolder_;
    ContentFolder contentFolder_;
    std::unique_ptr<SaveStorage> storage_;
    std::unique_ptr<SessionServices> outside_;
    int servicesHook_ = 0;
    int picturesHook_ = 0;
    // The world goes before what it was handed, and what hooks into its frame goes before it.
    std::unique_ptr<World> world_;
    std::unique_ptr<Lifecycle> lifecycle_;
    std::unique_ptr<CanvasSystem> canvases_;
    std::unique_ptr<EventSystem> events_;
    struct WorldDrawing;
    std::unique_ptr<WorldDrawing> worldDrawing_;
};

// The content folder of this copy of the game: beside an installed binary, or the source tree of a build; empty
// when there is none.
std::filesystem::path FindContent();

// Every scene of the game, by name.
void RegisterScenes(World& world);
// The scene the game starts with.
std::string_view FirstScene();

}  // namespace zirra
