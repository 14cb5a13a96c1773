#pragma once

// The durable files of the game: saves and preferences. Every one is written through `WriteDurable`, so that a
// failed or interrupted write leaves the previous file whole, and read through `ReadDurable`, so that a file the
// caller cannot use is set aside rather than lost or overwritten. Paths are taken as they are given.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirra {

// The steps of a durable write, in order; a test can make any of them fail.
enum class WriteStep { None, Open, Write, Sync, Close, Rename };

// Writes `bytes` to `path`: a temporary file beside it, written, flushed to disk and renamed over the old one.
// Skips the write (and succeeds) when the file already holds exactly these bytes. Failures are logged.
bool WriteDurable(const std::filesystem::path& path, std::string_view bytes);

struct DurableRead {
    enum class Status {
        Missing,   // no file at the path
        Read,      // read and accepted by the caller
        SetAside,  // the caller could not use it; it now lies at `setAsideTo`
        Failed,    // it could not be read (or not set aside); logged
    };
    Status status = Status::Missing;
    std::filesystem::path setAsideTo;
};

// The most bytes a durable file may hold. The biggest save after long play is a few dozen kilobytes, so a file above
// this is damage; it is refused before its bytes are held in memory.
constexpr size_t kDurableFileLimit = size_t(4) << 20;

// Reads `path` and hands its bytes to `accept`, which returns false when it cannot use them. Such a file, one above
// `kDurableFileLimit` and one that is there but cannot be read, is moved to a new name beside it
// ("name.unreadable-N") that never replaces an earlier one, and a warning is logged.
DurableRead ReadDurable(const std::filesystem::path& path, const std::function<bool(std::string_view)>& accept);

// The bytes of a file, or nothing when it is missing or unreadable (the latter is logged).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Creates the folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::filesystem::path& path);
// Deletes a file or a whole folder; a missing one is no failure.
bool RemovePath(const std::filesystem::path& path);
// The names of the entries in a folder, sorted; empty when it is missing.
std::vector<std::string> ListFolder(const std::filesystem::path& path);
bool PathExists(const std::filesystem::path& path);

// Removes what writes cut short left behind in `folder` (not below it): the temporary files a durable write makes
// beside its file, which a process killed in the middle of the write leaves there. Returns how many it removed.
// Only for a folder no other process writes in (the data folder's, once it is held).
int RemoveWriteLeftovers(const std::filesystem::path& folder);
// Whether a file name is such a leftover: the file's own name, ".tmp-" and six letters or digits.
bool IsWriteLeftover(std::string_view name);

// Makes every durable write fail at `step` until set back to WriteStep::None, as a full disk would.
void SetWriteFailureForTesting(WriteStep step);
// Makes every read of a file that exists fail, as a failing disk would, until set back to false.
void SetReadFailureForTesting(bool failing);
// Makes every setting aside fail, as a folder that takes no new name would, until set back to false.
void SetSetAsideFailureForTesting(bool failing);
// Calls `hook` (on whichever thread writes) just before each step of every durable write, the write step halfway
// through the bytes, so that a test can stop the process at an exact moment of a save; null for none.
using WriteStepHook = void (*)(WriteStep step);
void SetWriteStepHookForTesting(WriteStepHook hook);

}  // namespace zirra
