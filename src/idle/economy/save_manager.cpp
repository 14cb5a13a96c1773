/*
 * Moves one area's live values between memory and its save files, of which there may be none, one
 * or two. LoadFile reads or creates them, SaveFile writes them and DeleteFile removes them. Two
 * flags link the calls: behind_ marks memory as newer than the disk, and deleted_ holds back saves
 * until the next load.
 */
#include "idle/economy/save_manager.h"

#include "platform/log.h"

namespace zirra::idle {

SaveManager::SaveManager(SaveArea area, SaveStore* store, std::string dataFolder, SaveLocation location)
    : area_(area), store_(store), dataFolder_(std::move(dataFolder)), location_(std::move(location)) {
    if (location_.FolderPath.empty()) location_.FolderPath = "D:\\JSON Testing\\Idle RPG\\";
    if (location_.FileName.empty()) location_.FileName = kSaveAreas[int(area)].fileName;
}

// Folder and file name are joined as they are, so each folder must end with its separator.
std::vector<std::string> SaveManager::Paths() const {
    std::vector<std::string> paths;
    if (location_.PCSave) paths.push_back(location_.FolderPath + location_.FileName);
    if (location_.AndroidSave) paths.push_back(dataFolder_ + location_.FileName);
    return paths;
}

LoadOutcome SaveManager::LoadFile(std::span<const SaveSlot> live, const std::function<void()>& firstRun) {
    std::string_view tag = kSaveAreas[int(area_)].manager;
    deleted_ = false;
    auto paths = Paths();
    if (!store_ || paths.empty()) return LoadOutcome::Off;
    LoadOutcome outcome = LoadOutcome::Off;
    for (const auto& path : paths) {
        auto text = store_->Read(path);
        if (!text) {
            LogInfo("[{}] No Data, Creating....", tag);
            if (firstRun) firstRun();
            SaveFile(live);
            outcome = LoadOutcome::Created;
        } else if (DecodeRecord(*text, live, path)) {
            // Memory now matches the file just read, so a later Resume may load again.
            behind_ = false;
            outcome = LoadOutcome::Loaded;
        } else {
            // Kept for whoever wants to look at it; the next save must not overwrite it.
            store_->SetAside(path);
            outcome = LoadOutcome::Unreadable;
        }
    }
    return outcome;
}

// After a failed save the file holds older values, and loading it would throw away the progress in
// memory.
LoadOutcome SaveManager::Resume(std::span<const SaveSlot> live, const std::function<void()>& firstRun) {
    if (behind_) {
        LogWarning("[{}] The last save failed; play goes on from the values in memory", kSaveAreas[int(area_)].manager);
        return LoadOutcome::Kept;
    }
    return LoadFile(live, firstRun);
}

bool SaveManager::SaveFile(std::span<const SaveSlot> live) {
    auto paths = Paths();
    // Having nothing to write counts as success. The deleted_ check stops a late save from
    // bringing a deleted file back.
    if (!store_ || deleted_ || paths.empty()) return true;
    std::string_view tag = kSaveAreas[int(area_)].manager;
    std::string text = EncodeRecord(live, location_.FileName);
    bool written = true;
    for (const auto& path : paths) {
        if (store_->Write(path, text)) {
            LogInfo("[{}] File Save", tag);
        } else {
            // Once in a run of failures, not at every autosave while the disk stays full or the file held.
            if (!behind_) LogError("[{}] Could not save {}", tag, path);
            written = false;
        }
    }
    // Set after the loop, so that in the first failing save each path that fails gets its own log
    // line.
    behind_ = !written;
    return written;
}

void SaveManager::DeleteFile() {
    deleted_ = true;
    // There is no longer a file to be behind; left set, the flag would make Resume keep the old
    // values instead of starting afresh.
    behind_ = false;
    if (!store_) return;
    for (const auto& path : Paths()) {
        if (store_->Read(path)) {
            store_->Remove(path);
            LogInfo("[{}] File Deleted", kSaveAreas[int(area_)].manager);
        }
    }
}

}  // namespace zirra::idle
