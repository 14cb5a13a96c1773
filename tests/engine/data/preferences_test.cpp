/*
 * Checks a store of typed values under string keys, backed by one JSON file. Values set on a store
 * stay in its memory until Save writes them, and a store built on a path reads what the file there
 * holds. Most checks therefore go through a second store on the same path, which can only know
 * what really reached the disk. The fixture supplies the path, its folder and a log capture that
 * tells silent outcomes from reported ones.
 */
#include "engine/data/preferences.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>

#include "platform/files.h"
#include "platform/folder_fixture.h"
#include "platform/log.h"

namespace zirra {
namespace {

namespace fs = std::filesystem;

struct PreferencesFixture : testing::FolderFixture {
    PreferencesFixture() : FolderFixture("prefs", "preferences.json") {}
};

TEST_F(PreferencesFixture, ValuesSurviveASaveAndAReload) {
    {
        Preferences prefs(file);
        // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int
        // and so cannot simply be negated.
        prefs.SetInt("coins", -2147483647 - 1);
        prefs.SetFloat("volume", 0.1f);
        // JSON has no literal for NaN, so the store needs its own way to write it. NaN is unequal
        // even to itself, hence isnan in the check below.
        prefs.SetFloat("odd", NAN);
        prefs.SetString("name", "Zoë \"the\" {brave}");
        prefs.SetString("empty", "");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_TRUE(std::isnan(prefs.GetFloat("odd")));
    EXPECT_EQ(prefs.GetString("name"), "Zoë \"the\" {brave}");
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(PreferencesFixture, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
    Preferences prefs(file);
    prefs.SetInt("k", 7);
    EXPECT_EQ(prefs.GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("k", "none"), "none");
    // Replaces the int under the same key, so GetInt now gives its default and not the old 7.
    prefs.SetString("k", "text");
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    EXPECT_EQ(prefs.GetString("k"), "text");
    EXPECT_EQ(prefs.GetInt("missing", 42), 42);
}

TEST_F(PreferencesFixture, DeletionsAreSavedToo) {
    Preferences prefs(file);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetInt("c", 3);
    ASSERT_TRUE(prefs.Save());
    prefs.DeleteKey("a");
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(Preferences(file).HasKey("a"));
    EXPECT_TRUE(Preferences(file).HasKey("b"));
    prefs.DeleteAll();
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(Preferences(file).HasKey("b"));
}

TEST_F(PreferencesFixture, NothingIsWrittenUntilSave) {
    Preferences prefs(file);
    prefs.SetInt("a", 1);
    EXPECT_FALSE(PathExists(file));
    EXPECT_FALSE(Preferences(file).HasKey("a"));
}

TEST_F(PreferencesFixture, AnUnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
    // In turn: broken syntax, a root that is not an object, a value that does not fit its type
    // tag, and a tag the store does not accept.
    for (const char* bytes : {"{not json", "[1, 2]", R"({"a": {"int": "x"}})", R"({"a": {"long": 1}})"}) {
        SCOPED_TRACE(bytes);
        ASSERT_TRUE(WriteDurable(file, bytes));
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_FALSE(PathExists(file));
        EXPECT_EQ(log.Take().size(), 1u);
    }
    EXPECT_EQ(ListFolder(dir).size(), 4u);  // every bad file kept aside
}

TEST_F(PreferencesFixture, AFailedSaveIsReportedAndRetriedByTheNextSave) {
    Preferences prefs(file);
    prefs.SetInt("a", 1);
    SetWriteFailureForTesting(WriteStep::Sync);
    EXPECT_FALSE(prefs.Save());
    SetWriteFailureForTesting(WriteStep::None);
    // Nothing is set between the two saves, so the failed one must not have counted the change as
    // written.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("a"), 1);
}

}  // namespace
}  // namespace zirra
