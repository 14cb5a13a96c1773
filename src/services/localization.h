#pragma once

// The game's texts in the player's language: by key ("Button_PLAY_ID") or by numeric id (116), from one table a
// language in content/localization/. A text missing from the chosen language falls back to English, and one
// missing there too is the key itself, so a gap shows and is logged once.
//
// The chosen language is remembered in the preference store, and every listener hears of a change at once.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zirra {

class Preferences;

enum class Language { English, Spanish };

class Localization {
public:
    // Reads the tables of every language from `folder`. A missing or unreadable table is logged and left empty.
    Localization(const std::filesystem::path& folder, Preferences* preferences);

    std::string Text(std::string_view key) const;
    // Whether the player's language or English holds a text for `key`; asks without logging a missing one.
    bool Has(std::string_view key) const;
    std::string Text(int id) const;

    Language current() const { return current_; }
    // The language's own name as the languages are spelled here: "English", "Spanish".
    static const char* Name(Language language);
    // The language's locale code: "en", "es".
    static const char* Code(Language language);
    // The languages in order; next and previous wrap around.
    static const std::vector<Language>& Languages();
    Language Next() const;
    Language Previous() const;
    void SetCurrent(Language language);
    // Selects by a locale code such as "es" or "es-MX"; false for one that no table serves.
    bool SelectLocale(std::string_view code);

    // Called after every change of language. The returned id removes it.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);

private:
    struct Table {
        std::map<std::string, std::string, std::less<>> byKey;
        std::map<int, std::string> byId;
    };
    static bool Load(const std::filesystem::path& file, Table& table);
    const std::string* Find(const Table& table, std::string_view key) const;

    std::map<Language, Table> tables_;
    Preferences* preferences_;
    Language current_ = Language::English;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListener_ = 1;
    mutable std::vector<std::string> reportedMissing_;
};

}  // namespace zirra
