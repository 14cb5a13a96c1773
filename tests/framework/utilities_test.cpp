/*
 * Checks a set of helpers, from JSON writing and text scrambling to list functions, routines, grid
 * sizing, sprite layers and labels. The plain cases compare a call with a worked value; those that
 * need a scene use the shared framework fixture and read the nodes afterwards. Several cases pin
 * behaviour a caller might not expect, such as lists emptied by a comparison.
 */
#include "framework/utilities.h"

#include <cmath>

#include "engine/scene2d/sprite_renderer.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/text.h"
#include "fixture.h"
#include "framework/label.h"
#include "framework/routine_starter.h"
#include "framework/save/save_manager.h"
#include "platform/rgba_image.h"

#include "platform/log.h"

namespace zirra {
namespace {

TEST(JsonWriter, WritesCompactTextInMapOrderAndEscapesOnlyWhatMust) {
    const SaveMap currency{{"amounts", SaveMap{{"coins", 250}, {"keys", 3}}}};
    EXPECT_EQ(Utilities::ConvertToJsonString(currency), R"({"amounts":{"coins":250,"keys":3}})");
    EXPECT_EQ(Utilities::ConvertToJsonString(currency, true), R"({\"amounts\":{\"coins\":250,\"keys\":3}})");
    // Key "z" standing before "a" shows that entries keep the order they were given in and are not
    // sorted.
    const SaveMap mixed{
        {"z", SaveList{true, 0.5f, 2.25, "a\"b\\c\n"}}, {"a", SaveMap{}}, {"j", *JsonValue::Parse(R"({"k":[1,"x"]})")}};
    EXPECT_EQ(Utilities::ConvertToJsonString(mixed), R"({"z":[true,0.5,2.25,"a\"b\\c\n"],"a":{},"j":{"k":[1,"x"]}})");
    // Escaped once more, it still reads back as the same text.
    const std::string twice = "\"" + Utilities::ConvertToJsonString(mixed, true) + "\"";
    EXPECT_EQ(JsonValue::Parse(twice)->AsString(), Utilities::ConvertToJsonString(mixed));
}

TEST(JsonWriter, ANumberThatIsNotFiniteIsWrittenAsZeroSoTheFileStillReads) {
    LogCapture log;
    // JSON has no spelling for NaN or infinity, so both become 0 with one warning apiece; the
    // finite value adds none, hence two.
    const SaveMap data{{"nan", std::nanf("")}, {"inf", HUGE_VAL}, {"ok", 1.5}};
    const std::string text = Utilities::ConvertToJsonString(data);
    EXPECT_EQ(text, R"({"nan":0,"inf":0,"ok":1.5})");
    ASSERT_TRUE(JsonValue::Parse(text));
    EXPECT_EQ(log.Take(LogLevel::Warning).size(), 2u);
}

TEST(TextScrambler, TwiceGivesBackTheTextForAnyKey) {
    // Holds characters of one, two, three and four UTF-8 bytes, so the round trip is tried on
    // multi-byte text too.
    const std::string text = "{\"a\":\"é 🙂 한\"}";
    for (int key : {SaveManager::kDefaultKey, 0x5A3C, 0xFFFF}) {
        const std::string scrambled = Utilities::EncryptDecrypt(text, key);
        EXPECT_NE(scrambled, text);
        EXPECT_EQ(Utilities::EncryptDecrypt(scrambled, key), text) << key;
    }
}

