#pragma once

// The app's settings from content/settings.json: the web addresses its buttons open. Every address is empty by
// default, and a button whose address is empty is not shown.

#include <filesystem>
#include <string>

namespace zirra {

struct AppSettings {
    std::string privacyPolicyUrl;

    // Reads `file`; a missing file gives the defaults, a malformed one is reported and gives them too.
    static AppSettings Load(const std::filesystem::path& file);
};

}  // namespace zirra
