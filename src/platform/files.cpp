/*
 * Writes files by building a complete temporary copy and renaming it over the old one, and reads
 * them back with a size limit and a check by the caller. A file that fails on reading is moved to
 * a fresh name, which keeps its bytes and frees the path for the next write. Switches set by tests
 * are consulted at the steps of both paths, imitating failures through errno so that the ordinary
 * error handling runs. Failures are reported by return value and log line.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/log.h"

namespace zirra {
namespace fs = std::filesystem;

namespace {

// The switches are atomic because a test may set them on one thread while another one writes.
std::atomic<WriteStep> failingStep{WriteStep::None};
std::atomic<bool> failingReads{false};
std::atomic<bool> failingSetAside{false};
std::atomic<WriteStepHook> stepHook{nullptr};

// Runs the test's hook, if any, before `step`.
void Before(WriteStep step) {
    if (const WriteStepHook hook = stepHook.load()) hook(step);
}

// True when the step should fail as asked by a test; sets errno as a full disk does.
bool Injected(WriteStep step) {
    if (failingStep.load() != step) return false;
    errno = ENOSPC;
    return true;
}

std::string Reason() {
    return std::strerror(errno);
}

// `write` may take fewer bytes than asked, so this loops until none are left. With a hook set, 10
// bytes go as 5, then the hook, then the other 5.
bool WriteAll(int fd, std::string_view bytes) {
    const size_t total = bytes.size();
    bool halfway = stepHook.load() == nullptr;  // without a hook the bytes go in one call
    while (!bytes.empty()) {
        if (Injected(WriteStep::Write)) return false;
        // The test's hook comes once half the bytes are in, when it would leave a partly written file.
        const size_t chunk = halfway ? bytes.size() : std::max<size_t>(1, total / 2 - (total - bytes.size()));
        const ssize_t n = ::write(fd, bytes.data(), std::min(chunk, bytes.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(size_t(n));
        if (!halfway && total - bytes.size() >= total / 2) {
            halfway = true;
            Before(WriteStep::Write);
        }
    }
    return true;
}

// The parent folder is flushed too, so that the rename itself survives a power cut.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file's bytes when there are at most `limit` of them; past that it stops reading and sets `tooBig`.
std::optional<std::string> ReadUpTo(const fs::path& path, size_t limit, bool& tooBig) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Only a file that did open fails this way, so a missing one still counts as missing.
    if (fd >= 0 && failingReads.load()) {
        ::close(fd);
        LogError("cannot read {}: input/output error", path.string());
        return std::nullopt;
    }
    if (fd < 0) {
        // A missing file is an ordinary case, as on a first run, and is not logged.
        if (errno != ENOENT) LogError("cannot read {}: {}", path.string(), Reason());
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            LogError("cannot read {}: {}", path.string(), Reason());
            ::close(fd);
            return std::nullopt;
        }
        // Subtracting cannot wrap, as `bytes` never grows past `limit`. With a limit of 4194304,
        // 64 full buffers just fit and one byte more is too much.
        if (size_t(n) > limit - bytes.size()) {
            tooBig = true;
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, size_t(n));
    }
    ::close(fd);
    return bytes;
}

}  // namespace

void SetWriteFailureForTesting(WriteStep step) {
    failingStep.store(step);
}

void SetReadFailureForTesting(bool failing) {
    failingReads.store(failing);
}

void SetSetAsideFailureForTesting(bool failing) {
    failingSetAside.store(failing);
}

void SetWriteStepHookForTesting(WriteStepHook hook) {
    stepHook.store(hook);
}

bool IsWriteLeftover(std::string_view name) {
    constexpr std::string_view kMark = ".tmp-";
    constexpr size_t kUnique = 6;
    // There must be at least one character before the mark. "prefs.tmp-a1B2c3" has 16, which puts
    // the mark at 16 - 6 - 5 = 5.
    if (name.size() <= kMark.size() + kUnique) return false;
    const size_t mark = name.size() - kUnique - kMark.size();
    if (name.compare(mark, kMark.size(), kMark) != 0) return false;
    return std::all_of(name.end() - kUnique, name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

int RemoveWriteLeftovers(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    // An error while listing ends the loop, and the files removed so far are still counted. A file
    // that cannot be removed is passed over without being counted.
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored) && IsWriteLeftover(it->path().filename().string()) &&
            fs::remove(it->path(), ignored))
            ++removed;
    }
    return removed;
}

bool WriteDurable(const fs::path& path, std::string_view bytes) {
    // Equal contents return before the first step, so neither the hook nor an injected failure is
    // reached.
    if (auto old = ReadWholeFile(path); old && *old == bytes) return true;

    // `mkostemp` replaces the six X's in place, giving each write its own file. It lies in the
    // same folder because a rename cannot cross file systems. `IsWriteLeftover` matches this
    // pattern, so the two must change together.
    std::string temp = path.string() + ".tmp-XXXXXX";
    Before(WriteStep::Open);
    const int fd = Injected(WriteStep::Open) ? -1 : ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        LogError("cannot write {}: {}", path.string(), Reason());
        return false;
    }
    // The reason is taken first, because `unlink` may overwrite errno.
    auto fail = [&](const char* what) {
        const std::string reason = Reason();
        ::unlink(temp.c_str());
        LogError("cannot write {}: {} failed: {}", path.string(), what, reason);
        return false;
    };
    if (!WriteAll(fd, bytes)) {
        ::close(fd);
        return fail("writing");
    }
    // The bytes must be on disk before the rename; otherwise a power cut could leave the final
    // name on a file whose contents never arrived.
    Before(WriteStep::Sync);
    if (Injected(WriteStep::Sync) || ::fsync(fd) != 0) {
        ::close(fd);
        return fail("flushing to disk");
    }
    Before(WriteStep::Close);
    if (Injected(WriteStep::Close) || ::close(fd) != 0) return fail("closing");
    Before(WriteStep::Rename);
    // The rename replaces the old file in one step, so a reader finds either the old contents or
    // the new, never a mixture.
    if (Injected(WriteStep::Rename) || ::rename(temp.c_str(), path.c_str()) != 0) return fail("renaming");
    SyncFolder(path.parent_path());
    return true;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    bool tooBig = false;
    // `npos` as the limit means no limit, so `tooBig` stays false.
    return ReadUpTo(path, std::string::npos, tooBig);
}

DurableRead ReadDurable(const fs::path& path, const std::function<bool(std::string_view)>& accept) {
    DurableRead result;
    std::error_code error;
    if (!fs::exists(path, error)) return result;
    // A file that is there but cannot be read is set aside like one that makes no sense, so that the next write
    // does not replace what may still be recovered.
    bool tooBig = false;
    auto bytes = ReadUpTo(path, kDurableFileLimit, tooBig);
    if (tooBig)
        LogError("{} holds more than the {} bytes a save may hold; it is not read", path.string(), kDurableFileLimit);
    // `accept` runs only on bytes that were read in full; an empty file reaches it as an empty
    // view. If it returns false, the file is set aside below.
    if (bytes && accept(*bytes)) {
        result.status = DurableRead::Status::Read;
        return result;
    }
    // A hard link fails when the name is taken, so an earlier set-aside file is never replaced.
    for (int n = 1; n < 100000; ++n) {
        fs::path aside = path.string() + ".unreadable-" + std::to_string(n);
        if (failingSetAside.load()) {
            errno = EACCES;
            break;
        }
        // Linking before unlinking means the contents have a name at every moment. If
        // "save.unreadable-1" is taken, the link fails with EEXIST and the next turn tries
        // "save.unreadable-2".
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            SyncFolder(path.parent_path());
            LogWarning("{} could not be read and was set aside as {}", path.string(), aside.string());
            result.status = DurableRead::Status::SetAside;
            result.setAsideTo = std::move(aside);
            return result;
        }
        // Any other error would meet the next name as well, so the search stops and errno still
        // holds the reason for the log.
        if (errno != EEXIST) break;
    }
    LogError("{} could not be read nor set aside: {}", path.string(), Reason());
    result.status = DurableRead::Status::Failed;
    return result;
}

bool MakeFolders(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Judged by what is at the path afterwards, not by the call above: an existing folder passes
    // and a plain file does not.
    if (fs::is_directory(path, error)) return true;
    LogError("cannot create the folder {}: {}", path.string(), error ? error.message() : "not a folder");
    return false;
}

bool RemovePath(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (!error) return true;
    LogError("cannot delete {}: {}", path.string(), error.message());
    return false;
}

std::vector<std::string> ListFolder(const fs::path& path) {
    std::vector<std::string> names;
    std::error_code error;
    // Entries come in no particular order, hence the sort. An error midway ends the loop with the
    // names found so far.
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool PathExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

}  // namespace zirra
