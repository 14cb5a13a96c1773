#pragma once

// The state a manager hands to the save files: numbers, texts, flags, lists and maps of them, and JSON kept as it
// was read. A map keeps its keys in the order they were set, which is the order they are written in.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/data/json.h"

namespace zirra {

class SaveValue;
using SaveList = std::vector<SaveValue>;

class SaveMap {
public:
    SaveMap() = default;
    SaveMap(std::initializer_list<std::pair<std::string, SaveValue>> entries);

    // The value under `key`, added at the end when it is new.
    SaveValue& operator[](std::string_view key);
    const SaveValue* Find(std::string_view key) const;
    const std::vector<std::pair<std::string, SaveValue>>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<std::string, SaveValue>> entries_;
};

class SaveValue {
public:
    using Variant = std::variant<bool, int64_t, float, double, std::string, SaveList, SaveMap, JsonValue>;

    SaveValue() : value_(SaveMap{}) {}
    SaveValue(bool v) : value_(v) {}
    template <class Int>
    requires(std::is_integral_v<Int> && !std::is_same_v<Int, bool> && !std::is_same_v<Int, char>) SaveValue(Int v)
        : value_(int64_t(v)) {}
    SaveValue(float v) : value_(v) {}
    SaveValue(double v) : value_(v) {}
    SaveValue(char c) : value_(std::string(1, c)) {}
    SaveValue(const char* v) : value_(std::string(v)) {}
    SaveValue(std::string v) : value_(std::move(v)) {}
    SaveValue(std::string_view v) : value_(std::string(v)) {}
    SaveValue(SaveList v) : value_(std::move(v)) {}
    SaveValue(SaveMap v) : value_(std::move(v)) {}
    SaveValue(JsonValue v) : value_(std::move(v)) {}

    const Variant& value() const { return value_; }
    template <class T>
    const T* get() const {
        return std::get_if<T>(&value_);
    }

private:
    Variant value_;
};

inline SaveMap::SaveMap(std::initializer_list<std::pair<std::string, SaveValue>> entries) {
    for (auto& [key, value] : entries) (*this)[key] = value;
}

inline SaveValue& SaveMap::operator[](std::string_view key) {
    for (auto& entry : entries_)
        if (entry.first == key) return entry.second;
    entries_.emplace_back(std::string(key), SaveValue());
    return entries_.back().second;
}

inline const SaveValue* SaveMap::Find(std::string_view key) const {
    for (auto& entry : entries_)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

}  // namespace zirra
