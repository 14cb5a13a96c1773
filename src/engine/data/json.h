#pragma once

// A read-only view of a parsed JSON document. Every lookup succeeds: a missing key, an index past the end or a
// value of another type gives the empty value, which reads as 0, "", false and an empty array or object. Readers
// of content and save files rely on that instead of checking each step.
//
// A value shares its document, so it can be kept after the call that parsed it. Objects keep their keys in the
// order of the text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zirra {

class JsonValue {
public:
    enum class Type { None, Null, Bool, Number, String, Array, Object };

    // The empty value.
    JsonValue() = default;

    // The document's root, or nothing when the text is not JSON; `error` then says where it went wrong.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);

    Type type() const;
    // False only for the empty value (a missing key or index).
    bool exists() const { return node_ != nullptr; }
    bool IsNull() const { return type() == Type::Null; }
    bool IsBool() const { return type() == Type::Bool; }
    bool IsNumber() const { return type() == Type::Number; }
    // A number without a fraction, as written.
    bool IsInteger() const;
    bool IsString() const { return type() == Type::String; }
    bool IsArray() const { return type() == Type::Array; }
    bool IsObject() const { return type() == Type::Object; }

    JsonValue operator[](std::string_view key) const;
    JsonValue operator[](size_t index) const;
    JsonValue operator[](int index) const { return index < 0 ? JsonValue() : (*this)[size_t(index)]; }
    bool Contains(std::string_view key) const;
    // Items of an array or members of an object; 0 for anything else.
    size_t size() const;

    // The members of an object in text order, the items of an array.
    std::vector<std::pair<std::string, JsonValue>> Members() const;
    std::vector<JsonValue> Items() const;

    // Numbers read as numbers; anything else as 0. Whole-number reads drop the fraction and stop at the type's
    // limits instead of overflowing.
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;
    std::string AsString() const;

    // Compact JSON text; `indent` > 0 writes one member per line. The empty value writes as null.
    std::string Dump(int indent = -1) const;

private:
    JsonValue(std::shared_ptr<const void> document, const void* node) : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const void> document_;
    const void* node_ = nullptr;
};

}  // namespace zirra
