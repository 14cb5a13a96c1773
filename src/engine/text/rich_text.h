#pragma once

// The markup a label may carry: <color=#RRGGBB> (or #RRGGBBAA) … </color>, the rainbow effect <rainbow> … </rainbow>
// (also spelt <rainb>), and <b>, <i>, which our one weight ignores. Tags are stripped; a '<' that opens none of
// them is text, so "a < b" stays as written. An unclosed tag runs to the end.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace zirra {

struct RichText {
    // A stretch of the plain text with one style, in bytes; runs cover the plain text in order, without gaps.
    struct Run {
        size_t begin = 0, end = 0;
        std::optional<Color> color;  // replaces the label's colour, keeping the label's alpha
        bool rainbow = false;
    };
    std::string plain;
    std::vector<Run> runs;

    bool hasRainbow() const;
    // The run holding the byte at `offset`.
    const Run& RunAt(size_t offset) const;
};

RichText ParseRichText(std::string_view source);
// The text as it is, in one plain run.
RichText PlainText(std::string_view source);

}  // namespace zirra
