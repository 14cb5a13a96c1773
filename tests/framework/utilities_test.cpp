#include "framework/utilities.h"

#include "fixture.h"
#include "framework/routine_starter.h"
#include "framework/save/save_manager.h"

namespace zirra {
namespace {

TEST(JsonWriter, WritesCompactTextInMapOrderAndEscapesOnlyWhatMust) {
    const SaveMap currency{{"amounts", SaveMap{{"coins", 250}, {"keys", 3}}}};
    EXPECT_EQ(Utilities::ConvertToJsonString(currency), R"({"amounts":{"coins":250,"keys":3}})");
    EXPECT_EQ(Utilities::ConvertToJsonString(currency, true), R"({\"amounts\":{\"coins\":250,\"keys\":3}})");
    const SaveMap mixed{
        {"z", SaveList{true, 0.5f, 2.25, "a\"b\\c\n"}}, {"a", SaveMap{}}, {"j", *JsonValue::Parse(R"({"k":[1,"x"]})")}};
    EXPECT_EQ(Utilities::ConvertToJsonString(mixed), R"({"z":[true,0.5,2.25,"a\"b\\c\n"],"a":{},"j":{"k":[1,"x"]}})");
    // Escaped once more, it still reads back as the same text.
    const std::string twice = "\"" + Utilities::ConvertToJsonString(mixed, true) + "\"";
    EXPECT_EQ(JsonValue::Parse(twice)->AsString(), Utilities::ConvertToJsonString(mixed));
}

TEST(TextScrambler, TwiceGivesBackTheTextForAnyKey) {
    const std::string text = "{\"a\":\"é 🙂 한\"}";
    for (int key : {SaveManager::kDefaultKey, 0x5A3C, 0xFFFF}) {
        const std::string scrambled = Utilities::EncryptDecrypt(text, key);
        EXPECT_NE(scrambled, text);
        EXPECT_EQ(Utilities::EncryptDecrypt(scrambled, key), text) << key;
    }
}

TEST(Utilities, SmallHelpers) {
    EXPECT_EQ(Utilities::FormatTimer(125.7), "02:05");
    EXPECT_EQ(Utilities::FormatTimer(6005), "100:05");
    EXPECT_FLOAT_EQ(Utilities::EaseOut(0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Utilities::EaseIn(0.5f), 0.125f);
    EXPECT_EQ(Utilities::GCD(12, 18), 6);
    EXPECT_EQ(Utilities::GCD(7, 5), 1);
    EXPECT_EQ(Utilities::GCD(0, 5), 1);
    std::vector<int> a{1, 2, 2}, b{2, 1, 2};
    EXPECT_TRUE(Utilities::CompareLists(a, b));
    EXPECT_TRUE(a.empty() && b.empty());
    std::vector<int> c{1, 2}, d{1, 3};
    EXPECT_FALSE(Utilities::CompareLists(c, d));
    std::vector<int> e{1, 2, 3, 4};
    Utilities::Filter<int>(e, [](const int& x) { return x % 2 == 0; });
    EXPECT_EQ(e, (std::vector<int>{1, 3}));
    EXPECT_EQ(Utilities::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Utilities::ParseCSVFile("a,b\r\n\n,c", ','),
              (std::vector<std::vector<std::string>>{{"a", "b\r"}, {""}, {"", "c"}}));
    EXPECT_EQ(Utilities::CharToLower('Q'), 'q');
    EXPECT_EQ(Utilities::CharToLower('!'), '!');
}

using RoutineStarters = FrameworkFixture;

TEST_F(RoutineStarters, TheRoutineOutlivesItsStarterOnANodeThatGoesWithIt) {
    bool done = false;
    auto wait = [&]() -> Routine {
        co_await Seconds(2);
        done = true;
    };
    RoutineStarter::StartRoutine(*world, wait());
    EXPECT_TRUE(world->Find("routine"));
    Frames(100);
    EXPECT_TRUE(world->Find("routine"));
    Frames(30);
    EXPECT_TRUE(done);
    EXPECT_FALSE(world->Find("routine"));

    // One that fails is logged, and its node goes all the same.
    auto fail = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("lost");
    };
    RoutineStarter::StartRoutine(*world, fail());
    Frames(3);
    EXPECT_FALSE(world->Find("routine"));
    EXPECT_EQ(Texts(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace zirra
