/*
 * Cuts a line into a verb and its arguments, and leaves reading those as numbers to a separate
 * call, so text arguments pass through unparsed.
 */
#include "script.h"

#include <charconv>
#include <cmath>

namespace zirra::drive {

std::optional<Command> ParseCommand(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (line.empty() || line.front() == '#') return std::nullopt;
    Command command;
    const size_t space = line.find(' ');
    command.verb = std::string(line.substr(0, space));
    if (space == std::string_view::npos) return command;
    // Just one space is dropped after the verb: "type  a b" gives the rest " a b" but the words
    // "a" and "b", as the loop skips empty pieces.
    command.rest = std::string(line.substr(space + 1));
    std::string_view rest = command.rest;
    while (!rest.empty()) {
        const size_t end = rest.find(' ');
        if (end != 0) command.words.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return command;
}

bool Numbers(const std::vector<std::string>& words, std::vector<double>& out) {
    out.clear();
    for (const std::string& word : words) {
        double value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars accepts "inf" and "nan", hence the finiteness test. On false, `out` still
        // holds the numbers before the bad word.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return false;
        out.push_back(value);
    }
    return true;
}

}  // namespace zirra::drive
