#pragma once

// Plain word files, one entry a line, as the word games' dictionaries and level files hold them: lines end at a
// line feed, carriage returns anywhere in a line are dropped, and surrounding white space does not count.

#include <string>
#include <string_view>
#include <vector>

namespace zirra {

// The lines of the text so cleaned, in order; empty lines stay. A text ending in a line feed ends in an empty
// line.
std::vector<std::string> WordLines(std::string_view text);

}  // namespace zirra
