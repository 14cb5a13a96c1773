#pragma once

// The service layer's key-value store of texts, over the preference store.

#include <string>

#include "app/service_singleton.h"

namespace zirra {

class TVM_UserDataManager : public TVM_Singleton<TVM_UserDataManager> {
public:
    void Initialize() { TVM_Logger::Log("TVM_UserDataManager initialized"); }
    void SaveUserData(const std::string& key, const std::string& value);
    // The stored text, or empty for an empty or unknown key.
    std::string LoadUserData(const std::string& key);
};

}  // namespace zirra
