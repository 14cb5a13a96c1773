/*
 * Implements SaveStore on a map from path to bytes, so saving and loading can be tested without a
 * disk, and keeps the files set aside in a list that tests can inspect.
 */
#pragma once

// Save files kept in memory, with writes that can be made to fail.

#include <map>
#include <string>
#include <vector>

#include "idle/economy/save_store.h"

namespace zirra::idle {

class MemoryStore final : public SaveStore {
public:
    bool Write(const std::string& path, std::string_view bytes) override {
        // Returns before touching the map, so a failed write leaves the previous content readable.
        if (failWrites) return false;
        files[path] = std::string(bytes);
        return true;
    }
    std::optional<std::string> Read(const std::string& path) override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    void SetAside(const std::string& path) override {
        auto it = files.find(path);
        if (it == files.end()) return;
        // The copy has to come before the erase, which ends the iterator's life.
        setAside.push_back(it->second);
        files.erase(it);
    }
    void Remove(const std::string& path) override { files.erase(path); }

    std::map<std::string, std::string> files;
    std::vector<std::string> setAside;
    bool failWrites = false;
};

}  // namespace zirra::idle
