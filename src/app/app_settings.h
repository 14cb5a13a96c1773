#pragma once

// The app's settings from content/settings.json: the web addresses its buttons open, and how the word games'
// save files are written. Every address is empty by default, and a button whose address is empty is not shown.

#include <filesystem>
#include <string>

namespace zirra {

struct AppSettings {
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    // The idle game's rate button: the game's package id in the store, the store app's own link form (tried
    // first) and the store's web address; the links are built from these with the id in their query.
    std::string storePackageId, storeAppLink, storeWebAddress;
    // The idle game's community button.
    std::string communityUrl;
    // The save files: scrambled or plain text, and the scrambler's key (below 0x400 the text stays valid UTF-8).
    bool saveEncryption = false;
    int saveKey = 0x2B7;

    // Reads `file`; a missing file gives the defaults, a malformed one is reported and gives them too.
    static AppSettings Load(const std::filesystem::path& file);
};

}  // namespace zirra
