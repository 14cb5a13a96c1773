/*
 * Cuts a text at its line feeds in one pass and copies each piece, cleaned, into a string of its
 * own.
 */
#include "framework/word_lines.h"

namespace zirra {

std::vector<std::string> WordLines(std::string_view text) {
    std::vector<std::string> lines;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    // The bound is inclusive so that the piece after the last line feed counts: "a\n" gives "a",
    // then "" at start 2. An empty text gives one empty line.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line;
        for (char c : text.substr(start, end - start))
            if (c != '\r') line.push_back(c);
        size_t first = 0, last = line.size();
        while (first < last && blank(line[first])) ++first;
        while (last > first && blank(line[last - 1])) --last;
        lines.push_back(line.substr(first, last - first));
        start = end + 1;
    }
    return lines;
}

}  // namespace zirra
