#pragma once

// The test tool's command language: one command a line, words separated by spaces.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirra::drive {

struct Command {
    std::string verb;
    std::vector<std::string> words;  // after the verb
    std::string rest;                // everything after the verb, as typed (for `type`)
};

// Splits a line; nullopt for a blank line or a comment starting with '#'.
std::optional<Command> ParseCommand(std::string_view line);

// Reads the words as numbers; false when any is not one.
bool Numbers(const std::vector<std::string>& words, std::vector<double>& out);

}  // namespace zirra::drive
