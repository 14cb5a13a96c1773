/*
 * Decodes and encodes UTF-8 and splits text into clusters, the units a reader takes for one
 * character. SplitClusters walks the text with DecodeUtf8, joining marks, flags, keycaps and
 * joined emoji to the codepoint they belong to. The boundary and counting functions each run that
 * split from the start of the text, so their cost grows with its length. Offsets are in bytes
 * throughout.
 */
#include "engine/text/utf8.h"

namespace zirra {

namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kEmojiPresentation = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

bool InRange(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

bool IsRegionalIndicator(char32_t c) {
    return InRange(c, 0x1F1E6, 0x1F1FF);
}
bool IsSkinTone(char32_t c) {
    return InRange(c, 0x1F3FB, 0x1F3FF);
}

// Codepoints that belong to the cluster before them.
bool Extends(char32_t c) {
    // Besides combining marks, the ranges take in the presentation selectors, the keycap mark and
    // the tag characters used in some flags.
    return InRange(c, 0x0300, 0x036F) || InRange(c, 0x0483, 0x0489) || InRange(c, 0x0591, 0x05BD) ||
           InRange(c, 0x0610, 0x061A) || InRange(c, 0x064B, 0x065F) || InRange(c, 0x0900, 0x0903) ||
           InRange(c, 0x093A, 0x094F) || InRange(c, 0x0E31, 0x0E31) || InRange(c, 0x0E34, 0x0E3A) ||
           InRange(c, 0x0E47, 0x0E4E) || InRange(c, 0x1AB0, 0x1AFF) || InRange(c, 0x1DC0, 0x1DFF) ||
           InRange(c, 0x20D0, 0x20FF) || InRange(c, 0xFE00, 0xFE0F) || InRange(c, 0xFE20, 0xFE2F) || IsSkinTone(c) ||
           InRange(c, 0xE0020, 0xE007F) || c == kZeroWidthJoiner;
}

// Pictographs shown as emoji even without a presentation selector.
bool IsEmojiByDefault(char32_t c) {
    if (InRange(c, 0x1F300, 0x1F5FF) || InRange(c, 0x1F600, 0x1F64F) || InRange(c, 0x1F680, 0x1F6FF) ||
        InRange(c, 0x1F900, 0x1F9FF) || InRange(c, 0x1FA70, 0x1FAFF) || InRange(c, 0x1F191, 0x1F19A) ||
        InRange(c, 0x1F7E0, 0x1F7EB))  // coloured circles and squares
        return true;
    static constexpr char32_t kSingles[] = {
        0x1F004, 0x1F0CF, 0x1F18E, 0x231A, 0x231B, 0x23E9, 0x23EA, 0x23EB, 0x23EC, 0x23F0, 0x23F3, 0x25FD, 0x25FE,
        0x2614,  0x2615,  0x267F,  0x2693, 0x26A1, 0x26AA, 0x26AB, 0x26BD, 0x26BE, 0x26C4, 0x26C5, 0x26CE, 0x26D4,
        0x26EA,  0x26F2,  0x26F3,  0x26F4, 0x26F5, 0x26FA, 0x26FD, 0x2705, 0x270A, 0x270B, 0x2728, 0x274C, 0x274E,
        0x2753,  0x2754,  0x2755,  0x2757, 0x2795, 0x2796, 0x2797, 0x27B0, 0x27BF, 0x2B1B, 0x2B1C, 0x2B50, 0x2B55,
    };
    return InRange(c, 0x2648, 0x2653) || std::find(std::begin(kSingles), std::end(kSingles), c) != std::end(kSingles);
}

}  // namespace

// Reads one codepoint at `pos`, which must lie inside the text, and moves `pos` past it. Malformed
// input yields the replacement character and moves one byte, so a loop over the text always ends.
// E2 82 AC gives 2, then 0x82, then 0x20AC.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return ++pos, lead;
    int length = 0;
    char32_t cp = 0, least = 0;
    // The lead byte gives the length and the top bits; `least` is the smallest value that needs
    // that length.
    if ((lead & 0xE0) == 0xC0)
        length = 2, cp = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, cp = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, cp = lead & 0x07, least = 0x10000;
    // Covers a continuation byte or an invalid lead, and a sequence cut off by the end of the
    // text.
    if (length == 0 || pos + length > text.size()) return ++pos, kReplacementCharacter;
    for (int i = 1; i < length; ++i) {
        // Skips just the lead byte, so that what follows is still read: E2 41 gives a replacement
        // character and then 'A'.
        if ((byte(pos + i) & 0xC0) != 0x80) return ++pos, kReplacementCharacter;
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for 0, values past the end of Unicode, and surrogates.
    if (cp < least || cp > 0x10FFFF || InRange(cp, 0xD800, 0xDFFF)) return ++pos, kReplacementCharacter;
    pos += length;
    return cp;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8(text, pos));
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Values with no valid encoding are replaced, so they can't make the output malformed.
    if (cp > 0x10FFFF || InRange(cp, 0xD800, 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: the top bits give 3, the low six 0x29.
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The clusters cover the text in order without gaps, each beginning where the one before ends. An
// empty text gives none.
std::vector<Cluster> SplitClusters(std::string_view text) {
    std::vector<Cluster> clusters;
    size_t pos = 0;
    while (pos < text.size()) {
        Cluster c;
        c.begin = pos;
        c.first = DecodeUtf8(text, pos);
        bool joined = false, selected = false, keycap = false, toned = false;
        // "\r\n" is one cluster, so a caret or a deletion never falls between its two bytes.
        if (c.first == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
        else if (IsRegionalIndicator(c.first) && pos < text.size()) {
            // A flag is a pair of regional indicators.
            size_t next = pos;
            // Decodes ahead on a copy and moves on only if the second codepoint completes the
            // pair. Four indicators in a row thus make two flags, and a lone one remains a cluster
            // of its own.
            if (IsRegionalIndicator(DecodeUtf8(text, next))) pos = next, joined = true;
        }
        // Line feeds take no marks: a combining mark after one starts a new cluster.
        while (pos < text.size() && c.first != '\n' && c.first != '\r') {
            size_t next = pos;
            const char32_t cp = DecodeUtf8(text, next);
            if (!Extends(cp)) break;
            pos = next;
            selected = selected || cp == kEmojiPresentation;
            keycap = keycap || cp == kKeycap;
            toned = toned || IsSkinTone(cp);
            if (cp == kZeroWidthJoiner && pos < text.size()) {
                // A joiner glues the next pictograph to this one.
                DecodeUtf8(text, pos);
                // The loop goes on after the joined codepoint, so its skin tone, selector or a
                // further joiner stays in the same cluster.
                joined = true;
            }
        }
        c.end = pos;
        // A selector alone doesn't turn an ASCII character into an emoji: '1' with U+FE0F stays
        // text, and becomes an emoji only when the keycap mark follows. U+2764 with the selector
        // is one.
        c.emoji = IsEmojiByDefault(c.first) || keycap || toned || joined || (selected && c.first > 0x7F);
        clusters.push_back(c);
    }
    return clusters;
}

size_t NextClusterBoundary(std::string_view text, size_t pos) {
    if (pos >= text.size()) return text.size();
    for (const Cluster& c : SplitClusters(text))
        if (c.end > pos) return c.end;
    return text.size();
}

size_t PreviousClusterBoundary(std::string_view text, size_t pos) {
    size_t previous = 0;
    for (const Cluster& c : SplitClusters(text)) {
        // An offset inside a cluster gives its start, and one on a boundary gives the start of the
        // cluster before. Only offset 0 finds no cluster beginning before it, and gives 0.
        if (c.end >= pos) return c.begin < pos ? c.begin : previous;
        previous = c.end;
    }
    return previous;
}

size_t CountClusters(std::string_view text) {
    return SplitClusters(text).size();
}

}  // namespace zirra
