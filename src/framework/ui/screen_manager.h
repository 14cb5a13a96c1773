#pragma once

// The scene's screens by id, the one shown now and the back stack of ids. It handles the back key: the top popup
// first, then back one screen, and on the home screen it quits.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "framework/singleton_component.h"
#include "framework/ui/screen.h"

namespace zirra {

class ScreenManager : public SingletonComponent<ScreenManager> {
public:
    std::string homeScreenId = "main";
    std::vector<Ref<Screen>> screens;
    // The rewarded-video buttons, switched on by Show(id).
    std::vector<Ref<Node>> rewardAds;
    // Parts of the home screen that follow the screens; empty where the scene has no home screen.
    Ref<Node> homeScreenCanvas, homeScreenTopbarWordSearch, homeScreenBG, imageGamePlayBGTop;

    // The back key on the home screen: what it does instead of quitting (another scene goes to the game's home).
    std::function<void()> onBackFromHome;

    // (fromScreenId, toScreenId) on every switch from one screen to another.
    Event<const std::string&, const std::string&> OnSwitchingScreens;
    // (screenId) after every screen is shown.
    Event<const std::string&> OnShowingScreen;

    const std::string& HomeScreenId() const { return homeScreenId; }
    std::string CurrentScreenId() const { return currentScreen_ ? currentScreen_->Id() : std::string(); }
    Screen* currentScreen() const { return currentScreen_.get(); }
    const std::vector<std::string>& backStack() const { return backStack_; }

    void Show(std::string_view screenId, bool back, bool immediate, const ScreenData& data);
    void Show(std::string_view screenId, const ScreenData& data);
    void Show(std::string_view screenId);
    void Back();
    void Back_LevelComplete();
    void Back_Give_Up();
    void BackTo(std::string_view screenId);
    void Home();
    void ClearBackStack() { backStack_.clear(); }
    Screen* GetScreenById(std::string_view id) const;

    // The back key: true when it was used here.
    bool OnBackKey();

protected:
    void Start() override;

private:
    bool PopBack(const char* caller);
    void JourneySwitches();
    int GameMode() const;
    void CheckDailyReward();

    std::vector<std::string> backStack_;
    Ref<Screen> currentScreen_;
};

}  // namespace zirra
