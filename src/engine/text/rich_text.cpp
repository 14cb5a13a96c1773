/*
 * Turns label markup into plain text plus style runs, measured in bytes of that plain text.
 * ParseRichText scans for tags while keeping a stack of colours and a depth of rainbow tags; each
 * recognised tag opens a new run from that state. PlainText skips the scan and makes one unstyled
 * run. Both leave the run list empty when the plain text is empty, which RunAt allows for.
 */
#include "engine/text/rich_text.h"

#include <cctype>

namespace zirra {

namespace {

// Accepts six or eight hex digits after '#', with or without double quotes around the whole.
// Anything else gives nullopt, which makes the caller keep the tag as text.
std::optional<Color> ParseHexColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.empty() || value.front() != '#') return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    uint32_t bits = 0;
    for (char c : value) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        bits = bits * 16 + uint32_t(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    if (value.size() == 6) return Color::Hex(bits);
    // The last two of eight digits are the alpha: #FF000080 gives colour FF0000 and alpha 128/255,
    // about 0.5.
    return Color::Hex(bits >> 8, float(bits & 0xFF) / 255.f);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

bool RichText::hasRainbow() const {
    return std::any_of(runs.begin(), runs.end(), [](const Run& r) { return r.rainbow; });
}

const RichText::Run& RichText::RunAt(size_t offset) const {
    static const Run kNone;
    // Finds the first run whose end lies past the offset. With runs [0,3) and [3,7), offset 3
    // gives the second. An offset at or past the end of the text gets the last run, and a text
    // without runs gets the static unstyled one.
    auto it = std::upper_bound(runs.begin(), runs.end(), offset, [](size_t o, const Run& r) { return o < r.end; });
    return it == runs.end() ? (runs.empty() ? kNone : runs.back()) : *it;
}

RichText PlainText(std::string_view source) {
    RichText rich;
    rich.plain = source;
    if (!source.empty()) rich.runs.push_back({0, source.size(), std::nullopt, false});
    return rich;
}

RichText ParseRichText(std::string_view source) {
    RichText rich;
    std::vector<Color> colors;
    int rainbow = 0;
    // Starts a run at the current end of the plain text with the style now in force. A last run
    // that is still empty is overwritten, so adjacent tags such as <b><rainbow> leave no empty
    // runs between them.
    auto openRun = [&] {
        RichText::Run run;
        run.begin = run.end = rich.plain.size();
        if (!colors.empty()) run.color = colors.back();
        run.rainbow = rainbow > 0;
        if (!rich.runs.empty() && rich.runs.back().begin == rich.runs.back().end)
            rich.runs.back() = run;
        else
            rich.runs.push_back(run);
    };
    // The loop extends runs.back(), so a run must exist before the first text is appended.
    openRun();
    size_t pos = 0;
    while (pos < source.size()) {
        const size_t open = source.find('<', pos);
        const size_t close = open == std::string_view::npos ? open : source.find('>', open);
        const size_t textEnd = close == std::string_view::npos ? source.size() : open;
        rich.plain.append(source.substr(pos, textEnd - pos));
        rich.runs.back().end = rich.plain.size();
        // Without a '<', or without a '>' after it, the rest of the source is text and has just
        // been appended.
        if (textEnd == source.size()) break;

        const std::string_view tag = source.substr(open + 1, close - open - 1);
        bool known = true;
        if (EqualsNoCase(tag, "b") || EqualsNoCase(tag, "/b") || EqualsNoCase(tag, "i") || EqualsNoCase(tag, "/i")) {
        } else if (EqualsNoCase(tag, "rainbow") || EqualsNoCase(tag, "rainb")) {
            ++rainbow;
        } else if (EqualsNoCase(tag, "/rainbow") || EqualsNoCase(tag, "/rainb")) {
            rainbow = std::max(0, rainbow - 1);
        } else if (EqualsNoCase(tag, "/color")) {
            // Dropping the top colour brings back the one around it; a closing tag with nothing
            // open is stripped without effect.
            if (!colors.empty()) colors.pop_back();
        } else if (tag.size() > 6 && EqualsNoCase(tag.substr(0, 6), "color=")) {
            if (auto color = ParseHexColor(tag.substr(6)))
                colors.push_back(*color);
            else
                known = false;
        } else {
            known = false;
        }
        if (known) {
            openRun();
            pos = close + 1;
        } else {
            // Not markup: the '<' is a character like any other.
            rich.plain += '<';
            rich.runs.back().end = rich.plain.size();
            // Scanning resumes right after the '<', not after the '>', because a real tag may lie
            // between: in "a < b <i>c" the first candidate is " b <i", and <i> is still found on
            // the next round.
            pos = open + 1;
        }
    }
    if (!rich.runs.empty() && rich.runs.back().begin == rich.runs.back().end) rich.runs.pop_back();
    return rich;
}

}  // namespace zirra
