#pragma once

// Keeps each saveable manager's state in a JSON file of its own, "<persistent data>/SaveFiles[/<folder>]/<id>.json",
// optionally scrambled. Managers register while the scene creates them and load their file at once; the save
// manager writes them all back at an interval, on a pause, on quitting and when it goes (a change of scene).
// Whatever is still owed is settled before any of those saves. A file whose bytes would not change is not written.
// The storage may land the writes later, off the frame; a pause, quitting and leaving wait for them.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/clock.h"
#include "engine/data/json.h"
#include "framework/save/saveable.h"
#include "framework/singleton_component.h"

namespace zirra {

class SaveStorage;

// The deepest nesting of objects and lists a save file may have. The real ones nest seven deep at most; a deeper
// file is damage, set aside unread: the managers that copy a document through its text would recurse once per level.
inline constexpr int kMaxSaveDepth = 64;
// How deep the text's objects and lists nest, counted without parsing (and so without recursion).
int NestingDepth(std::string_view text);

class SaveManager final : public SingletonComponent<SaveManager> {
public:
    struct Settings {
        // An optional sub-folder of "SaveFiles".
        std::string saveFolderName;
        // Seconds between saves; 0 or less saves only on pause, quitting and leaving.
        float saveInterval = 0;
        bool enableEncryption = false;
        // The scrambler's key: one value for writing and reading. Below 0x400 it keeps the text valid UTF-8.
        int key = kDefaultKey;
    };
    static constexpr int kDefaultKey = 0x2B7;
    // What the word-game scenes ship with: a save every 5 seconds, plain text.
    static Settings WordGames() { return {"", 5, false, kDefaultKey}; }

    SaveManager() = default;
    explicit SaveManager(Settings settings) : settings(std::move(settings)) {}

    Settings settings;

    std::string SaveFolderPath() const;
    std::string GetSaveFilePath(const std::string& saveId) const;

    void Register(ISaveable& saveable);
    // Writes it once more and forgets it.
    void Unregister(ISaveable& saveable);
    // Every registered saveable, in the order they registered.
    void Save();
    void Save(ISaveable& saveable);
    // The file's JSON root, or the empty value when there is no file. A file that is not a JSON object is set
    // aside and reported, and reads as no file.
    JsonValue LoadSave(const ISaveable& saveable) { return LoadSave(saveable.SaveId()); }
    JsonValue LoadSave(const std::string& saveId);
    bool HasSaveData(const std::string& saveId) const;
    // Deletes the file and forgets the saveable without writing it.
    void DeleteSave(ISaveable& saveable);
    void DeleteSaveFile(const std::string& saveId);
    // Deletes the whole save folder.
    void DeleteSaveData();
    // Forgets every saveable, deletes the save folder and quits.
    void DeleteSaveData(const std::vector<std::string>& args);
    void SetSaveNextTime();

    bool IsRegistered(const ISaveable& saveable) const;
    // Forgets which bytes it knows to be in each file, so that the next save writes every one again (a soak test
    // checks that way that no failed write was taken for a good one).
    void ForgetWhatIsOnDisk() { onDisk_.clear(); }
    std::optional<WallTime> nextSaveTime() const { return nextSaveTime_; }

protected:
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    struct Entry {
        ISaveable* saveable;
        std::weak_ptr<const void> life;
    };
    SaveStorage* Storage() const;
    // Settles what is owed, writes everything and waits until it is on disk: a pause may be the last moment the
    // game runs, and the next scene reads what this one wrote.
    void SaveAndFlush();
    // Logs the writes the storage could not do and forgets their bytes, so that the next save writes them again.
    void ReportFailedWrites(SaveStorage& storage);

    std::vector<Entry> saveables_;
    std::optional<WallTime> nextSaveTime_;
    // The bytes known to be in each file, so that an unchanged save writes nothing.
    std::unordered_map<std::string, std::string> onDisk_;
    mutable bool reportedNoStorage_ = false;
};

}  // namespace zirra
