/*
 * Turns a save value into JSON by appending to a single string. The writer picks a branch by the
 * type held and calls itself for the items of lists and maps, so the call depth follows the
 * nesting of the data.
 */
#include "wordconnect/helpers/utilities.h"

#include <fmt/format.h>

namespace zirra::wordconnect {
namespace {

// Quotes and backslashes are escaped, so that the text reads back as JSON.
void WriteText(std::string& out, const std::string& text) {
    // A text of a"b comes out as "a\"b", with the outer quotes added here; map keys take the same
    // path as values.
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

void Write(std::string& out, const SaveValue& value) {
    std::visit(
        [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The branches are chosen at compile time, since each body compiles only for its own
            // type.
            if constexpr (std::is_same_v<V, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, std::string>) {
                WriteText(out, v);
            } else if constexpr (std::is_same_v<V, SaveList>) {
                out += '[';
                for (size_t i = 0; i < v.size(); ++i) {
                    // The comma goes before each item but the first, so an empty list gives [] and
                    // three numbers give [1,2,3].
                    if (i) out += ',';
                    Write(out, v[i]);
                }
                out += ']';
            } else if constexpr (std::is_same_v<V, SaveMap>) {
                out += '{';
                bool first = true;
                for (const auto& [key, item] : v.entries()) {
                    if (!first) out += ',';
                    first = false;
                    WriteText(out, key);
                    out += ':';
                    Write(out, item);
                }
                out += '}';
            } else if constexpr (std::is_same_v<V, JsonValue>) {
                // Already JSON, so it must not be quoted or escaped again.
                out += v.Dump();
            } else {
                out += fmt::format("{}", v);
            }
        },
        value.value());
}

}  // namespace

std::string Utilities::ConvertToJsonString(const SaveValue& data, bool /*addQuoteEscapes*/) {
    std::string out;
    Write(out, data);
    return out;
}

}  // namespace zirra::wordconnect
