#pragma once

// Save storage kept in memory, for tests and tools: it counts what it writes and can be told to fail.

#include <map>
#include <string>

#include "framework/save/save_storage.h"

namespace zirra {

class MemorySaveStorage final : public SaveStorage {
public:
    explicit MemorySaveStorage(std::string root = "/data") : root_(std::move(root)) {}

    std::string PersistentDataPath() const override { return root_; }
    std::optional<std::string> Read(const std::string& path) override;
    bool Exists(const std::string& path) const override { return files.count(path) != 0; }
    bool Write(const std::string& path, std::string_view bytes) override;
    std::optional<std::string> SetAside(const std::string& path) override;
    bool Remove(const std::string& path) override { return files.erase(path) != 0; }
    bool RemoveFolder(const std::string& path) override;

    // Path to bytes.
    std::map<std::string, std::string> files;
    // Writes that reached a file.
    int writes = 0;
    // While set, every write fails as a full disk would, leaving the file as it was.
    bool failWrites = false;

private:
    std::string root_;
};

}  // namespace zirra
