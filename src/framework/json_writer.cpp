// The save files' JSON text writer.

#include <cmath>

#include "engine/data/texts.h"
#include "framework/utilities.h"
#include "platform/log.h"

namespace zirra {
namespace {

// What JSON needs escaped inside a string; everything else stands as it is, so ordinary texts are unchanged.
void AppendEscaped(std::string& out, std::string_view text) {
    // Works byte by byte, which is enough for UTF-8: the bytes of a multi-byte character are all
    // 0x80 or above and match no case here.
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04x}", int(c));
                else
                    out += c;
        }
    }
}

// Used for keys as well as values, so a quote inside a key cannot end it early.
void AppendString(std::string& out, std::string_view text) {
    out += '"';
    AppendEscaped(out, text);
    out += '"';
}

// JSON has no words for a number that is not finite: such a value is written as 0 (and reported), so that one bad
// number does not make the whole file unreadable.
void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        LogWarning("[Utilities] A number that is not finite ({}) was written as 0", value);
        value = 0;
    }
    out += FormatNumber(value);
}

// Appends to one shared buffer and calls itself for nested values, without spaces or line breaks.
void Write(std::string& out, const JsonValue& json) {
    switch (json.type()) {
        case JsonValue::Type::Object: {
            out += '{';
            bool first = true;
            for (auto& [key, value] : json.Members()) {
                // `std::exchange` returns the old flag and clears it, so a comma precedes every
                // member but the first: {"a":1,"b":2}. An empty object stays {}.
                if (!std::exchange(first, false)) out += ',';
                AppendString(out, key);
                out += ':';
                Write(out, value);
            }
            out += '}';
            break;
        }
        case JsonValue::Type::Array: {
            out += '[';
            bool first = true;
            for (auto& item : json.Items()) {
                if (!std::exchange(first, false)) out += ',';
                Write(out, item);
            }
            out += ']';
            break;
        }
        case JsonValue::Type::String:
            AppendString(out, json.AsString());
            break;
        case JsonValue::Type::Bool:
            out += json.AsBool() ? "true" : "false";
            break;
        case JsonValue::Type::Number:
            // Integers do not pass through a double, which cannot hold each one beyond 2^53:
            // 9007199254740993 would turn into 9007199254740992.
            if (json.IsInteger())
                out += json.Dump();
            else
                AppendNumber(out, json.AsDouble());
            break;
        // Null, and any type without a case of its own, still yields a valid token, so the
        // surrounding text stays well formed.
        default:
            out += "null";
            break;
    }
}

// The counterpart for values built in code. Nested maps and lists come back to this overload,
// while an embedded `JsonValue` goes to the one above.
void Write(std::string& out, const SaveValue& data) {
    std::visit(
        [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The branch is chosen at compile time by exact type, so a bool is written as true or
            // false and not as a number.
            if constexpr (std::is_same_v<V, SaveMap>) {
                out += '{';
                bool first = true;
                for (auto& [key, value] : v.entries()) {
                    if (!std::exchange(first, false)) out += ',';
                    AppendString(out, key);
                    out += ':';
                    Write(out, value);
                }
                out += '}';
            } else if constexpr (std::is_same_v<V, SaveList>) {
                out += '[';
                bool first = true;
                for (auto& item : v) {
                    if (!std::exchange(first, false)) out += ',';
                    Write(out, item);
                }
                out += ']';
            } else if constexpr (std::is_same_v<V, std::string>) {
                AppendString(out, v);
            } else if constexpr (std::is_same_v<V, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, int64_t>) {
                out += std::to_string(v);
            } else if constexpr (std::is_same_v<V, JsonValue>) {
                Write(out, v);
            } else {
                // The remaining alternatives must convert to double; they share the check for
                // values that are not finite.
                AppendNumber(out, double(v));
            }
        },
        data.value());
}

}  // namespace

std::string Utilities::ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes) {
    std::string text;
    Write(text, data);
    if (!addQuoteEscapes) return text;
    std::string escaped;
    // Escapes the finished text once more so that it can stand inside another string literal:
    // {"a":1} becomes {\"a\":1}. Backslashes already written are doubled too, and no outer quotes
    // are added.
    AppendEscaped(escaped, text);
    return escaped;
}

}  // namespace zirra
