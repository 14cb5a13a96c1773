/*
 * Drives a TextField with typed text, keys and pointer events, and checks its text, caret,
 * callbacks and drawn caret. The fixture builds one scene with the field on fake glyphs and
 * focuses it, because an unfocused field ignores text and refuses keys. Play feeds a list of
 * inputs to OnText or OnKey, while onChanged and onSubmit collect into vectors for the tests to
 * compare. Time passes only through world.Frame, so a test decides when the caret blinks.
 */
#include <gtest/gtest.h>

#include "engine/text/fake_glyphs.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/world_fixture.h"
#include "platform/clipboard.h"

namespace zirra {
namespace {

// One emoji in 18 bytes, so byte offsets and character counts differ: one Backspace must remove
// all of it, the limit counts it as one, and expected carets count its bytes.
const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";

// One thing the player does: text typed, or a key with its modifiers.
struct Input {
    std::string typed;
    Key key = Key::Unknown;
    Modifiers modifiers{};
};
Input Type(std::string text) {
    return {std::move(text)};
}
Input Press(Key key) {
    return {"", key};
}
Input Shift(Key key) {
    return {"", key, {.shift = true}};
}
Input Ctrl(Key key) {
    return {"", key, {.control = true}};
}

struct TextFieldFixture : testing::WorldFixture {
    testing::FakeGlyphs glyphs;
    TextField* field = nullptr;
    std::vector<std::string> changes, submits;

