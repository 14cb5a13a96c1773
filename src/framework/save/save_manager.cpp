/*
 * Turns the state of registered saveables into JSON text and queues it with the storage, skipping
 * text equal to what `onDisk_` holds for its path. Loading fills `onDisk_` with the bytes it read,
 * so even the first save of unchanged state can be skipped. Failed writes come back through
 * `ReportFailedWrites`, which drops their entries so that a later save tries again. The interval,
 * a pause, quitting and destruction all lead to `Save()`, and the last three also wait for the
 * storage to finish.
 */
#include "framework/save/save_manager.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "engine/world.h"
#include "framework/owed.h"
#include "framework/save/save_storage.h"
#include "framework/utilities.h"
#include "platform/log.h"

namespace zirra {

SaveStorage* SaveManager::Storage() const {
    SaveStorage* storage = world().services().Get<SaveStorage>();
    // The flag is exchanged only when the storage is missing, so the first miss is logged and
    // later ones stay silent.
    if (!storage && !std::exchange(reportedNoStorage_, true))
        LogError("[SaveManager] There is no save storage: nothing is loaded or saved");
    return storage;
}

std::string SaveManager::SaveFolderPath() const {
    SaveStorage* storage = world().services().Get<SaveStorage>();
    std::string path = (storage ? storage->PersistentDataPath() : std::string()) + "/SaveFiles";
    if (!settings.saveFolderName.empty()) path += "/" + settings.saveFolderName;
    return path;
}

// With the root "/data", the folder "words" and the id "coins" this gives
// "/data/SaveFiles/words/coins.json". The path is also the key into `onDisk_`.
std::string SaveManager::GetSaveFilePath(const std::string& saveId) const {
    return fmt::format("{}/{}.json", SaveFolderPath(), saveId);
}

bool SaveManager::IsRegistered(const ISaveable& saveable) const {
    for (const Entry& e : saveables_)
        if (e.saveable == &saveable && !e.life.expired()) return true;
    return false;
}

void SaveManager::Register(ISaveable& saveable) {
    // A new object can sit at the address of a freed one, so an entry counts only while its life
    // token does; dead entries are dropped here.
    std::erase_if(saveables_, [](const Entry& e) { return e.life.expired(); });
    if (IsRegistered(saveable)) {
        LogWarning("[SaveManager] The ISaveable {} has already been registed", saveable.SaveId());
        return;
    }
    saveables_.push_back({&saveable, saveable.SaveableLife()});
}

void SaveManager::Unregister(ISaveable& saveable) {
    // One that was deleted or never registered is not written: a deleted save must stay deleted.
    if (!IsRegistered(saveable)) return;
    Save(saveable);
    std::erase_if(saveables_, [&](const Entry& e) { return e.saveable == &saveable; });
}

// Brackets inside quoted text don't count, and a backslash keeps the next character from closing
// the text. For {"a":[1,"]"]} the depth goes 1, 2, the quoted bracket is passed over, and the
// result is 2.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inText = false, escaped = false;
    for (char c : text) {
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

void SaveManager::Save() {
    // A copy: a saveable may register or leave while it is written.
    const auto entries = saveables_;
    // Life is tested right before each write, since writing one saveable may destroy a later one.
    for (const Entry& e : entries)
        if (!e.life.expired()) Save(*e.saveable);
    SetSaveNextTime();
}

void SaveManager::Save(ISaveable& saveable) {
    std::string saveId;
    // Exceptions stop here, so one saveable that throws doesn't keep the others in the loop from
    // being written.
    try {
        SaveStorage* storage = Storage();
        if (!storage) return;
        const SaveMap data = saveable.Save();
        saveId = saveable.SaveId();
        const std::string path = GetSaveFilePath(saveId);
        std::string text = Utilities::ConvertToJsonString(data, false);
        if (settings.enableEncryption) text = Utilities::EncryptDecrypt(text, settings.key);
        // Compares the text as it goes to the file, after scrambling, because `LoadSave` also
        // keeps the raw bytes.
        if (auto known = onDisk_.find(path); known != onDisk_.end() && known->second == text) return;
        // Counted as on disk from now on; a failure, reported by the storage, forgets it again.
        storage->Queue(path, text);
        onDisk_[path] = std::move(text);
        // Has to follow the assignment above: a storage that writes at once already knows of a
        // failure, and the entry must be there to be erased.
        ReportFailedWrites(*storage);
    } catch (const std::exception& e) {
        LogError("An exception occured while saving {}", saveId);
        LogError("{}", e.what());
    } catch (...) {
        LogError("An exception occured while saving {}", saveId);
    }
}

void SaveManager::ReportFailedWrites(SaveStorage& storage) {
    // Taking the list empties it, so each failure is reported once.
    for (const std::string& path : storage.TakeFailedWrites()) {
        // The previous file is whole; the next save tries again.
        onDisk_.erase(path);
        LogError("An exception occured while saving {}", std::filesystem::path(path).stem().string());
        LogError("The file {} could not be written", path);
    }
}

void SaveManager::SaveAndFlush() {
    // Settling comes first because it can change the state that `Save` is about to collect.
    OwedLedger::SettleAllIn(world());
    Save();
    SaveStorage* storage = world().services().Get<SaveStorage>();
    if (!storage) return;
    storage->Flush();
    // Only after the flush are the results of all queued writes known.
    ReportFailedWrites(*storage);
}

JsonValue SaveManager::LoadSave(const std::string& saveId) {
    SaveStorage* storage = Storage();
    if (!storage) return {};
    const std::string path = GetSaveFilePath(saveId);
    std::optional<std::string> bytes = storage->Read(path);
    if (!bytes) return {};
    const std::string text = settings.enableEncryption ? Utilities::EncryptDecrypt(*bytes, settings.key) : *bytes;
    std::string error;
    std::optional<JsonValue> root;
    // Tested before parsing, so that text nested too deep never reaches the parser: 64 levels
    // pass, 65 are refused.
    if (NestingDepth(text) > kMaxSaveDepth)
        error = fmt::format("it nests deeper than {} levels", kMaxSaveDepth);
    else
        root = JsonValue::Parse(text, &error);
    if (!root || !root->IsObject()) {
        const auto aside = storage->SetAside(path);
        LogError("[SaveManager] The save file {} is not a JSON object{}{}; it was moved to {} and {} starts afresh",
                 path, error.empty() ? "" : ": ", error, aside.value_or("nowhere"), saveId);
        onDisk_.erase(path);
        return {};
    }
    // The bytes as read, not the unscrambled text, to match what `Save` compares.
    onDisk_[path] = *bytes;
    return *root;
}

bool SaveManager::HasSaveData(const std::string& saveId) const {
    SaveStorage* storage = world().services().Get<SaveStorage>();
    return storage && storage->Exists(GetSaveFilePath(saveId));
}

void SaveManager::DeleteSave(ISaveable& saveable) {
    DeleteSaveFile(saveable.SaveId());
    std::erase_if(saveables_, [&](const Entry& e) { return e.saveable == &saveable; });
}

void SaveManager::DeleteSaveFile(const std::string& saveId) {
    const std::string path = GetSaveFilePath(saveId);
    SaveStorage* storage = Storage();
    // Forgotten whether or not the removal succeeds; otherwise a later save of the same state
    // would be skipped as already on disk and the file would not come back.
    onDisk_.erase(path);
    if (!storage || !storage->Remove(path))
        LogWarning("[SaveManager] Could not delete save file because it does not exist: {}", path);
}

void SaveManager::DeleteSaveData() {
    onDisk_.clear();
    // A folder that is not there is left so, without a word.
    if (SaveStorage* storage = Storage(); storage && storage->RemoveFolder(SaveFolderPath()))
        LogInfo("Save data deleted");
}

void SaveManager::DeleteSaveData(const std::vector<std::string>& /*args*/) {
    // Cleared before quitting, since `OnQuit` saves whatever is still registered and would write
    // the deleted files again.
    saveables_.clear();
    DeleteSaveData();
    world().RequestQuit();
}

void SaveManager::SetSaveNextTime() {
    if (settings.saveInterval <= 0) return;
    nextSaveTime_ = world().clock().Now() + std::chrono::duration_cast<WallTime::duration>(
                                                std::chrono::duration<double>(settings.saveInterval));
}

void SaveManager::Start() {
    LogInfo("Save folder path: {}", SaveFolderPath());
    SetSaveNextTime();
}

void SaveManager::Update() {
    // Runs even with the interval off, and before the timed save, which can then retry what
    // failed.
    if (SaveStorage* storage = world().services().Get<SaveStorage>()) ReportFailedWrites(*storage);
    if (settings.saveInterval <= 0 || !nextSaveTime_) return;
    const WallTime now = world().clock().Now();
    // A clock set back (by the player, or on a trip across time zones) would hold the next save off for as long as
    // it went back: it saves at once instead, and the interval starts again from the new time.
    const auto interval =
        std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(settings.saveInterval));
    // With an interval of 5 and the next save due at 100, a clock reading 100 or more saves, and
    // so does one below 95. `Save` then sets a new due time.
    if (now >= *nextSaveTime_ || now < *nextSaveTime_ - interval) Save();
}

void SaveManager::OnPause(bool paused) {
    if (paused) SaveAndFlush();
}

void SaveManager::OnQuit() {
    SaveAndFlush();
}

void SaveManager::OnDestroy() {
    SingletonComponent<SaveManager>::OnDestroy();
    SaveAndFlush();
}

}  // namespace zirra
