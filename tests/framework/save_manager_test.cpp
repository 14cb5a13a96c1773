/*
 * Runs a SaveManager with two small managers through whole games and compares the bytes that reach
 * the storage with the expected text. Scene() builds the managers; a test then edits the counter
 * and provokes a save by pausing, calling Save, changing scene or letting frames pass. Putting a
 * NewWorld() in place of the old one plays the next start of the game, because the storage
 * outlives the world. Settings are handed over while the scene is built, so a test changes them
 * before it calls Scene(). The last test swaps the fixture's storage for one that writes to disk.
 */
#include "framework/save/save_manager.h"

#include <unistd.h>

#include <filesystem>

#include "fixture.h"
#include "framework/owed.h"
#include "framework/save/durable_save_storage.h"
#include "framework/save/saveable_manager.h"
#include "framework/utilities.h"
#include "platform/files.h"

namespace zirra {
namespace {

// A manager with a counter and a text, as a game's manager keeps them.
struct Counter : SaveableManager<Counter> {
    // The id names the file, counter.json here, and has to be set before Awake gets to InitSave.
    explicit Counter(std::string id = "counter") { saveId = std::move(id); }
    int count = 0;
    std::string note;
    bool loadedExisting = false;
    void Awake() override {
        SaveableManager<Counter>::Awake();
        InitSave();
    }
    SaveMap Save() override { return {{"count", count}, {"note", note}}; }
    // The default 7 differs from the 0 that a value of the wrong type reads as, so a test can tell
    // a fresh start from a damaged value. note is read even when nothing was stored, and the first
    // test's file shows it comes out empty then.
    void LoadSaveData(bool exists, const JsonValue& data) override {
        loadedExisting = exists;
        count = exists ? data["count"].AsInt() : 7;
        note = data["note"].AsString();
    }
};

// Its data never changes, so it shows whether trouble with the counter's file spreads to another
// manager.
struct Other : SaveableManager<Other> {
    Other() { saveId = "other"; }
    bool loadedExisting = false;
    void Awake() override {
        SaveableManager<Other>::Awake();
        InitSave();
    }
    SaveMap Save() override { return {{"on", true}}; }
    void LoadSaveData(bool exists, const JsonValue&) override { loadedExisting = exists; }
};

struct Saves : FrameworkFixture {
    const std::string counterFile = "/data/SaveFiles/counter.json";
    SaveManager::Settings settings;

