/*
 * Resolves texts from per-language tables that the constructor fills once and that are only read
 * afterwards. Lookups go through Find, which returns null rather than inserting, so each caller
 * decides how to fall back. SetCurrent is where a language is stored, switched and announced to
 * the listeners, and SelectLocale ends there too, also for the code restored at construction. The
 * constructor enters a table for each language even when its load fails, and the at() calls of the
 * lookups depend on that.
 */
#include "services/localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/data/preferences.h"
#include "platform/log.h"

namespace zirra {
namespace {

constexpr const char* kLanguageKey = "zirra_language";

}  // namespace

const std::vector<Language>& Localization::Languages() {
    static const std::vector<Language> all = {Language::English, Language::Spanish};
    return all;
}

const char* Localization::Name(Language language) {
    switch (language) {
        case Language::English:
            return "English";
        case Language::Spanish:
            return "Spanish";
    }
    return "English";
}

const char* Localization::Code(Language language) {
    switch (language) {
        case Language::English:
            return "en";
        case Language::Spanish:
            return "es";
    }
    return "en";
}

// Fills a local table and moves it out as the last step, so a failed load leaves `table` as it
// was. A single bad entry is logged and skipped without failing the rest.
bool Localization::Load(const std::filesystem::path& file, Table& table) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogError("The text table {} is missing", file.string());
        return false;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The final false turns parse exceptions off: malformed text yields a discarded value, which
    // the next test catches.
    const auto json = nlohmann::json::parse(bytes.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        LogError("The text table {} is not a JSON object", file.string());
        return false;
    }
    Table loaded;
    if (auto keys = json.find("keys"); keys != json.end() && keys->is_object()) {
        for (auto& [key, value] : keys->items()) {
            if (value.is_string())
                loaded.byKey[key] = value.get<std::string>();
            else
                LogWarning("{}: the text of key {} is not a string", file.string(), key);
        }
    }
    if (auto ids = json.find("ids"); ids != json.end() && ids->is_object())
        for (auto& [key, value] : ids->items()) {
            // strtol stops at the first character it can't use, so `end` shows whether the whole
            // key was a number: "116" ends at the terminator, "11a" stops at 'a', and an empty key
            // leaves `end` at its start.
            char* end = nullptr;
            const long id = std::strtol(key.c_str(), &end, 10);
            if (end == key.c_str() || *end || !value.is_string()) {
                LogWarning("{}: the entry {} is not a numbered text", file.string(), key);
                continue;
            }
            loaded.byId[int(id)] = value.get<std::string>();
        }
    table = std::move(loaded);
    return true;
}

Localization::Localization(const std::filesystem::path& folder, Preferences* preferences) : preferences_(preferences) {
    for (Language language : Languages()) {
        Table table;
        Load(folder / (std::string(Code(language)) + ".json"), table);
        tables_[language] = std::move(table);
    }
    // Going through SelectLocale writes the code back in its short form, so a stored "es-MX"
    // becomes "es". No listener can be registered yet.
    if (preferences_ && preferences_->HasKey(kLanguageKey))
        if (!SelectLocale(preferences_->GetString(kLanguageKey))) current_ = Language::English;
}

const std::string* Localization::Find(const Table& table, std::string_view key) const {
    auto it = table.byKey.find(key);
    return it == table.byKey.end() ? nullptr : &it->second;
}

std::string Localization::Text(std::string_view key) const {
    if (auto* text = Find(tables_.at(current_), key)) return *text;
    if (auto* text = Find(tables_.at(Language::English), key)) return *text;
    const std::string missing(key);
    if (std::find(reportedMissing_.begin(), reportedMissing_.end(), missing) == reportedMissing_.end()) {
        reportedMissing_.push_back(missing);
        LogWarning("No text for the key {}", key);
    }
    return missing;
}

bool Localization::Has(std::string_view key) const {
    return Find(tables_.at(current_), key) || Find(tables_.at(Language::English), key);
}

std::string Localization::Text(int id) const {
    for (Language language : {current_, Language::English}) {
        const auto& byId = tables_.at(language).byId;
        if (auto it = byId.find(id); it != byId.end()) return it->second;
    }
    // An id found in neither table is tried again as a text key, so 116 may still be served by a
    // key "116", and otherwise comes back as "116".
    return Text(std::to_string(id));
}

Language Localization::Next() const {
    const auto& all = Languages();
    const auto it = std::find(all.begin(), all.end(), current_);
    return all[(size_t(it - all.begin()) + 1) % all.size()];
}

Language Localization::Previous() const {
    const auto& all = Languages();
    const auto it = std::find(all.begin(), all.end(), current_);
    // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero: from
    // index 0 of 2, (0 + 2 - 1) % 2 is 1.
    return all[(size_t(it - all.begin()) + all.size() - 1) % all.size()];
}

void Localization::SetCurrent(Language language) {
    // Stored before the early return, so picking the language already in use still records the
    // choice.
    if (preferences_) preferences_->SetString(kLanguageKey, Code(language));
    if (language == current_) return;
    current_ = language;
    // Copied: a listener may remove itself.
    auto listeners = listeners_;
    // current_ is already switched here, so listeners read the new texts. One added during this
    // pass is first called at the next change.
    for (auto& [id, listener] : listeners) listener();
}

bool Localization::SelectLocale(std::string_view code) {
    // Without a separator find_first_of gives npos and the whole code is kept. The comparison is
    // case-sensitive: "es_MX" matches "es", "ES" doesn't.
    const std::string_view language = code.substr(0, code.find_first_of("-_"));
    for (Language l : Languages())
        if (language == Code(l)) {
            SetCurrent(l);
            return true;
        }
    return false;
}

int Localization::AddListener(std::function<void()> listener) {
    // Ids count up from 1 and aren't given out again after a removal.
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Localization::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace zirra
