/*
 * Keeps one current screen and a stack of the ids behind it. Forward moves hide the current
 * screen, push its id and show the next; back moves pop an id and show it without pushing. All of
 * them end in the four-argument Show, which also raises the events and switches the home screen's
 * parts. The game mode, read through a service, decides whether Back leaves the screen or opens
 * the pause popup.
 */
#include "framework/ui/screen_manager.h"

#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "framework/seams.h"
#include "framework/ui/popup_manager.h"
#include "platform/log.h"

namespace zirra {

namespace {
constexpr const char* kEmptyStack = "[ScreenController] There is no screen on the back stack to go back to.";
}

int ScreenManager::GameMode() const {
    auto* seams = world().services().Get<FrameworkSeams>();
    return seams && seams->gameMode ? seams->gameMode() : 0;
}

void ScreenManager::CheckDailyReward() {
    if (auto* seams = world().services().Get<FrameworkSeams>(); seams && seams->checkDailyReward)
        seams->checkDailyReward();
}

void ScreenManager::Start() {
    // The back key comes here when nothing newer (a text field, the video card) takes it first.
    if (EventSystem* events = EventSystem::Of(world())) {
        // The handler may outlive this component, so it holds a checked reference instead of a
        // bare pointer.
        Ref<ScreenManager> self = this;
        events->backHandlers().Add(*this, [self] { return self && self->isActiveAndEnabled() && self->OnBackKey(); });
    }
    backStack_.clear();
    for (Ref<Screen>& screen : screens) {
        if (!screen) continue;
        screen->CG();  // every screen fades through its own group
        screen->Initialize();
        screen->node().SetActive(true);
        // Screens stay active and are hidden through their canvas groups. The immediate form
        // leaves none of them visible before the home screen is shown.
        screen->Hide(false, true);
    }
    Show(homeScreenId, false, true, {});
}

Screen* ScreenManager::GetScreenById(std::string_view id) const {
    for (const Ref<Screen>& screen : screens)
        if (screen && screen->Id() == id) return screen.get();
    LogError("[ScreenTransitionController] No Screen exists with the id {}", id);
    return nullptr;
}

void ScreenManager::Show(std::string_view screenId, bool back, bool immediate, const ScreenData& data) {
    LogInfo("[ScreenController] Showing screen {}", screenId);
    Screen* screen = GetScreenById(screenId);
    if (!screen) {
        LogError("[ScreenController] Could not find screen with the given screenId: {}", screenId);
        return;
    }
    // The events take a string, and the copy keeps the id valid whatever the handlers do to the
    // caller's storage.
    const std::string to(screenId);
    if (Screen* current = currentScreen_.get()) {
        current->Hide(back, immediate);
        if (!back) backStack_.push_back(current->Id());
        // Raised before currentScreen_ changes, so a handler asking for the current screen still
        // gets the old one. OnShowingScreen comes after the change and gives the new one.
        OnSwitchingScreens.Invoke(current->Id(), to);
    }
    screen->Show(back, immediate, data);
    currentScreen_ = screen;
    OnShowingScreen.Invoke(to);
    if (to == homeScreenId) {
        if (homeScreenCanvas) homeScreenCanvas->SetActive(true);
    } else {
        if (homeScreenCanvas) homeScreenCanvas->SetActive(false);
        if (to == "levels" && imageGamePlayBGTop) imageGamePlayBGTop->SetActive(false);
    }
}

void ScreenManager::Show(std::string_view screenId, const ScreenData& data) {
    // Asking for the screen already shown does nothing, which keeps it from being pushed behind
    // itself.
    if (CurrentScreenId() != screenId) Show(screenId, false, false, data);
}

void ScreenManager::Show(std::string_view screenId) {
    Show(screenId, ScreenData{});
    // Runs even when the call above was ignored because the screen is already current.
    for (Ref<Node>& button : rewardAds)
        if (button) button->SetActive(true);
}

bool ScreenManager::PopBack(const char*) {
    if (backStack_.empty()) {
        LogWarning("{}", kEmptyStack);
        return false;
    }
    // Copied before the pop, because the reference from back() dies with the element.
    const std::string id = backStack_.back();
    backStack_.pop_back();
    Show(id, true, false, {});
    return true;
}

void ScreenManager::JourneySwitches() {
    if (GameMode() != 2) return;
    if (homeScreenTopbarWordSearch) homeScreenTopbarWordSearch->SetActive(false);
    if (homeScreenBG) homeScreenBG->SetActive(true);
}

void ScreenManager::Back() {
    CheckDailyReward();
    if (backStack_.empty()) {
        LogWarning("{}", kEmptyStack);
        return;
    }
    const int mode = GameMode();
    // In these modes the stack is left as it is and only the pause popup is asked for. An empty
    // stack has already returned above, so it opens no popup.
    if (mode == 1 || mode == 3) {
        if (PopupManager::Exists()) PopupManager::Instance()->Show("level_pause");
        return;
    }
    PopBack("Back");
    JourneySwitches();
}

// Unlike Back, this pops in every game mode and never asks for the pause popup.
void ScreenManager::Back_LevelComplete() {
    CheckDailyReward();
    if (!PopBack("Back_LevelComplete")) return;
    LogInfo(" GameManager.Instance.game_mode= {}", GameMode());
    JourneySwitches();
}

void ScreenManager::Back_Give_Up() {
    CheckDailyReward();
    PopBack("Back_Give_Up");
}

void ScreenManager::BackTo(std::string_view screenId) {
    // Drops ids until the wanted one is on top, then lets Back pop and show it. With main, levels,
    // shop on the stack, a call for levels drops shop and leaves main behind. If the id is not
    // found, the stack is empty by then and Home takes over.
    while (!backStack_.empty()) {
        if (backStack_.back() == screenId) {
            Back();
            return;
        }
        backStack_.pop_back();
    }
    Home();
}

void ScreenManager::Home() {
    if (CurrentScreenId() == homeScreenId) return;
    Show(homeScreenId, true, false, {});
    // Cleared after the switch, so the home screen starts with no history.
    ClearBackStack();
}

bool ScreenManager::OnBackKey() {
    if (PopupManager::Exists() && PopupManager::Instance()->CloseActivePopup()) return true;
    if (CurrentScreenId() == homeScreenId) {
        if (onBackFromHome)
            onBackFromHome();
        else
            world().RequestQuit();
        return true;
    }
    Back();
    return true;
}

}  // namespace zirra
