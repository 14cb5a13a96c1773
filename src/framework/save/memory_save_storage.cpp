/*
 * Carries out the storage calls on a map from path to bytes, so a folder exists only as a shared
 * prefix of its files' paths.
 */
#include "framework/save/memory_save_storage.h"

#include "platform/log.h"

namespace zirra {

std::optional<std::string> MemorySaveStorage::Read(const std::string& path) {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

bool MemorySaveStorage::Write(const std::string& path, std::string_view bytes) {
    if (failWrites) {
        LogError("Could not write {}: no space left on the device", path);
        return false;
    }
    auto it = files.find(path);
    // Unchanged bytes succeed without raising `writes`; `failWrites` is tested earlier, so it
    // fails even these.
    if (it != files.end() && it->second == bytes) return true;
    files[path] = std::string(bytes);
    ++writes;
    return true;
}

std::optional<std::string> MemorySaveStorage::SetAside(const std::string& path) {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    std::string aside;
    // Takes the first free number: while "a.json.unreadable-1" exists, "a.json" moves to
    // "a.json.unreadable-2".
    for (int n = 1;; ++n) {
        aside = path + ".unreadable-" + std::to_string(n);
        if (!files.count(aside)) break;
    }
    files[aside] = std::move(it->second);
    files.erase(path);
    return aside;
}

bool MemorySaveStorage::RemoveFolder(const std::string& path) {
    // The closing slash keeps "/data/SaveFiles2/a.json" when "/data/SaveFiles" is removed.
    const std::string prefix = path + "/";
    bool removed = false;
    for (auto it = files.begin(); it != files.end();) {
        const bool inside = it->first.compare(0, prefix.size(), prefix) == 0;
        removed |= inside;
        it = inside ? files.erase(it) : std::next(it);
    }
    return removed;
}

}  // namespace zirra