TEST(Utilities, SmallHelpers) {
    // Fractions of a second are dropped, and minutes run past 99 rather than turning into hours:
    // 6005 = 100 x 60 + 5.
    EXPECT_EQ(Utilities::FormatTimer(125.7), "02:05");
    EXPECT_EQ(Utilities::FormatTimer(6005), "100:05");
    // 1 - 0.5^3 = 0.875 going out, 0.5^3 = 0.125 coming in.
    EXPECT_FLOAT_EQ(Utilities::EaseOut(0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Utilities::EaseIn(0.5f), 0.125f);
    EXPECT_EQ(Utilities::GCD(12, 18), 6);
    EXPECT_EQ(Utilities::GCD(7, 5), 1);
    EXPECT_EQ(Utilities::GCD(0, 5), 1);
    std::vector<int> a{1, 2, 2}, b{2, 1, 2};
    // Order is ignored but duplicates count, and a match uses up both lists, so a caller that
    // still needs them must pass copies.
    EXPECT_TRUE(Utilities::CompareLists(a, b));
    EXPECT_TRUE(a.empty() && b.empty());
    std::vector<int> c{1, 2}, d{1, 3};
    EXPECT_FALSE(Utilities::CompareLists(c, d));
    std::vector<int> e{1, 2, 3, 4};
    // The predicate picks what is removed, not what stays.
    Utilities::Filter<int>(e, [](const int& x) { return x % 2 == 0; });
    EXPECT_EQ(e, (std::vector<int>{1, 3}));
    EXPECT_EQ(Utilities::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Rows split at \n alone, so a \r stays in its field; an empty line is a row with one empty
    // field.
    EXPECT_EQ(Utilities::ParseCSVFile("a,b\r\n\n,c", ','),
              (std::vector<std::vector<std::string>>{{"a", "b\r"}, {""}, {"", "c"}}));
    EXPECT_EQ(Utilities::CharToLower('Q'), 'q');
    EXPECT_EQ(Utilities::CharToLower('!'), '!');
}

using RoutineStarters = FrameworkFixture;

TEST_F(RoutineStarters, TheRoutineOutlivesItsStarterOnANodeThatGoesWithIt) {
    bool done = false;
    // A coroutine lambda reaches its captures through the closure object, so the closure is kept
    // in a local that outlives the routine.
    auto wait = [&]() -> Routine {
        co_await Seconds(2);
        done = true;
    };
    RoutineStarter::StartRoutine(*world, wait());
    EXPECT_TRUE(world->Find("routine"));
    // At 60 frames a second this is about 1.67 s, short of the 2 s wait; the next 30 take it past.
    Frames(100);
    EXPECT_TRUE(world->Find("routine"));
    Frames(30);
    EXPECT_TRUE(done);
    EXPECT_FALSE(world->Find("routine"));

    // One that fails is logged, and its node goes all the same.
    auto fail = []() -> Routine {
        // Waiting a frame first puts the throw inside the frame loop instead of the starting call.
        co_await NextFrame();
        throw std::runtime_error("lost");
    };
    RoutineStarter::StartRoutine(*world, fail());
    Frames(3);
    EXPECT_FALSE(world->Find("routine"));
    EXPECT_EQ(Texts(LogLevel::Error).size(), 1u);
}

TEST_F(FrameworkFixture, GridCellsAreMadeSquareToFillTheConstrainedAxis) {
    Node& node = world->activeScene().AddRoot("grid");
    node.SetSize({1000, 698});
    auto& grid = node.Add<GridLayout>();
    // Padding reads left, right, top, bottom, and spacing across, then down; n cells have n - 1
    // gaps. The axis left free does not limit the size.
    grid.SetPadding({20, 30, 0, 0});
    grid.SetSpacing({10, 20});
    grid.SetConstraint(GridLayout::Constraint::FixedColumnCount, 5);
    Utilities::SetGridCellSize(grid);
    EXPECT_EQ(grid.cellSize(), (Vec2{182, 182}));  // (1000 - 50 - 4 x 10) / 5
    grid.SetPadding({0, 0, 40, 60});
    grid.SetConstraint(GridLayout::Constraint::FixedRowCount, 3);
    Utilities::SetGridCellSize(grid);
    EXPECT_EQ(grid.cellSize(), (Vec2{186, 186}));  // (698 - 100 - 2 x 20) / 3
}

TEST_F(FrameworkFixture, LayersReachTheRenderersBelowOnlyWhenAsked) {
    Node& root = world->activeScene().AddRoot("tree");
    auto& top = root.Add<SpriteRenderer>();
    auto& below = root.AddChild("leaf").Add<SpriteRenderer>();
    Utilities::SetLayer(root, 3, false);
    EXPECT_EQ(top.layer(), 3);
    EXPECT_EQ(below.layer(), 0);
    // The call before this one changed the root's own renderer and left the child at 0; the flag
    // extends it to the nodes below.
    Utilities::SetLayer(root, 5, true);
    EXPECT_EQ(below.layer(), 5);
}

TEST(Utilities, APlainTextureAndAPointerlessWorld) {
    const RgbaImage image = Utilities::CreateTexture(3, 2, Color{1, 0, 0, 0.5f});
    ASSERT_EQ(image.pixels.size(), 6u);
    // Alpha 0.5 is 127.5 of 255 and rounds up to 128.
    for (uint32_t pixel : image.pixels) EXPECT_EQ(pixel, RgbaImage::Pack(255, 0, 0, 128));
    ManualClock clock{WallTime{}};
    Random random;
    // No services are provided to this world, so the pointer helpers have to answer without an
    // input source.
    World world(clock, random);
    EXPECT_EQ(Utilities::MousePosition(world), (Vec2{0, 0}));
    EXPECT_FALSE(Utilities::MouseDown(world));
    EXPECT_TRUE(Utilities::MouseNone(world));
    EXPECT_EQ(Utilities::WorldHeight(world), 0);
}

TEST_F(FrameworkFixture, ALabelFindsTheEnginesTextByItself) {
    Node& node = world->activeScene().AddRoot("label");
    auto& text = node.Add<Text>();
    Label::On(node).Show("42");
    EXPECT_EQ(text.text(), "42");
    EXPECT_FALSE(Label::On(world->activeScene().AddRoot("empty")));
}

}  // namespace
}  // namespace zirra
