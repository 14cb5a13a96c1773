#include "framework/save/durable_save_storage.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/log.h"

namespace zirra {

namespace fs = std::filesystem;

std::optional<std::string> DurableSaveStorage::Read(const std::string& path) {
    // Through the durable read: a file that is there but cannot be read is set aside before a save replaces it.
    std::optional<std::string> bytes;
    const DurableRead read = ReadDurable(path, [&bytes](std::string_view read) {
        bytes = std::string(read);
        return true;
    });
    Hold(path, read.status == DurableRead::Status::Failed);
    return bytes;
}

bool DurableSaveStorage::Exists(const std::string& path) const {
    return PathExists(path);
}

void DurableSaveStorage::Hold(const std::string& path, bool failed) {
    if (!failed || !held_.insert(path).second) return;
    LogError("{} is kept as it is: no save replaces it until the game starts again", path);
}

bool DurableSaveStorage::Write(const std::string& path, std::string_view bytes) {
    // What may still be recovered from a held file is worth more than this save; the refusal was logged when the
    // file was held.
    if (held_.contains(path)) return false;
    const fs::path file(path);
    if (file.has_parent_path() && !MakeFolders(file.parent_path())) {
        LogError("Could not make the folder of {}", path);
        return false;
    }
    return WriteDurable(file, bytes);
}

std::optional<std::string> DurableSaveStorage::SetAside(const std::string& path) {
    // Refusing the bytes moves the file aside under a name that replaces no earlier one.
    const DurableRead read = ReadDurable(path, [](std::string_view) { return false; });
    Hold(path, read.status == DurableRead::Status::Failed);
    if (read.status != DurableRead::Status::SetAside) return std::nullopt;
    return read.setAsideTo.string();
}

bool DurableSaveStorage::Remove(const std::string& path) {
    if (!PathExists(path)) return false;
    // Deleting is asked for by name (the data reset); once the file is gone there is nothing left to keep.
    if (!RemovePath(path)) return false;
    held_.erase(path);
    return true;
}

bool DurableSaveStorage::RemoveFolder(const std::string& path) {
    if (!PathExists(path)) return false;
    if (!RemovePath(path)) return false;
    std::erase_if(held_, [&path](const std::string& file) { return file.starts_with(path + "/"); });
    return true;
}

}  // namespace zirra
