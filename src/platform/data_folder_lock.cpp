/*
 * Takes an exclusive `flock` on a file named "lock" without waiting, so a second copy learns at
 * once that the folder is in use; closing the descriptor ends the hold.
 */
#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace zirra {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "lock";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        status_ = Status::Held;
        return;
    }
    status_ = errno == EWOULDBLOCK ? Status::InUse : Status::Failed;
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace zirra
