#pragma once

// The save storage of the real game: files under the persistent data folder, every write durable (a temporary
// file, flushed to disk, renamed over the old one) and every unreadable file set aside, never overwritten. A file
// that can be neither read nor set aside is held: no write replaces it while this storage lives.

#include <set>

#include "framework/save/save_storage.h"

namespace zirra {

class DurableSaveStorage final : public SaveStorage {
public:
    explicit DurableSaveStorage(std::string persistentDataPath) : path_(std::move(persistentDataPath)) {}

    std::string PersistentDataPath() const override { return path_; }
    std::optional<std::string> Read(const std::string& path) override;
    bool Exists(const std::string& path) const override;
    bool Write(const std::string& path, std::string_view bytes) override;
    std::optional<std::string> SetAside(const std::string& path) override;
    bool Remove(const std::string& path) override;
    bool RemoveFolder(const std::string& path) override;

private:
    // Notes a read that could neither use the file nor move it away.
    void Hold(const std::string& path, bool failed);

    std::string path_;
    std::set<std::string> held_;
};

}  // namespace zirra
