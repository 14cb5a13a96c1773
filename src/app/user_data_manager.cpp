/*
 * Reads and writes single texts in the preference store, doing without it when the service is
 * absent.
 */
#include "app/user_data_manager.h"

#include "engine/data/preferences.h"

namespace zirra {

void TVM_UserDataManager::SaveUserData(const std::string& key, const std::string& value) {
    Preferences* preferences = world().services().Get<Preferences>();
    if (!preferences) return;
    preferences->SetString(key, value);
    // Saved on every write, so nothing waits for a later save.
    preferences->Save();
    TVM_Logger::Log("User data saved: " + key + " = " + value);
}

std::string TVM_UserDataManager::LoadUserData(const std::string& key) {
    Preferences* preferences = world().services().Get<Preferences>();
    // A stored empty text looks the same as a missing key.
    const std::string value = key.empty() || !preferences ? std::string() : preferences->GetString(key, "");
    TVM_Logger::Log(value.empty() ? "No user data found for key: " + key : "User data loaded: " + key + " = " + value);
    return value;
}

}  // namespace zirra
