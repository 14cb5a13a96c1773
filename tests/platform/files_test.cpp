/*
 * Exercises durable file writing, reading with setting aside, folder helpers and the data folder
 * lock on a real folder. Each test works on one file path in the fixture's fresh folder, then
 * compares the bytes on disk, the folder listing and the log. Failures and the step hook are
 * switched on through global setters that stay in force until changed, so a test must reset them
 * before it relies on normal behaviour again. Taking the log also empties it, so an entry count
 * covers what was logged since the previous take.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "platform/data_folder_lock.h"
#include "platform/folder_fixture.h"
#include "platform/log.h"

namespace zirra {
namespace {

namespace fs = std::filesystem;

struct FilesFixture : testing::FolderFixture {
    FilesFixture() : FolderFixture("files", "save.json") {}
    // A file that does not read becomes a text no test writes, so the comparison fails with a
    // clear message instead of touching an empty optional.
    std::string Read(const fs::path& path) { return ReadWholeFile(path).value_or("<missing>"); }
};

TEST_F(FilesFixture, WriteReplacesTheFileAndLeavesNoTemporaryBehind) {
    ASSERT_TRUE(WriteDurable(file, "first"));
    ASSERT_TRUE(WriteDurable(file, "second, longer"));
    EXPECT_EQ(Read(file), "second, longer");
    // Comparing the whole listing, not just looking for the file, is what proves that no temporary
    // file stayed behind.
    EXPECT_EQ(ListFolder(dir), std::vector<std::string>{"save.json"});
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(FilesFixture, UnchangedBytesAreNotWrittenAgain) {
    ASSERT_TRUE(WriteDurable(file, "same"));
    // A write renames a new file over the old one, which would leave the file with a single link again.
    fs::create_hard_link(file, dir / "watch");
    // With the same bytes the name still points at the file shared with "watch", so the count
    // stays 2. The changed write below puts a new file under the name: "watch" keeps the old one
    // and the new one has a single link.
    ASSERT_TRUE(WriteDurable(file, "same"));
    EXPECT_EQ(fs::hard_link_count(file), 2u);
    ASSERT_TRUE(WriteDurable(file, "changed"));
    EXPECT_EQ(fs::hard_link_count(file), 1u);
}

TEST_F(FilesFixture, AFailureAtAnyStepKeepsThePreviousFileWholeAndIsLogged) {
    for (WriteStep step : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
        SCOPED_TRACE(int(step));
        // From the second round on, the previous round's failure is still set and would be in
        // force for the write of "old". The last round's failure is switched off by the fixture's
        // TearDown.
        SetWriteFailureForTesting(WriteStep::None);
        ASSERT_TRUE(WriteDurable(file, "old"));
        SetWriteFailureForTesting(step);
        EXPECT_FALSE(WriteDurable(file, "new"));
        EXPECT_EQ(Read(file), "old");
        EXPECT_EQ(ListFolder(dir), std::vector<std::string>{"save.json"});
        // Taken inside the loop so that each step must log exactly one error of its own.
        const auto entries = log.Take();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].level, LogLevel::Error);
    }
}

// What the hook saw: each step, with the temporary file's bytes at the write step (half of them are in by then).
std::vector<std::pair<WriteStep, std::string>> seenSteps;
// The hook lambda captures nothing, so the folder reaches it through this variable and its
// findings leave through the vector above.
fs::path hookFolder;

TEST_F(FilesFixture, TheStepHookComesBeforeEveryStepInOrderAndHalfwayThroughTheBytes) {
    // The vector outlives the test, so a repeated run in the same process would otherwise start
    // with the old steps.
    seenSteps.clear();
    hookFolder = dir;
    SetWriteStepHookForTesting([](WriteStep step) {
        std::string partial;
        for (const std::string& name : ListFolder(hookFolder))
            if (name.find(".tmp-") != std::string::npos) partial = ReadWholeFile(hookFolder / name).value_or("");
        // Bytes are kept for the write step alone; the other steps record an empty text, so the
        // expected list checks just their order. With ten bytes to write, the hook finds "01234",
        // the first five.
        seenSteps.emplace_back(step, step == WriteStep::Write ? partial : "");
    });
    ASSERT_TRUE(WriteDurable(file, "0123456789"));
    ASSERT_TRUE(WriteDurable(file, "0123456789"));  // unchanged: no write, no steps
    // Removed before the test ends, since the hook would otherwise go on recording the writes of
    // later tests.
    SetWriteStepHookForTesting(nullptr);
    const std::vector<std::pair<WriteStep, std::string>> expected = {{WriteStep::Open, ""},
                                                                     {WriteStep::Write, "01234"},
                                                                     {WriteStep::Sync, ""},
                                                                     {WriteStep::Close, ""},
                                                                     {WriteStep::Rename, ""}};
    EXPECT_EQ(seenSteps, expected);
    EXPECT_EQ(Read(file), "0123456789");
}

TEST_F(FilesFixture, OnlyTheLeftoversOfWritesCutShortAreRemoved) {
    // A write cut short leaves its temporary file: made here as a write does, then left behind.
    ASSERT_TRUE(WriteDurable(file, "kept"));
    // Only the first two names are leftovers: ".tmp-" followed by exactly six letters or digits at
    // the end. The others miss by one point each: three characters, six with a "!" among them,
    // seven, and no marker at all.
    for (const char* name : {"save.json.tmp-a1B2c3", "filesWallet_Stats.text.tmp-ZZ9zz9", "notes.tmp-abc",
                             "x.tmp-abc!ef", "photo.tmp-abcdefg", "plain.txt"})
        std::ofstream(dir / name) << "x";
    fs::create_directories(dir / "deeper");
    std::ofstream(dir / "deeper" / "other.json.tmp-Q1w2E3") << "x";
    // The count is 2 although "deeper" holds a file with a matching name: the removal does not go
    // down into subfolders.
    EXPECT_EQ(RemoveWriteLeftovers(dir), 2);
    const std::vector<std::string> left = {"deeper",    "notes.tmp-abc", "photo.tmp-abcdefg",
                                           "plain.txt", "save.json",     "x.tmp-abc!ef"};
    // The comparison is by position, so it also relies on the listing coming back in sorted order.
    EXPECT_EQ(ListFolder(dir), left);
    EXPECT_EQ(Read(file), "kept");
    EXPECT_EQ(RemoveWriteLeftovers(dir / "missing"), 0);
}

TEST_F(FilesFixture, WritingIntoAMissingFolderFails) {
    // The write does not create the parent folder; callers need MakeFolders first.
    EXPECT_FALSE(WriteDurable(dir / "nowhere" / "save.json", "x"));
    EXPECT_EQ(log.Take().size(), 1u);
}

TEST_F(FilesFixture, AnUnreadableFileIsSetAsideWithoutReplacingAnEarlierOne) {
    auto reject = [](std::string_view) { return false; };
    ASSERT_TRUE(WriteDurable(file, "broken once"));
    const DurableRead first = ReadDurable(file, reject);
    // The first read moved the rejected file away, so this write creates the file anew. The second
    // setting aside must then pick another name, or "broken once" would be lost.
    ASSERT_TRUE(WriteDurable(file, "broken twice"));
    const DurableRead second = ReadDurable(file, reject);

    EXPECT_EQ(first.status, DurableRead::Status::SetAside);
    EXPECT_EQ(second.status, DurableRead::Status::SetAside);
    EXPECT_NE(first.setAsideTo, second.setAsideTo);
    EXPECT_EQ(Read(first.setAsideTo), "broken once");
    EXPECT_EQ(Read(second.setAsideTo), "broken twice");
    EXPECT_FALSE(PathExists(file));
    EXPECT_EQ(log.Take().size(), 2u);
}

TEST_F(FilesFixture, AFileThatCannotBeReadIsSetAsideSoNoWriteReplacesIt) {
    ASSERT_TRUE(WriteDurable(file, "progress"));
    SetReadFailureForTesting(true);
    bool asked = false;
    // The callback would accept any bytes and notes that it was called, so a SetAside result here
    // can come only from the failed read, not from a rejection.
    const DurableRead read = ReadDurable(file, [&](std::string_view) { return asked = true; });
    // Switched off here because the fixture's TearDown resets the write failure only, and the file
    // set aside is still to be read back.
    SetReadFailureForTesting(false);
    EXPECT_FALSE(asked);
    ASSERT_EQ(read.status, DurableRead::Status::SetAside);
    EXPECT_EQ(Read(read.setAsideTo), "progress");
    EXPECT_FALSE(PathExists(file));
    EXPECT_EQ(log.Take().size(), 2u);  // the failed read, then the setting aside
}

TEST_F(FilesFixture, AFileAboveTheLimitIsSetAsideUnreadWhileOneAtTheLimitIsRead) {
    const std::string atLimit(kDurableFileLimit, 'x');
    ASSERT_TRUE(WriteDurable(file, atLimit));
    size_t seen = 0;
    // The comma expression stores the size and then returns true, which accepts the file. The
    // limit itself is included: exactly kDurableFileLimit bytes are read in full.
    EXPECT_EQ(ReadDurable(file, [&](std::string_view bytes) { return seen = bytes.size(), true; }).status,
              DurableRead::Status::Read);
    EXPECT_EQ(seen, kDurableFileLimit);

    // One byte over the limit. The write accepts it; it is the read that refuses.
    ASSERT_TRUE(WriteDurable(file, atLimit + "y"));
    bool asked = false;
    const DurableRead read = ReadDurable(file, [&](std::string_view) { return asked = true; });
    EXPECT_FALSE(asked);
    ASSERT_EQ(read.status, DurableRead::Status::SetAside);
    // The size shows that the file was moved whole, not cut to the limit.
    EXPECT_EQ(fs::file_size(read.setAsideTo), kDurableFileLimit + 1);
    EXPECT_FALSE(PathExists(file));
    const auto entries = log.Take();
    ASSERT_EQ(entries.size(), 2u);  // refused for its size, then set aside
    EXPECT_EQ(entries[0].level, LogLevel::Error);
}

TEST_F(FilesFixture, ReadReportsMissingAndAcceptedFiles) {
    std::string seen;
    // A missing file is a normal outcome, such as on a first start: it is reported by status, and
    // the check at the end of the test shows that nothing is logged.
    EXPECT_EQ(ReadDurable(file, [](std::string_view) { return true; }).status, DurableRead::Status::Missing);
    ASSERT_TRUE(WriteDurable(file, "good"));
    EXPECT_EQ(ReadDurable(file, [&](std::string_view bytes) { return seen = bytes, true; }).status,
              DurableRead::Status::Read);
    EXPECT_EQ(seen, "good");
    EXPECT_TRUE(PathExists(file));
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(FilesFixture, FoldersAreMadeListedAndRemoved) {
    ASSERT_TRUE(MakeFolders(dir / "a" / "b"));
    ASSERT_TRUE(WriteDurable(dir / "a" / "z.txt", "z"));
    EXPECT_EQ(ListFolder(dir / "a"), (std::vector<std::string>{"b", "z.txt"}));
    EXPECT_TRUE(RemovePath(dir / "a"));
    EXPECT_FALSE(PathExists(dir / "a"));
    // Removing what is not there counts as success, so callers need not check for it first.
    EXPECT_TRUE(RemovePath(dir / "never there"));
    EXPECT_TRUE(ListFolder(dir / "never there").empty());
    ASSERT_TRUE(WriteDurable(dir / "plain", "x"));
    // A plain file stands where a folder is needed, so the folder cannot be made.
    EXPECT_FALSE(MakeFolders(dir / "plain" / "sub"));
}

TEST_F(FilesFixture, ASecondHoldOnTheDataFolderIsRefusedUntilTheFirstEnds) {
    {
        // The hold lasts as long as the object, hence the inner block. The second lock is refused
        // even though it belongs to the same process.
        DataFolderLock first(dir);
        EXPECT_EQ(first.status(), DataFolderLock::Status::Held);
        DataFolderLock second(dir);
        EXPECT_EQ(second.status(), DataFolderLock::Status::InUse);
    }
    DataFolderLock again(dir);
    EXPECT_EQ(again.status(), DataFolderLock::Status::Held);
    // A folder that cannot be locked gives Failed, which stays distinct from InUse, where someone
    // else holds it.
    EXPECT_EQ(DataFolderLock(dir / "missing").status(), DataFolderLock::Status::Failed);
}

}  // namespace
}  // namespace zirra
