/*
 * Wraps the library's ordered JSON type behind an untyped pointer, so the header does not need the
 * library. Parse puts the document in shared storage, and each value found in it carries that
 * shared owner with a raw pointer to its own node. Lookups and reads test the type first, since
 * the library's accessors throw on a value of the wrong kind. A null node is the empty value, and
 * a lookup on it gives another empty value.
 */
#include "engine/data/json.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace zirra {
namespace {

using Json = nlohmann::ordered_json;

// The pointer must have come from a Json, as those stored by Parse and the lookups do.
const Json* Node(const void* node) {
    return static_cast<const Json*>(node);
}

template <class Int>
Int ToWhole(const Json& j) {
    if (j.is_number_integer()) {
        // Unsigned values are read apart, since one above the int64_t limit would not survive a
        // signed read. As an int, 3000000000 stops at 2147483647.
        if (j.is_number_unsigned()) {
            const auto v = j.get<uint64_t>();
            return v > uint64_t(std::numeric_limits<Int>::max()) ? std::numeric_limits<Int>::max() : Int(v);
        }
        const auto v = j.get<int64_t>();
        if (v > int64_t(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
        if (v < int64_t(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
        return Int(v);
    }
    if (j.is_number_float()) {
        // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
        const double v = std::trunc(j.get<double>());
        // NaN would pass both limit tests below, and converting it to an integer is undefined.
        if (std::isnan(v)) return 0;
        // Compared as doubles: the limit of a 64-bit integer is not exact in a double, so stay below it.
        if (v >= double(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
        if (v <= double(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
        return Int(v);
    }
    return 0;
}

}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
    auto document = std::make_shared<Json>(Json::parse(text, nullptr, false));
    if (document->is_discarded()) {
        if (error) {
            try {
                // The first parse runs with exceptions off and gives no reason, so bad text is
                // parsed again to get the message, only when the caller asked for it.
                const Json ignored = Json::parse(text);
            } catch (const std::exception& e) {
                *error = e.what();
            }
        }
        return std::nullopt;
    }
    // Taken before the move: within one call, the order in which the two arguments are set up is
    // not specified.
    const Json* root = document.get();
    return JsonValue(std::move(document), root);
}

JsonValue::Type JsonValue::type() const {
    if (!node_) return Type::None;
    switch (Node(node_)->type()) {
        case Json::value_t::null:
            return Type::Null;
        case Json::value_t::boolean:
            return Type::Bool;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return Type::Number;
        case Json::value_t::string:
            return Type::String;
        case Json::value_t::array:
            return Type::Array;
        case Json::value_t::object:
            return Type::Object;
        default:
            return Type::None;
    }
}

bool JsonValue::IsInteger() const {
    // Here 5.0 is not an integer, nor is a whole number too large for 64 bits, which the library
    // stores as a double.
    return node_ && Node(node_)->is_number_integer();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    const Json& j = *Node(node_);
    // Uses find because the library's own operator[] on a const object requires the key to be
    // present.
    auto it = j.find(key);
    if (it == j.end()) return {};
    return JsonValue(document_, &*it);
}

JsonValue JsonValue::operator[](size_t index) const {
    if (!IsArray() || index >= Node(node_)->size()) return {};
    return JsonValue(document_, &(*Node(node_))[index]);
}

bool JsonValue::Contains(std::string_view key) const {
    return IsObject() && Node(node_)->contains(key);
}

size_t JsonValue::size() const {
    return IsArray() || IsObject() ? Node(node_)->size() : 0;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    std::vector<std::pair<std::string, JsonValue>> members;
    if (!IsObject()) return members;
    for (auto it = Node(node_)->begin(); it != Node(node_)->end(); ++it)
        members.emplace_back(it.key(), JsonValue(document_, &it.value()));
    return members;
}

std::vector<JsonValue> JsonValue::Items() const {
    std::vector<JsonValue> items;
    if (!IsArray()) return items;
    for (const Json& item : *Node(node_)) items.push_back(JsonValue(document_, &item));
    return items;
}

int JsonValue::AsInt() const {
    return IsNumber() ? ToWhole<int>(*Node(node_)) : 0;
}
int64_t JsonValue::AsInt64() const {
    return IsNumber() ? ToWhole<int64_t>(*Node(node_)) : 0;
}

float JsonValue::AsFloat() const {
    const double v = AsDouble();
    constexpr double most = std::numeric_limits<float>::max();
    // Converting a double outside float's range is undefined, so 1e300 is turned into infinity
    // here. NaN fails both tests and is converted as it is.
    return v > most    ? std::numeric_limits<float>::infinity()
           : v < -most ? -std::numeric_limits<float>::infinity()
                       : float(v);
}

double JsonValue::AsDouble() const {
    return IsNumber() ? Node(node_)->get<double>() : 0.0;
}
bool JsonValue::AsBool() const {
    return IsBool() && Node(node_)->get<bool>();
}
std::string JsonValue::AsString() const {
    return IsString() ? Node(node_)->get<std::string>() : std::string();
}

std::string JsonValue::Dump(int indent) const {
    if (!node_) return "null";
    // Bytes that are not valid UTF-8 become replacement characters, where the library's default is
    // to throw.
    return Node(node_)->dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zirra
