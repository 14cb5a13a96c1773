#pragma once

// UTF-8 decoding and the split of a text into user-perceived characters (clusters): a letter with its combining
// marks, or one emoji however many codepoints it joins (ZWJ sequences, skin tones, flags, keycaps, presentation
// selectors). Layout, carets and per-letter effects all count in clusters.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zirra {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the codepoint at `pos` and moves `pos` past it. A malformed, overlong or truncated sequence decodes as
// U+FFFD and consumes one byte, so decoding always moves on.
char32_t DecodeUtf8(std::string_view text, size_t& pos);
void AppendUtf8(std::string& out, char32_t codepoint);
std::u32string DecodeUtf8(std::string_view text);

struct Cluster {
    size_t begin = 0, end = 0;  // bytes of the text
    char32_t first = 0;         // its first codepoint
    bool emoji = false;         // drawn as one colour picture
    size_t size() const { return end - begin; }
};

std::vector<Cluster> SplitClusters(std::string_view text);
// The byte offset of the cluster boundary before or after `pos` (clamped to the text).
size_t PreviousClusterBoundary(std::string_view text, size_t pos);
size_t NextClusterBoundary(std::string_view text, size_t pos);
size_t CountClusters(std::string_view text);

}  // namespace zirra
