/*
 * Checks that AppSettings::Load takes well-formed values from a JSON file and falls back to
 * defaults, with a warning, for bad ones.
 */
#include "app/app_settings.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/log.h"

namespace zirra {
namespace {

struct SettingsFile : testing::Test {
    // One file per test: ctest runs them side by side.
    std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) /
        (std::string("zirra_app_settings_") + testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    LogCapture log;
    // Writes the text to the test's own file first, so loading goes through the disk as in the
    // program.
    AppSettings Load(std::string_view text) {
        EXPECT_TRUE(WriteDurable(file, text));
        return AppSettings::Load(file);
    }
    void TearDown() override { RemovePath(file); }
};

TEST_F(SettingsFile, ReadsTheAddressAndHowSavesAreWritten) {
    const AppSettings s =
        Load(R"({"privacy_policy_url":"https://example.org/p","save_encryption":true,"save_key":99})");
    EXPECT_EQ(s.privacyPolicyUrl, "https://example.org/p");
    EXPECT_TRUE(s.saveEncryption);
    EXPECT_EQ(s.saveKey, 99);
    EXPECT_TRUE(log.Take(LogLevel::Warning).empty());
}

// Zero and 4096 are refused as keys, as is a string, and the number 1 does not pass for a boolean.
// The bad value does not stop the load.
TEST_F(SettingsFile, AWrongValueIsReportedAndKeepsItsDefault) {
    for (const char* text : {R"({"save_key":0})", R"({"save_key":4096})", R"({"save_key":"x","save_encryption":1})"}) {
        const AppSettings s = Load(text);
        EXPECT_EQ(s.saveKey, 0x2B7) << text;
        EXPECT_FALSE(s.saveEncryption) << text;
        EXPECT_FALSE(log.Take(LogLevel::Warning).empty()) << text;
    }
    // A file that does not exist gives the default key too.
    EXPECT_EQ(AppSettings::Load(file.string() + ".missing").saveKey, 0x2B7);
}

}  // namespace
}  // namespace zirra
