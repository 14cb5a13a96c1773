#pragma once

// The save storage of the real game: files under the persistent data folder, every write durable (a temporary
// file, flushed to disk, renamed over the old one) and every unreadable file set aside, never overwritten. A file
// that can be neither read nor set aside is held: no write replaces it while this storage lives.
//
// Queued writes are done by a thread of its own, so that flushing to disk never stalls a frame. A write queued
// while an earlier one to the same file still waits replaces it: only the newest bytes matter. Every other
// operation, and the storage's end, waits for the queue to empty first.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "framework/save/save_storage.h"

namespace zirra {

class DurableSaveStorage final : public SaveStorage {
public:
    explicit DurableSaveStorage(std::string persistentDataPath) : path_(std::move(persistentDataPath)) {}
    ~DurableSaveStorage() override;

    std::string PersistentDataPath() const override { return path_; }
    std::optional<std::string> Read(const std::string& path) override;
    bool Exists(const std::string& path) const override;
    bool Write(const std::string& path, std::string_view bytes) override;
    std::optional<std::string> SetAside(const std::string& path) override;
    bool Remove(const std::string& path) override;
    bool RemoveFolder(const std::string& path) override;

    void Queue(const std::string& path, std::string bytes) override;
    void Flush() override;
    std::vector<std::string> TakeFailedWrites() override;

private:
    struct Job {
        std::string path;
        std::string bytes;
    };
    // Notes a read that could neither use the file nor move it away.
    void Hold(const std::string& path, bool failed);
    bool WriteNow(const std::string& path, std::string_view bytes);
    void Run();
    void WaitForQueue() const;

    const std::string path_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Job> queue_;
    // A job is taken off the queue while it is written.
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<std::string> failed_;
    std::set<std::string> held_;
    // Started by the first queued write.
    std::thread writer_;
};

}  // namespace zirra
