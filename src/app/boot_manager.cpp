/*
 * Brings the game from process start to the Home state. ForceInit() registers a world hook that
 * creates the manager, Start() launches the boot routine, and that routine ends by entering
 * SetSystem, which applies the system settings and moves on to Home by itself.
 */
#include "app/boot_manager.h"

#include <clocale>
#include <exception>
#include <locale>
#include <mutex>

#include "app/ads_manager.h"
#include "app/notification_manager.h"
#include "app/ui_manager.h"
#include "engine/input/event_system.h"
#include "platform/log.h"

namespace zirra {

// The enum value is the index, so the names must stay in the order of GameState, and a new state
// needs its name at the same position.
const char* ToString(GameState state) {
    static constexpr const char* kNames[] = {"None", "SetSystem", "Home", "Playing", "Paused", "GameOver"};
    return kNames[int(state)];
}

// Indexed like the state names. GetKey() builds its keys from these texts, so changing one changes
// every key of that mode.
const char* ToString(GameMode mode) {
    static constexpr const char* kNames[] = {"Classic", "Daily", "Journey", "Tutorial"};
    return kNames[int(mode)];
}

void ApplySystemSettings(World& world) {
    if (world.time().targetFrameRate != 60) world.time().targetFrameRate = 60;
    if (EventSystem* events = EventSystem::Of(world)) events->SetMultiTouch(false);
    // The desktop window never dims the screen; a phone port keeps it awake here.
    // Numbers and dates are written with a point and in one order whatever the player's locale says.
    std::locale::global(std::locale::classic());
    // This covers the C functions such as printf and strtod, while the global C++ locale serves
    // streams created from now on.
    std::setlocale(LC_ALL, "C");
}

void TVM_GameManager::ForceInit() {
    static std::once_flag installed;
    // However often ForceInit() is called, the hook is added once. It runs for each world that
    // starts, and Instance() is called there for its effect, not its result.
    std::call_once(installed, [] {
        World::AddStartupHook([](World& world) {
            service_detail::SetWorld(&world);
            Instance();
        });
    });
}

// A failure is logged and swallowed so that boot goes on. Only what initAction throws before
// returning is caught; the success line means that the call returned, not that asynchronous work
// it began has finished.
void TVM_GameManager::TryInit(const std::function<void()>& initAction, std::string_view name) {
    try {
        initAction();
        TVM_Logger::Log(std::string(name) + " initialized.");
    } catch (const std::exception& e) {
        LogError("{} failed to initialize: {}", name, e.what());
    } catch (...) {
        LogError("{} failed to initialize", name);
    }
}

void TVM_GameManager::Start() {
    Detach(InitializeManagersAsync());
}

Routine TVM_GameManager::InitializeManagersAsync() {
    TryInit(
        [] {
            if (auto* ads = TVM_AdsManager::Instance()) ads->Initialize();
        },
        "TVM_AdsManager");
    TVM_Logger::Log("All managers initialized (with possible partial failures).");
    if (auto* ui = TVM_UIManager::Instance()) ui->ForceShowRateGamePopup(5);
    if (auto* notifications = TVM_NotificationManager::Instance())
        notifications->ScheduleDailyRewardNotification("Daily Reward", "Don't forget to claim your daily reward!",
                                                       std::chrono::hours(24));
    TVM_Logger::Log("Setting initial game state to SetSystem.");
    SetState(GameState::SetSystem);
    TVM_Logger::Log("Initial game state set to SetSystem.");
    // Nothing above waits, so co_return is what makes this function a coroutine.
    co_return;
}

void TVM_GameManager::SetState(GameState newState) {
    if (newState == currentState_) return;
    // Stored before the SetSystem branch, because the nested SetState() compares against it. One
    // call with SetSystem thus logs two changes and returns with the state at Home.
    currentState_ = newState;
    TVM_Logger::Log(std::string("Game State changed to ") + ToString(newState));
    if (newState == GameState::SetSystem) {
        TVM_Logger::Log("Initializing game system settings...");
        SetSystem();
        SetState(GameState::Home);
    }
}

void TVM_GameManager::SetSystem() {
    ApplySystemSettings(world());
}

// In Daily mode "best" becomes "Daily_best", which keeps the modes' values apart.
std::string TVM_GameManager::GetKey(std::string_view baseKey) const {
    return std::string(ToString(currentMode_)) + "_" + std::string(baseKey);
}

}  // namespace zirra
