#include "scenes/session.h"

#include "engine/draw/frame_drawer.h"
#include "platform/atlas.h"

namespace zirra {

Session::Session(SessionSetup setup)
    : dataDir_(std::move(setup.dataDir)), random_(setup.seed), audio_(std::move(setup.audio)) {
    if (!audio_) audio_ = SilentAudioDevice();
    display_.Resize(setup.width, setup.height);
    display_.density = setup.density;
    atlas_ = std::make_unique<Atlas>(textures_);
    world_ = std::make_unique<World>(*setup.clock, random_);
    Services& services = world_->services();
    services.Provide(&display_);
    services.Provide(&input_);
    services.Provide(&textures_);
    services.Provide(atlas_.get());
    services.Provide(audio_.get());
    RegisterScenes(*world_);
}

Session::~Session() {
    world_.reset();  // the scenes go before what they were handed
}

void Session::Boot(std::string_view scene) { world_->Boot(scene.empty() ? FirstScene() : scene); }

void Session::HandleLifecycle() {
    // The event system takes the pointer and the keys; the window's own state is handled here.
    for (const InputEvent& e : input_.events) {
        switch (e.kind) {
            case InputEvent::Kind::Resize:
                if (e.width > 0 && e.height > 0) display_.Resize(e.width, e.height);
                world_->SetNeedsRedraw();
                break;
            case InputEvent::Kind::Minimised: world_->SetPaused(true); break;
            case InputEvent::Kind::Restored: world_->SetPaused(false); break;
            case InputEvent::Kind::FocusGained: world_->SetFocused(true); break;
            case InputEvent::Kind::FocusLost: world_->SetFocused(false); break;
            case InputEvent::Kind::Quit: Quit(); break;
            default: break;
        }
    }
}

void Session::Frame(double seconds) {
    HandleLifecycle();
    world_->Frame(seconds);
    input_.events.clear();  // whatever no one took is gone with the frame
    // The game asked to end (the back key on the home screen): the same way out as closing the window.
    if (world_->quitRequested() && !world_->quitting()) Quit();
}

void Session::Draw(DrawList& out) { DrawFrame(*world_, out); }

void Session::Quit() {
    world_->SetPaused(true);
    world_->Quit();
    world_->RequestQuit();
}

}  // namespace zirra
