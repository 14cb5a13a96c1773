/*
 * Parses markup into plain text plus styled runs, and compares both with a table. Runs refer to
 * the plain text by offset, so the helper cuts their text out before comparing, which checks
 * offsets and styles together.
 */
#include <gtest/gtest.h>

#include "engine/text/rich_text.h"

namespace zirra {
namespace {

struct Span {
    std::string text;
    bool rainbow;
    std::optional<Color> color;
    bool operator==(const Span&) const = default;
};

std::vector<Span> Spans(const RichText& rich) {
    std::vector<Span> out;
    // Offsets are half-open and count within the stripped text: "Rank #1st!" is cut at 0 to 5, 5
    // to 9 and 9 to 10.
    for (const auto& run : rich.runs)
        out.push_back({rich.plain.substr(run.begin, run.end - run.begin), run.rainbow, run.color});
    return out;
}

TEST(RichText, StripsKnownTagsIntoStyledRuns) {
    const Color red = Color::Hex(0xFF0000);
    struct Case {
        std::string source;
        std::string plain;
        std::vector<Span> spans;
    };
    // An ignored tag still splits the text into runs, even with equal styles. A malformed colour
    // stays as text while its closing tag is dropped, and empty input gives no runs.
    const Case cases[] = {
        {"<rainb>#2nd</rainb>", "#2nd", {{"#2nd", true, {}}}},
        {"Rank <rainbow>#1st</rainbow>!", "Rank #1st!", {{"Rank ", false, {}}, {"#1st", true, {}}, {"!", false, {}}}},
        {"<color=#FF0000>hot</color> tea", "hot tea", {{"hot", false, red}, {" tea", false, {}}}},
        {"<color=#FF000080>x</color>", "x", {{"x", false, Color::Hex(0xFF0000, 128 / 255.f)}}},
        {"<b>bold</b> is ignored", "bold is ignored", {{"bold", false, {}}, {" is ignored", false, {}}}},
        {"a < b > c", "a < b > c", {{"a < b > c", false, {}}}},
        {"<color=#zz0000>x</color>", "<color=#zz0000>x", {{"<color=#zz0000>x", false, {}}}},
        {"<rainbow>open to the end", "open to the end", {{"open to the end", true, {}}}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        const RichText rich = ParseRichText(c.source);
        EXPECT_EQ(rich.plain, c.plain) << c.source;
        EXPECT_EQ(Spans(rich), c.spans) << c.source;
    }
}

TEST(RichText, PlainTextKeepsMarkupAsWritten) {
    const RichText rich = PlainText("<rainbow>me</rainbow>");
    EXPECT_EQ(rich.plain, "<rainbow>me</rainbow>");
    EXPECT_FALSE(rich.hasRainbow());
}

}  // namespace
}  // namespace zirra