    void SetUp() override {
        world.services().Provide<GlyphSource>(&glyphs);
        world.RegisterScene("s", [&](Scene& scene) {
            Node& node = scene.AddRoot("field");
            node.SetSizeDelta({300, 60});
            field = &node.Add<TextField>();
            field->textLabel().SetFontSize(10);
            field->onChanged = [this](const std::string& text) { changes.push_back(text); };
            field->onSubmit = [this](const std::string& text) { submits.push_back(text); };
        });
        world.Boot("s");
        field->Focus();
    }
    void Play(const std::vector<Input>& inputs) {
        for (const Input& input : inputs) {
            // Empty text means a key press, so Type("") would arrive as Key::Unknown.
            if (!input.typed.empty())
                field->OnText(input.typed);
            else
                field->OnKey(input.key, input.modifiers);
        }
    }
    // The selection highlight and the caret share this mesh, four vertices to a quad, so a visible
    // caret with a selection counts as 2.
    size_t CaretQuads() {
        Graphic* caret = world.Find("field/text/caret")->Get<Graphic>();
        return caret->mesh().vertices.size() / 4;
    }
};

TEST_F(TextFieldFixture, KeySequencesEditTheText) {
    struct Case {
        const char* name;
        int limit;
        bool multiLine;
        std::vector<Input> inputs;
        std::string text;
        size_t caret;
    };
    // In "cut then paste twice" the cut of "lo" leaves "hel" and each paste adds two letters, so
    // the caret ends at 3 + 2 + 2 = 7. In "end of a line" the caret goes from 5 to 3, to 2 across
    // the line feed, to 0, and back to 2, where "!" lands.
    const Case cases[] = {
        {"typing and backspace", 0, false, {Type("hello"), Press(Key::Backspace)}, "hell", 4},
        {"backspace after moving left",
         0,
         false,
         {Type("hello"), Press(Key::Left), Press(Key::Left), Press(Key::Backspace)},
         "helo",
         2},
        {"delete at the start", 0, false, {Type("hello"), Press(Key::Home), Press(Key::Delete)}, "ello", 0},
        {"typing in the middle",
         0,
         false,
         {Type("hello"), Press(Key::Home), Press(Key::Right), Type("X")},
         "hXello",
         2},
        {"select all replaces", 0, false, {Type("hello"), Ctrl(Key::A), Type("bye")}, "bye", 3},
        {"cut then paste twice",
         0,
         false,
         {Type("hello"), Shift(Key::Left), Shift(Key::Left), Ctrl(Key::X), Ctrl(Key::V), Ctrl(Key::V)},
         "hellolo",
         7},
        {"copy keeps the text",
         0,
         false,
         {Type("ab"), Ctrl(Key::A), Ctrl(Key::C), Press(Key::End), Ctrl(Key::V)},
         "abab",
         4},
        {"left collapses a selection", 0, false, {Type("abc"), Ctrl(Key::A), Press(Key::Left), Type(">")}, ">abc", 1},
        {"an emoji goes in one keystroke",
         0,
         false,
         {Type("a" + kFamily + "b"), Press(Key::Left), Press(Key::Backspace)},
         "ab",
         1},
        {"the limit counts characters", 3, false, {Type(kFamily + "bcdef")}, kFamily + "bc", kFamily.size() + 2},
        {"a paste past the limit is cut",
         4,
         false,
         {Type("ab"), Ctrl(Key::A), Ctrl(Key::C), Press(Key::End), Ctrl(Key::V), Ctrl(Key::V)},
         "abab",
         4},
        {"one line keeps no line feed", 0, false, {Type("a\nb"), Press(Key::Enter)}, "a b", 3},
        {"control characters stay out",
         0,
         false,
         {Type("a\x01\x1B"
               "b\t")},
         "ab ",
         3},
        {"several lines",
         0,
         true,
         {Type("ab"), Press(Key::Enter), Type("cd"), Press(Key::Home), Type(">")},
         "ab\n>cd",
         4},
        {"end of a line",
         0,
         true,
         {Type("ab\ncd"), Press(Key::Home), Press(Key::Left), Press(Key::Home), Press(Key::End), Type("!")},
         "ab!\ncd",
         3},
        {"nothing to remove", 0, false, {Press(Key::Backspace), Press(Key::Delete), Press(Key::Left)}, "", 0},
    };
    for (const Case& c : cases) {
        // The cases share one field and one clipboard, so all four are reset each time; otherwise
        // a paste could bring in what an earlier case copied.
        field->SetMultiLine(c.multiLine);
        field->SetCharacterLimit(c.limit);
        field->SetText("");
        SetClipboardText("");
        Play(c.inputs);
        EXPECT_EQ(field->text(), c.text) << c.name;
        EXPECT_EQ(field->edit().caret(), c.caret) << c.name;
        EXPECT_EQ(field->textLabel().text(), c.text) << c.name;
    }
}

TEST_F(TextFieldFixture, ReportsChangesAndSubmits) {
    // Delete at the end and the last Backspace at offset 0 find nothing to remove; the Backspace
    // between them takes the "h".
    Play({Type("hi"), Press(Key::Delete), Press(Key::Left), Press(Key::Backspace), Press(Key::Backspace)});
    EXPECT_EQ(changes, (std::vector<std::string>{"hi", "i"}));  // a key that changes nothing reports nothing
    Play({Press(Key::Enter)});
    EXPECT_EQ(submits, (std::vector<std::string>{"i"}));
    field->SetMultiLine(true);
    // With several lines Enter inserts a line feed, which is the third reported change, and it
    // takes Ctrl+Enter to submit.
    Play({Press(Key::End), Press(Key::Enter), Ctrl(Key::Enter)});
    EXPECT_EQ(submits, (std::vector<std::string>{"i", "i\n"}));
    field->SetText("set by code");
    EXPECT_EQ(changes.size(), 3u);
    // The back key and tab are not the field's.
    EXPECT_FALSE(field->OnKey(Key::Back, {}));
    EXPECT_FALSE(field->OnKey(Key::Tab, {}));
}

TEST_F(TextFieldFixture, MarkupTypedByThePlayerIsShownAsWritten) {
    Play({Type("<rainbow>me</rainbow>")});
    // shownText leaves out tags the label interprets, so getting the whole string back shows that
    // none was read as markup.
    EXPECT_EQ(field->textLabel().shownText(), "<rainbow>me</rainbow>");
}

TEST_F(TextFieldFixture, APressSelectsAndPlacesTheCaretAndTheCaretBlinks) {
    field->OnDeselect();
    field->OnText("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->OnKey(Key::Backspace, {}));
    field->SetText("abcd");
    world.Frame(1 / 60.0);
    EXPECT_EQ(CaretQuads(), 0u);

    // The label spans the box less its padding: x from -126 in the field's space.
    PointerEvent press;
    // Half the box is 150, less 24 of padding gives 126. Letters are 10 wide, so 21 lies between
    // the middles of "b" at 15 and "c" at 25, and the nearest gap is offset 2.
    press.position = {-126 + 21, 0};  // just past the middle of "b"
    field->OnPointerDown(press);
    EXPECT_TRUE(field->focused());
    EXPECT_EQ(field->edit().caret(), 2u);
    EXPECT_EQ(CaretQuads(), 1u);
    for (int i = 0; i < 40; ++i) world.Frame(1 / 60.0);  // two thirds of a second: hidden
    EXPECT_EQ(CaretQuads(), 0u);
    field->OnText("x");  // typing shows it at once
    EXPECT_EQ(CaretQuads(), 1u);

    // The text is a single word, so this does not tell selecting a word from selecting everything.
    press.clickCount = 2;
    field->OnPointerClick(press);
    EXPECT_EQ(field->edit().selectedText(), "abxcd");
    EXPECT_EQ(CaretQuads(), 2u);  // the highlight and the caret
}

TEST_F(TextFieldFixture, ALongLineMovesUnderTheBoxToKeepTheCaretInView) {
    Node& caretNode = *world.Find("field/text/caret");
    const Rect box = world.Find("field")->WorldRect();
    // Goes through the caret node's transform, so scrolling shows in the result; -1 means the
    // caret is not drawn.
    auto caretX = [&] {
        const Mesh& mesh = caretNode.Get<Graphic>()->mesh();
        return mesh.vertices.empty() ? -1.f : Apply(caretNode.LocalToWorld(), mesh.vertices[0].position).x;
    };
    Play({Type(std::string(40, 'w'))});  // 400 units in a box of 300
    // The padding ends the visible part 24 units before the box's right edge, so a caret held in
    // view falls within the last 30.
    EXPECT_GT(caretX(), box.x + box.width - 30);
    EXPECT_LT(caretX(), box.x + box.width);
    Play({Press(Key::Home)});
    EXPECT_NEAR(caretX(), box.x + 24, 3);  // back at the start, inside the padding
}

}  // namespace
}  // namespace zirra
