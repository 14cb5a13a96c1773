#pragma once

// Where the save files live and how they are written: the persistent data folder and the durable file
// operations on it. The program provides the real one through the world's services; tests use the memory one.
//
// A write replaces the whole file or nothing: when it fails, at any step or by the process ending, the previous
// file stays whole.
//
// A storage may do queued writes later, off the frame; every other operation sees them done first, and the writes
// to one file land in the order they were queued.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zirra {

class SaveStorage {
public:
    virtual ~SaveStorage() = default;

    // The folder under which the game keeps its files, without a closing "/".
    virtual std::string PersistentDataPath() const = 0;

    // The file's bytes, or nothing when there is no such file or it cannot be read.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) const = 0;
    // Writes the file, making its missing folders; false (and logged) when it failed.
    virtual bool Write(const std::string& path, std::string_view bytes) = 0;
    // Moves an unreadable file out of the way under a new name that replaces no earlier one; returns that name.
    virtual std::optional<std::string> SetAside(const std::string& path) = 0;
    // Removes one file; false when there was none.
    virtual bool Remove(const std::string& path) = 0;
    // Removes a folder with everything in it; false when there was none, which is no failure.
    virtual bool RemoveFolder(const std::string& path) = 0;

    // Hands a write over; its failure, logged, shows in `TakeFailedWrites`. This one writes at once.
    virtual void Queue(const std::string& path, std::string bytes) {
        if (!Write(path, bytes)) failedWrites_.push_back(path);
    }
    // Returns once every queued write has landed or failed.
    virtual void Flush() {}
    // The paths of the queued writes that failed since the last call, in the order they failed.
    virtual std::vector<std::string> TakeFailedWrites() { return std::exchange(failedWrites_, {}); }

private:
    std::vector<std::string> failedWrites_;
};

}  // namespace zirra
