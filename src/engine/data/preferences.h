#pragma once

// The preference store: small values by key (integers, floats and texts) kept in one durable file. Changes live
// in memory until `Save`; the host also saves when the game pauses and when it quits. A key holds one value of
// one type; reading it as another type gives the default.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zirra {

class Preferences {
public:
    // Loads `file`; a missing file gives an empty store, an unreadable one is set aside and gives an empty store.
    explicit Preferences(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store when it changed since it was loaded or last saved. False when the write failed.
    bool Save();
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Put(std::string_view key, Value value);
    std::string Serialise() const;
    bool Parse(std::string_view bytes);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace zirra
