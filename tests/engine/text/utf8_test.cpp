/*
 * Checks UTF-8 decoding, encoding and splitting into grapheme clusters against tables of byte
 * strings. Text is written as raw escapes, and cluster offsets count bytes, not code points. The
 * last test walks a string by cluster boundaries and relies on the grouping that the table before
 * it pins down.
 */
#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace zirra {
namespace {

TEST(Utf8, DecodesMultiByteAndReplacesMalformedBytesOneAtATime) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // Each undecodable byte gives its own U+FFFD, so the cut-off E2 82 yields two of them, not one
    // for the whole sequence.
    const Case cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u00E9\u20AC\U0001F600"},
        {"\x80z", U"\uFFFDz"},                              // a lone continuation byte
        {"\xE2\x82", U"\uFFFD\uFFFD"},                      // cut short at the end
        {"\xC0\x80", U"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
        std::string encoded;
        // For a malformed case this encodes the replacement characters, so the round trip must be
        // compared with the expected text and not with the input bytes.
        for (char32_t cp : c.expected) AppendUtf8(encoded, cp);
        EXPECT_EQ(DecodeUtf8(encoded), c.expected);
    }
}

TEST(Utf8, SplitsIntoUserPerceivedCharacters) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<bool> emoji;  // one entry per cluster
    };
    // The last literal is split in two because a hex escape takes in every hex digit after it:
    // \x80b would read as one escape.
    const Case cases[] = {
        {"plain letters", "ab", {false, false}},
        {"combining accent", "e\xCC\x81x", {false, false}},
        {"family joined by ZWJ", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", {true}},
        {"flag", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", {true}},
        {"two flags", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5", {true, true}},
        {"keycap", "1\xEF\xB8\x8F\xE2\x83\xA3", {true}},
        {"skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", {true}},
        {"heart with VS16", "\xE2\x9D\xA4\xEF\xB8\x8F", {true}},
        {"text-style symbol", "\xE2\x98\xBA", {false}},
        {"coloured circle and square", "\xF0\x9F\x9F\xA2\xF0\x9F\x9F\xA7", {true, true}},
        {"CR LF", "\r\nb", {false, false}},
        {"emoji between words",
         "a\xF0\x9F\x98\x80"
         "b",
         {false, true, false}},
    };
    for (const Case& c : cases) {
        const auto clusters = SplitClusters(c.text);
        std::vector<bool> emoji;
        size_t covered = 0;
        // Clusters must tile the text: each begins where the one before ended, and the last ends
        // at the final byte.
        for (const Cluster& cl : clusters) {
            emoji.push_back(cl.emoji);
            EXPECT_EQ(cl.begin, covered) << c.name;
            covered = cl.end;
        }
        EXPECT_EQ(covered, c.text.size()) << c.name;
        EXPECT_EQ(emoji, c.emoji) << c.name;
    }
}

TEST(Utf8, BoundariesStepOverWholeClusters) {
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    const std::string text = "a" + family + "b";
    // The family takes 18 bytes, three emoji of 4 and two joiners of 3, so its cluster runs from 1
    // to 19.
    EXPECT_EQ(NextClusterBoundary(text, 1), 1 + family.size());
    EXPECT_EQ(PreviousClusterBoundary(text, 1 + family.size()), 1u);
    // Offset 5 is where the first joiner starts: a code point boundary, but not a cluster
    // boundary.
    EXPECT_EQ(PreviousClusterBoundary(text, 5), 1u);  // from inside the emoji
    EXPECT_EQ(PreviousClusterBoundary(text, 0), 0u);
    EXPECT_EQ(NextClusterBoundary(text, text.size()), text.size());
    EXPECT_EQ(CountClusters(text), 3u);
}

}  // namespace
}  // namespace zirra