    void Scene() {
        // The method Scene hides the class of the same name inside this fixture, hence the
        // qualified zirra::Scene.
        world->RegisterScene("s", [this](zirra::Scene& scene) {
            Node& root = scene.AddRoot("managers");
            root.Add<SaveManager>(settings);
            root.Add<Counter>();
            root.Add<Other>();
        });
        world->Boot("s");
    }
};

TEST_F(Saves, AManagerLoadsItsDefaultsThenWritesOnPauseOnlyWhatChanged) {
    Scene();
    Counter* counter = Counter::Instance();
    EXPECT_FALSE(counter->loadedExisting);
    EXPECT_EQ(counter->count, 7);
    EXPECT_TRUE(storage.files.empty());

    world->SetPaused(true);
    EXPECT_EQ(storage.files[counterFile], R"({"count":7,"note":""})");
    EXPECT_EQ(storage.files["/data/SaveFiles/other.json"], R"({"on":true})");
    // The second pause must leave this count alone, since both managers would produce the text
    // already stored.
    const int writes = storage.writes;
    world->SetPaused(false);
    world->SetPaused(true);
    EXPECT_EQ(storage.writes, writes);  // nothing changed, nothing written

    counter->count = 8;
    SaveManager::Instance()->Save();
    EXPECT_EQ(storage.writes, writes + 1);

    // A new game reads what the last one wrote.
    world = NewWorld();
    Scene();
    EXPECT_TRUE(Counter::Instance()->loadedExisting);
    EXPECT_EQ(Counter::Instance()->count, 8);
}

TEST_F(Saves, LeavingTheSceneSettlesWhatIsOwedAndSavesIt) {
    Scene();
    Ref<Counter> counter = Counter::Instance();
    auto owe = [&](int amount) {
        OwedLedger::Of(*world).Owe("coins in flight", [counter, amount] {
            // The check makes the debt vanish if the counter is gone, so the 1107 below proves
            // that debts are settled before the scene's objects are destroyed: 7 + 1000 at the
            // pause, then 100 more on leaving.
            if (counter) counter->count += amount;
        });
    };
    owe(1000);
    world->SetPaused(true);
    EXPECT_EQ(storage.files[counterFile], R"({"count":1007,"note":""})");
    world->SetPaused(false);
    owe(100);
    world->RegisterScene("next", [](zirra::Scene&) {});
    world->LoadScene("next");
    Frames(1);
    EXPECT_FALSE(counter);
    EXPECT_EQ(storage.files[counterFile], R"({"count":1107,"note":""})");
}

TEST_F(Saves, TimedSavesFollowTheInterval) {
    settings.saveInterval = 5;
    Scene();
    Frames(1);
    Counter::Instance()->count = 1;
    // Taking 60 frames as a second, 240 frames stop short of the 5 second interval and the 70
    // after them pass it.
    Frames(60 * 4);
    // count() looks without touching the map, whereas files[counterFile] would insert an empty
    // entry.
    EXPECT_EQ(storage.files.count(counterFile), 0u);
    Frames(70);
    EXPECT_EQ(storage.files[counterFile], R"({"count":1,"note":""})");
}

TEST_F(Saves, AClockSetBackDoesNotHoldTheTimedSavesOff) {
    settings.saveInterval = 5;
    Scene();
    Frames(60);
    clock.Advance(std::chrono::hours(-24));
    Counter::Instance()->count = 2;
    // A clock that has gone backwards makes a save due at once instead of a day later, so one
    // frame is enough.
    Frames(1);
    EXPECT_EQ(storage.files[counterFile], R"({"count":2,"note":""})");
    // And the interval goes on from the new time.
    Counter::Instance()->count = 3;
    Frames(60 * 4);
    EXPECT_EQ(storage.files[counterFile], R"({"count":2,"note":""})");
    Frames(70);
    EXPECT_EQ(storage.files[counterFile], R"({"count":3,"note":""})");
}

TEST_F(Saves, TextsWithQuotesBackslashesAndControlsReadBack) {
    Scene();
    // The space after \x01 ends the hex escape, which would otherwise swallow any hex digits that
    // follow it.
    const std::string tricky = "say \"hi\"\\ now\n\ttab \x01 é 🙂";
    Counter::Instance()->note = tricky;
    SaveManager::Instance()->Save();
    world = NewWorld();
    Scene();
    EXPECT_EQ(Counter::Instance()->note, tricky);
}

TEST_F(Saves, ScrambledFilesReadBackAndStayValidText) {
    settings.enableEncryption = true;
    Scene();
    Counter::Instance()->note = "é 🙂 \"q\"";
    SaveManager::Instance()->Save();
    const std::string& bytes = storage.files[counterFile];
    EXPECT_EQ(bytes.find("count"), std::string::npos);
    // The settings name no key, so the default one applies, and EncryptDecrypt with that key turns
    // the stored bytes back into the plain JSON.
    EXPECT_EQ(Utilities::EncryptDecrypt(bytes, SaveManager::kDefaultKey), R"({"count":7,"note":"é 🙂 \"q\""})");
    world = NewWorld();
    Scene();
    EXPECT_EQ(Counter::Instance()->note, "é 🙂 \"q\"");
}

TEST_F(Saves, AFailedWriteKeepsTheOldFileIsLoggedAndIsTriedAgain) {
    Scene();
    SaveManager::Instance()->Save();
    const std::string before = storage.files[counterFile];
    // Empties the captured log so that the search below sees only what the failed save reports.
    Texts();
    Counter::Instance()->count = 99;
    storage.failWrites = true;
    SaveManager::Instance()->Save();
    EXPECT_EQ(storage.files[counterFile], before);
    const auto texts = Texts(LogLevel::Error);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "An exception occured while saving counter"), texts.end());
    storage.failWrites = false;
    // count has not changed since the failed save, so this writes only if the manager did not
    // record those bytes as stored.
    SaveManager::Instance()->Save();
    EXPECT_EQ(storage.files[counterFile], R"({"count":99,"note":""})");
}

TEST_F(Saves, AnUnreadableFileIsSetAsideAndOnlyItsManagerStartsAfresh) {
    std::string deep;
    for (int i = 0; i < 65; ++i) deep += "{\"count\":";
    // 65 objects opened and 65 closed make well-formed JSON, so it is the depth alone that gets
    // this one refused.
    deep += "1" + std::string(65, '}');
    for (const std::string& bad : {std::string("{\"count\":"), std::string("[1,2]"), std::string("\"text\""), deep}) {
        world.reset();  // the last game writes its files as it goes
        // Assigning the whole map also drops the set-aside copy of the round before, which is why
        // each round can expect the suffix -1.
        storage.files = {{counterFile, bad}, {"/data/SaveFiles/other.json", R"({"on":true})"}};
        world = NewWorld();
        Scene();
        EXPECT_FALSE(Counter::Instance()->loadedExisting) << bad;
        EXPECT_EQ(Counter::Instance()->count, 7);
        EXPECT_TRUE(Other::Instance()->loadedExisting);
        EXPECT_EQ(storage.files[counterFile + ".unreadable-1"], bad);
        EXPECT_EQ(Texts(LogLevel::Error).size(), 1u);
    }
    // Brackets inside a text, after an escaped quote too, are no nesting.
    world.reset();
    // In the file this is an escaped quote and 100 opening brackets, more than the 65 levels
    // refused above. A depth check that took the escaped quote for the end of the text would count
    // them and refuse the file.
    const std::string note = "\\\"" + std::string(100, '[');
    storage.files = {{counterFile, "{\"count\":3,\"note\":\"" + note + "\"}"}};
    world = NewWorld();
    Scene();
    EXPECT_EQ(Counter::Instance()->count, 3);
    EXPECT_EQ(Counter::Instance()->note, "\"" + std::string(100, '['));
    // A value of the wrong type reads as empty.
    world.reset();
    storage.files = {{counterFile, R"({"count":"many","note":5})"}};
    world = NewWorld();
    Scene();
    // The file was accepted, so the value is 0 and not the default 7.
    EXPECT_EQ(Counter::Instance()->count, 0);
    EXPECT_EQ(Counter::Instance()->note, "");
}

