/*
 * Keeps typed values in a map in memory and writes the whole map to one JSON file when Save is
 * called. The constructor loads that file through Parse, which takes all of it or nothing. Setters
 * and deletions change only the map and mark it dirty, and Save clears the mark once the write has
 * succeeded. Getters do not convert: a key that is missing or holds another type gives the
 * fallback.
 */
#include "engine/data/preferences.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"

namespace zirra {
namespace {

using Json = nlohmann::json;

// On disk each key maps to a one-entry object naming its type: {"coins": {"int": 5}}.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    // Loading fills the map without going through Put, so it does not mark the preferences dirty.
    // If Parse refuses the bytes, the map stays empty.
    ReadDurable(file_, [this](std::string_view bytes) { return Parse(bytes); });
}

bool Preferences::Parse(std::string_view bytes) {
    const Json root = Json::parse(bytes, nullptr, false);
    if (!root.is_object()) return false;
    // Filled apart from values_, so a bad entry halfway through leaves the map as it was.
    std::map<std::string, Value, std::less<>> loaded;
    for (const auto& [key, entry] : root.items()) {
        // The size test also makes sure that begin() below has an entry to point at.
        if (!entry.is_object() || entry.size() != 1) return false;
        const std::string& type = entry.begin().key();
        const Json& value = entry.begin().value();
        // A number too large for int comes back changed from the narrower read, so 3000000000
        // fails the comparison and the whole text is refused.
        if (type == kInt && value.is_number_integer() && value.get<int64_t>() == value.get<int>())
            loaded.emplace(key, value.get<int>());
        else if (type == kFloat && value.is_number())
            loaded.emplace(key, value.get<float>());
        else if (type == kFloat && value.is_string() && (value == "nan" || value == "inf" || value == "-inf"))
            loaded.emplace(key, value == "nan" ? NAN : value == "inf" ? INFINITY : -INFINITY);
        else if (type == kString && value.is_string())
            loaded.emplace(key, value.get<std::string>());
        else
            return false;
    }
    values_ = std::move(loaded);
    return true;
}

std::string Preferences::Serialise() const {
    // Starts as an object so that an empty map is written as {}; a default Json would be written
    // as null, which Parse refuses.
    Json root = Json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            // The inner braces are a key and value pair, so the outer ones build an object with
            // one member, such as {"int": 5}.
            root[key] = {{kInt, *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            // JSON has no words for these; they are kept as text.
            if (std::isnan(*f))
                root[key] = {{kFloat, "nan"}};
            else if (std::isinf(*f))
                root[key] = {{kFloat, *f > 0 ? "inf" : "-inf"}};
            else
                root[key] = {{kFloat, *f}};
        } else {
            root[key] = {{kString, std::get<std::string>(value)}};
        }
    }
    // Text that is not valid UTF-8 is stored with replacement characters rather than refused.
    return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    // get_if gives null for another type, so a stored float 2.5 read as an int yields the
    // fallback, not 2.
    const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void Preferences::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    // Searching by view first means a string for the key is built only for a new entry. An
    // existing key may change its type.
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    // Set even when the new value equals the old one, so the next Save writes the file again.
    dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an unknown key changes nothing and causes no write.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Preferences::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool Preferences::Save() {
    if (!dirty_) return true;
    // After a failed write the dirty mark stays, so a later Save tries again.
    if (!WriteDurable(file_, Serialise())) return false;
    dirty_ = false;
    return true;
}

}  // namespace zirra
