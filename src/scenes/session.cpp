#include "scenes/session.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "app/service_singleton.h"
#include "build_info.h"
#include "engine/draw/art_library.h"
#include "engine/draw/canvas_system.h"
#include "engine/draw/frame_drawer.h"
#include "engine/draw/world_pass.h"
#include "engine/input/event_system.h"
#include "engine/scene2d/world_drawer.h"
#include "framework/save/durable_save_storage.h"
#include "framework/work/worker.h"
#include "platform/atlas.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/log.h"
#include "scenes/session_services.h"

namespace zirra {

namespace fs = std::filesystem;

// The cameras' sprites and lines, drawn beneath every canvas.
struct Session::WorldDrawing final : WorldPass {
    World& world;
    explicit WorldDrawing(World& world) : world(world) {}
    int drawOrder() const override { return 0; }
    void Draw(DrawList& out) override { DrawWorld(world, out); }
};

fs::path FindContent() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const fs::path installed = exe.parent_path().parent_path() / "share/zirra/content";
    if (fs::is_directory(installed, error)) return installed;
    // A binary inside its build folder reads the content of the source tree it was built from.
    const fs::path build = fs::weakly_canonical(kBuildFolder, error);
    const auto [end, _] = std::mismatch(build.begin(), build.end(), exe.begin(), exe.end());
    if (end == build.end() && fs::is_directory(kSourceContent, error)) return kSourceContent;
    return {};
}

Session::Session(SessionSetup setup)
    : dataDir_(std::move(setup.dataDir)),
      random_(setup.seed),
      audio_(std::move(setup.audio)),
      preferences_(dataDir_ / "preferences.json"),
      dataFolder_{(dataDir_ / "files").string()},
      contentFolder_{std::move(setup.contentDir)} {
    if (!audio_) audio_ = SilentAudioDevice();
    // The folder is this copy's alone now: what a write cut short by a crash left beside the saves can go.
    if (!dataDir_.empty()) {
        int leftovers = 0;
        for (const auto& folder : {dataDir_, dataDir_ / "files", dataDir_ / "files" / "SaveFiles"})
            leftovers += RemoveWriteLeftovers(folder);
        if (leftovers > 0) LogInfo("Removed {} unfinished writes left by the last run", leftovers);
    }
    display_.Resize(setup.width, setup.height);
    display_.density = setup.density;
    // Pages of 1024: a first frame uploads little, and most screens still fit a page or two.
    atlas_ = std::make_unique<Atlas>(textures_, 1024);
    art_ = std::make_unique<ArtLibrary>(*atlas_);
    fonts_ = std::make_unique<Fonts>(*atlas_);
    storage_ = std::make_unique<DurableSaveStorage>(dataFolder_.path);
    // Backgrounds are soft gradients: made at half their size on screen and smoothed up.
    if (!contentFolder_.path.empty()) art_->LoadSvgFolder(contentFolder_.path / "art" / "backgrounds", 0.5f);

    world_ = std::make_unique<World>(*setup.clock, random_);
    Services& services = world_->services();
    services.Provide(&display_);
    services.Provide(&input_);
    services.Provide(&textures_);
    services.Provide(atlas_.get());
    services.Provide(art_.get());
    services.Provide<GlyphSource>(fonts_.get());
    services.Provide(audio_.get());
    services.Provide(&preferences_);
    services.Provide(&dataFolder_);
    services.Provide(&contentFolder_);
    services.Provide<SaveStorage>(storage_.get());
    outside_ = std::make_unique<SessionServices>(*setup.clock, preferences_, dataDir_, contentFolder_.path);
    outside_->ProvideTo(services);
    // The ads service starts and game analytics delivers its remote values on the frame loop, in real time.
    servicesHook_ = world_->AddFrameHook(FramePhase::Input, [this] {
        outside_->ads.Tick(world_->time().unscaledDeltaTime);
        outside_->gameAnalytics.Tick();
    });
    // Each scene draws from texture pages of its own, so the pages in use stay near one scene's worth: the old
    // scene's pictures go with its nodes, the only holders of them.
    picturesHook_ = world_->AddFrameHook(FramePhase::SceneChange, [this] {
        fonts_->ForgetPictures();
        art_->ForgetRasters();
        atlas_->Clear();
    });
    lifecycle_ = std::make_unique<Lifecycle>(*world_, display_, preferences_);
    // The canvases are fitted before anything is laid out, and laid out before they are drawn.
    canvases_ = std::make_unique<CanvasSystem>(*world_);
    events_ = std::make_unique<EventSystem>(*world_);
    worldDrawing_ = std::make_unique<WorldDrawing>(*world_);
    canvases_->AddWorldPass(*worldDrawing_);
    RegisterScenes(*world_);
}

Session::~Session() {
    if (canvases_ && worldDrawing_) canvases_->RemoveWorldPass(*worldDrawing_);
    worldDrawing_.reset();
    events_.reset();
    canvases_.reset();
    lifecycle_.reset();
    if (world_) world_->RemoveFrameHook(servicesHook_);
    if (world_) world_->RemoveFrameHook(picturesHook_);
    // Destroying the world stops every background job; a stopped job ends at once, and the run waits for it so
    // that none is still running while what it was handed goes away.
    world_.reset();
    for (int waited = 0; Worker::RunningCount() > 0 && waited < 2000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (Worker::RunningCount() > 0)
        LogWarning("{} background jobs were still running at the end", Worker::RunningCount());
    service_detail::SetWorld(nullptr);
    outside_.reset();
}

void Session::Boot(std::string_view scene) {
    world_->Boot(scene.empty() ? FirstScene() : scene);
}

void Session::Deliver(const InputEvent& event) {
    if (!lifecycle_->Apply(event)) input_.events.push_back(event);
}

void Session::Frame(double seconds) {
    world_->Frame(seconds);
    input_.events.clear();  // whatever no one took is gone with the frame
    // The game asked to end (the back key on the home screen): the same way out as closing the window.
    if (world_->quitRequested()) lifecycle_->Quit();
}

void Session::Draw(DrawList& out) {
    DrawFrame(*world_, out);
}

}  // namespace zirra
