#pragma once

// The boot object: made by a start-up hook before the first scene, kept across scenes. On its first frame it
// starts the ads manager, the five-second rate-popup stub and the daily-reward reminder, and applies the system
// settings; its state then rests at Home.

#include <functional>
#include <string>
#include <string_view>

#include "app/service_singleton.h"

namespace zirra {

enum class GameState { None, SetSystem, Home, Playing, Paused, GameOver };
enum class GameMode { Classic, Daily, Journey, Tutorial };
const char* ToString(GameState state);
const char* ToString(GameMode mode);

// Applies the settings every run needs: 60 frames a second, one finger at a time, a screen that stays awake, and
// numbers and dates written and read the same on every device.
void ApplySystemSettings(World& world);

class TVM_GameManager : public TVM_Singleton<TVM_GameManager> {
public:
    // The start-up hook: installs itself once for every world the process makes.
    static void ForceInit();

    // Runs `initAction`; its failure is logged with `name` and swallowed.
    static void TryInit(const std::function<void()>& initAction, std::string_view name);

    GameState CurrentState() const { return currentState_; }
    void SetState(GameState newState);
    void StartGame() { SetState(GameState::Playing); }
    void PauseGame() { SetState(GameState::Paused); }
    void EndGame() { SetState(GameState::GameOver); }
    void SetSystem();

    GameMode CurrentMode() const { return currentMode_; }
    void SetGameMode(GameMode mode) { currentMode_ = mode; }
    // The mode's name, an underscore and `baseKey`.
    std::string GetKey(std::string_view baseKey) const;
    int GetCurrentScore() const { return 0; }

protected:
    void Start() override;

private:
    Routine InitializeManagersAsync();

    GameState currentState_ = GameState::None;
    GameMode currentMode_ = GameMode::Classic;
};

}  // namespace zirra
