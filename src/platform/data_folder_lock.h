#pragma once

// Holds a data folder for one running copy of the game, so that a second copy cannot write the same saves. The
// hold ends with the object or the process.

#include <filesystem>
#include <memory>

namespace zirra {

class DataFolderLock {
public:
    enum class Status { Held, InUse, Failed };

    // Takes the folder, which must exist. `status()` tells whether another copy holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Status status() const { return status_; }

private:
    int fd_ = -1;
    Status status_ = Status::Failed;
};

}  // namespace zirra
