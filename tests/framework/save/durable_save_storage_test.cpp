#include "framework/save/durable_save_storage.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/log.h"

namespace zirra {
namespace {

namespace fs = std::filesystem;

struct Held : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("zirra-durable-" + std::to_string(::getpid()));
    std::string file = (dir / "progress.json").string();
    const std::string kept = "{\"level\":41}\n\x01 whatever the disk still holds";
    LogCapture log;
    DurableSaveStorage storage{dir.string()};

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(WriteDurable(file, kept));
    }
    void TearDown() override {
        SetReadFailureForTesting(false);
        SetSetAsideFailureForTesting(false);
        fs::remove_all(dir);
    }
    // A file that can be neither read nor moved away, as a failing disk leaves it.
    void Fail(bool failing) {
        SetReadFailureForTesting(failing);
        SetSetAsideFailureForTesting(failing);
    }
    size_t Holds() {
        const auto entries = log.Take();
        return size_t(std::count_if(entries.begin(), entries.end(), [](const LogEntry& e) {
            return e.level == LogLevel::Error && e.text.find("is kept as it is") != std::string::npos;
        }));
    }
};

TEST_F(Held, AFileThatCanBeNeitherReadNorSetAsideIsNeverWrittenOver) {
    Fail(true);
    EXPECT_EQ(storage.Read(file), std::nullopt);
    EXPECT_EQ(storage.SetAside(file), std::nullopt);
    // The disk mends; the storage still keeps its hands off the file for the rest of the run.
    Fail(false);
    EXPECT_FALSE(storage.Write(file, "a first run's values"));
    EXPECT_FALSE(storage.Write(file, "the next autosave"));
    EXPECT_EQ(ReadWholeFile(file), kept);
    EXPECT_EQ(Holds(), 1u);  // logged once, not at every save

    // Other files are saved as ever, and a file deleted by name may be written again.
    EXPECT_TRUE(storage.Write((dir / "other.json").string(), "other"));
    EXPECT_TRUE(storage.Remove(file));
    EXPECT_TRUE(storage.Write(file, "fresh"));
    EXPECT_EQ(ReadWholeFile(file), "fresh");
}

TEST_F(Held, AFileThatCouldNotBeReadButWasSetAsideLeavesThePathFree) {
    SetReadFailureForTesting(true);
    EXPECT_EQ(storage.Read(file), std::nullopt);
    SetReadFailureForTesting(false);
    EXPECT_TRUE(storage.Write(file, "new"));
    EXPECT_EQ(ReadWholeFile(file + ".unreadable-1"), kept);
    EXPECT_EQ(Holds(), 0u);
}

struct Queued : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("zirra-queued-" + std::to_string(::getpid()));
    std::string a = (dir / "a.json").string(), b = (dir / "sub" / "b.json").string();
    LogCapture log;
    std::optional<DurableSaveStorage> storage;

    void SetUp() override {
        fs::remove_all(dir);
        storage.emplace(dir.string());
    }
    void TearDown() override {
        SetWriteFailureForTesting(WriteStep::None);
        storage.reset();
        fs::remove_all(dir);
    }
};

TEST_F(Queued, TheNewestBytesOfEachFileLandAndEveryOtherOperationWaitsForThem) {
    for (int i = 0; i < 300; ++i) {
        storage->Queue(a, "a" + std::to_string(i));
        storage->Queue(b, "b" + std::to_string(i));
    }
    EXPECT_EQ(storage->Read(a), "a299");
    EXPECT_EQ(storage->Read(b), "b299");
    // A queued write never brings back a file deleted after it.
    storage->Queue(a, "queued before the delete");
    EXPECT_TRUE(storage->Remove(a));
    EXPECT_FALSE(storage->Exists(a));
    storage->Queue(b, "queued before the folder went");
    EXPECT_TRUE(storage->RemoveFolder((dir / "sub").string()));
    EXPECT_FALSE(PathExists(b));
    // What is still queued when the storage goes reaches the disk.
    storage->Queue(a, "the last save");
    storage.reset();
    EXPECT_EQ(ReadWholeFile(a), "the last save");
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(Queued, AFailedWriteIsReportedOnceAndLeavesThePreviousFile) {
    storage->Queue(a, "old");
    storage->Flush();
    SetWriteFailureForTesting(WriteStep::Rename);
    storage->Queue(a, "new");
    storage->Flush();
    EXPECT_EQ(storage->TakeFailedWrites(), std::vector<std::string>{a});
    EXPECT_TRUE(storage->TakeFailedWrites().empty());
    EXPECT_EQ(ReadWholeFile(a), "old");
    EXPECT_EQ(log.Take().size(), 1u);
}

}  // namespace
}  // namespace zirra