TEST_F(Saves, RegisteringTwiceWarnsAndDeletingStaysDeleted) {
    settings.saveFolderName = "slot";
    Scene();
    SaveManager& saves = *SaveManager::Instance();
    EXPECT_EQ(saves.GetSaveFilePath("counter"), "/data/SaveFiles/slot/counter.json");
    Texts();
    saves.Register(*Counter::Instance());
    EXPECT_EQ(Texts(), std::vector<std::string>{"[SaveManager] The ISaveable counter has already been registed"});
    saves.Save();
    EXPECT_TRUE(saves.HasSaveData("counter"));

    saves.DeleteSaveFile("nothing");
    EXPECT_EQ(Texts(), std::vector<std::string>{"[SaveManager] Could not delete save file because it does not exist: "
                                                "/data/SaveFiles/slot/nothing.json"});
    // An empty list of ids stands for everything: the files all go and the game is asked to quit.
    saves.DeleteSaveData(std::vector<std::string>{});
    EXPECT_TRUE(storage.files.empty());
    EXPECT_TRUE(world->quitRequested());
    // The managers leaving with the game must not write the deleted files back.
    world.reset();
    EXPECT_TRUE(storage.files.empty());
    // Deleting a folder that is not there does nothing.
    world = NewWorld();
    Scene();
    SaveManager::Instance()->DeleteSaveData();
    EXPECT_TRUE(Texts().empty());
}

// The real storage, whose writes land off the frame.
struct SavesOnDisk : Saves {
    // The process id keeps test runs going at the same time out of each other's folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zirra-saves-" + std::to_string(::getpid()));
    std::string file = (dir / "SaveFiles" / "counter.json").string();
    std::optional<DurableSaveStorage> disk;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        disk.emplace(dir.string());
        world->services().Provide<SaveStorage>(&*disk);
    }
    void TearDown() override {
        // The order matters. The failure switch is cleared first so that the last writes can land,
        // the world goes while the storage its managers save to still exists, and destroying the
        // storage writes out its queue before the folder is removed.
        SetWriteFailureForTesting(WriteStep::None);
        world.reset();
        disk.reset();
        std::filesystem::remove_all(dir);
    }
    // Reads past the storage and so does not wait for queued writes: a test has to pause or Flush
    // first. A missing file gives a text that matches no expected value.
    std::string OnDisk() { return ReadWholeFile(file).value_or("<missing>"); }
};

TEST_F(SavesOnDisk, APauseWaitsForTheDiskAndAWriteThatFailedLaterIsLoggedAndWrittenAgain) {
    Scene();
    Counter::Instance()->count = 1;
    world->SetPaused(true);
    EXPECT_EQ(OnDisk(), R"({"count":1,"note":""})");
    world->SetPaused(false);

    // The failure is reported by the save itself when the writer is quick, else by the next frame.
    Texts();
    SetWriteFailureForTesting(WriteStep::Sync);
    Counter::Instance()->count = 2;
    SaveManager::Instance()->Save();
    // Save may return with the write still queued. Flush makes sure it has been tried, and the
    // next frame gives the manager its chance to collect the failure.
    disk->Flush();
    Frames(1);
    const auto texts = Texts(LogLevel::Error);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "An exception occured while saving counter"), texts.end());
    EXPECT_EQ(OnDisk(), R"({"count":1,"note":""})");

    // The same bytes once more: the failed write is not taken for one on disk.
    SetWriteFailureForTesting(WriteStep::None);
    SaveManager::Instance()->Save();
    disk->Flush();
    EXPECT_EQ(OnDisk(), R"({"count":2,"note":""})");

    // The next game, in the same run, reads what the last one queued as it left.
    Counter::Instance()->count = 3;
    // The new world exists before the assignment destroys the old one, whose leaving managers
    // queue count 3. Nothing flushes here, so the load in Scene() has to wait for that write.
    world = NewWorld();
    world->services().Provide<SaveStorage>(&*disk);
    Scene();
    EXPECT_EQ(Counter::Instance()->count, 3);
    EXPECT_TRUE(Texts(LogLevel::Error).empty());
}

}  // namespace
}  // namespace zirra
