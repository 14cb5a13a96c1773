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
    ReadDurable(path, [&bytes](std::string_view read) {
        bytes = std::string(read);
        return true;
    });
    return bytes;
}

bool DurableSaveStorage::Exists(const std::string& path) const {
    return PathExists(path);
}

bool DurableSaveStorage::Write(const std::string& path, std::string_view bytes) {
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
    if (read.status != DurableRead::Status::SetAside) return std::nullopt;
    return read.setAsideTo.string();
}

bool DurableSaveStorage::Remove(const std::string& path) {
    if (!PathExists(path)) return false;
    return RemovePath(path);
}

bool DurableSaveStorage::RemoveFolder(const std::string& path) {
    if (!PathExists(path)) return false;
    return RemovePath(path);
}

}  // namespace zirra
