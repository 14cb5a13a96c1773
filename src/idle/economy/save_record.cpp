/*
 * Turns slots, each a key with a pointer to a live field, into the text of one JSON object and
 * back. EncodeRecord walks the slots in order and appends each value through Writer. DecodeRecord
 * parses the whole text first, then looks each key up and hands it to Reader, which writes
 * straight into the live field. A text that does not parse changes nothing, while one bad value
 * costs only that value or list entry. The pointers must stay valid for the length of the call.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "idle/economy/save_fields.h"
#include "platform/log.h"

namespace zirra::idle {
namespace {

using nlohmann::json;

constexpr float kCap = 1e15f;

class Writer {
public:
    Writer(std::string_view file, std::string_view key) : file_(file), key_(key) {}

    // JSON has no infinity or NaN: written as they are, they would make the whole file unparseable
    // and DecodeRecord would refuse it. NaN becomes 0 and an infinity becomes 1e15 with its sign
    // kept, so minus infinity is saved as -1e15. A finite value above 1e15 is written unchanged.
    void Add(std::string& out, float value) const {
        if (!std::isfinite(value)) {
            LogWarning("[{}] \"{}\" is not a finite number and is saved as {}", file_, key_,
                       std::isnan(value) ? "0" : "the cap");
            value = std::isnan(value) ? 0.f : std::copysign(kCap, value);
        }
        // The shortest text that reads back as the same single-precision number.
        out += fmt::format("{}", value);
    }
    void Add(std::string& out, int value) const { out += fmt::format("{}", value); }
    void Add(std::string& out, bool value) const { out += value ? "true" : "false"; }
    // A name typed with broken UTF-8 is written with replacement characters rather than refused.
    void Add(std::string& out, const std::string& value) const {
        out += json(value).dump(-1, ' ', false, json::error_handler_t::replace);
    }

    // Only float lists heed the whole flag, which cuts toward zero, 2.9 to 2 and -2.9 to -2. The
    // T(...) makes a plain value of what the list hands back, such as a vector<bool> element, so
    // that the Add for T is chosen.
    template <class T>
    void AddList(std::string& out, const std::vector<T>& values, bool whole) const {
        out += '[';
        for (size_t i = 0; i < values.size(); ++i) {
            if (i) out += ',';
            if constexpr (std::is_same_v<T, float>)
                Add(out, whole ? std::trunc(float(values[i])) : float(values[i]));
            else
                Add(out, T(values[i]));
        }
        out += ']';
    }

private:
    std::string_view file_;
    std::string_view key_;
};

// Reads one stored value as T; none when it is of another kind or does not fit.
template <class T>
std::optional<T> ValueOf(const json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, float>) {
        if (value.is_number()) {
            double d = value.get<double>();
            if (std::isfinite(d) && std::abs(d) <= std::numeric_limits<float>::max()) return float(d);
        }
    } else if constexpr (std::is_same_v<T, int>) {
        if (value.is_number()) {
            double d = value.get<double>();
            // 3.0 is taken as 3 and 3.5 is refused. The range is checked before the cast, because
            // converting a double outside the range of int is undefined.
            if (d == std::trunc(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
                return int(d);
        }
    }
    return std::nullopt;
}

class Reader {
public:
    Reader(std::string_view file, const SaveSlot& slot) : file_(file), slot_(slot) {}

    // An idCount of 0 or less switches the check off. With idLow -1 and idCount 5, the ids -1 to 4
    // pass.
    bool InRange(int id) const { return slot_.idCount <= 0 || (id >= slot_.idLow && id < slot_.idCount); }

    template <class T>
    void Scalar(const json* stored, T& live) const {
        // A key missing from the file resets the field to zero, false or empty text, unlike a
        // value of the wrong kind, which leaves it alone. A stored null counts as the wrong kind.
        if (!stored) {
            live = T{};
            return;
        }
        auto value = ValueOf<T>(*stored);
        if (!value) return Reject("is not of its kind");
        if constexpr (std::is_same_v<T, int>)
            if (!InRange(*value)) return Reject("is not a known id");
        live = *value;
    }

    template <class T>
    void List(const json* stored, std::vector<T>& live) const {
        // A missing or empty list leaves the live one untouched, where a missing scalar would be
        // reset.
        if (!stored || (stored->is_array() && stored->empty())) return;
        if (!stored->is_array()) return Reject("is not a list");
        // Fitted to the scene's table: the entries the file lacks keep their scene values.
        if (live.empty()) live.resize(stored->size());
        size_t count = std::min(live.size(), stored->size());
        if (stored->size() != live.size())
            LogWarning("[{}] \"{}\" holds {} entries where {} are expected", file_, slot_.key, stored->size(),
                       live.size());
        for (size_t i = 0; i < count; ++i) {
            auto value = ValueOf<T>((*stored)[i]);
            if constexpr (std::is_same_v<T, int>)
                if (value && !InRange(*value)) value.reset();
            if (value)
                live[i] = *value;
            else
                Reject(fmt::format("entry {}", i));
        }
    }

private:
    void Reject(std::string_view why) const {
        LogWarning("[{}] \"{}\" {}; the present value is kept", file_, slot_.key, why);
    }

    std::string_view file_;
    const SaveSlot& slot_;
};

}  // namespace

std::string EncodeRecord(std::span<const SaveSlot> slots, std::string_view file) {
    std::string out = "{";
    for (const auto& slot : slots) {
        if (out.size() > 1) out += ',';
        out += json(std::string(slot.key)).dump();
        out += ':';
        Writer writer(file, slot.key);
        bool whole = slot.rule == SaveRule::WholeOnSave;
        std::visit(
            [&](auto target) {
                using T = decltype(target);
                if constexpr (std::is_same_v<T, std::monostate>)
                    out += "[]";
                else if constexpr (std::is_same_v<T, float*>)
                    writer.Add(out, whole ? std::trunc(*target) : *target);
                else if constexpr (std::is_same_v<T, int*> || std::is_same_v<T, bool*> ||
                                   std::is_same_v<T, std::string*>)
                    writer.Add(out, *target);
                else
                    writer.AddList(out, *target, whole);
            },
            slot.target);
    }
    return out + "}";
}

bool DecodeRecord(std::string_view text, std::span<const SaveSlot> slots, std::string_view file) {
    json record = json::parse(text, nullptr, false);
    // Checked before any slot is touched. The parse is told not to throw and gives a discarded
    // value instead.
    if (record.is_discarded() || !record.is_object()) {
        LogError("[{}] The file is not a JSON object and is not loaded", file);
        return false;
    }
    for (const auto& slot : slots) {
        // Skipped before the lookup, so that a missing key cannot reset such a field.
        if (slot.rule == SaveRule::WriteOnly || slot.rule == SaveRule::AlwaysEmpty) continue;
        auto found = record.find(std::string(slot.key));
        const json* stored = found == record.end() ? nullptr : &*found;
        Reader reader(file, slot);
        std::visit(
            [&](auto target) {
                using T = decltype(target);
                if constexpr (std::is_same_v<T, std::monostate>)
                    return;
                else if constexpr (std::is_same_v<T, float*> || std::is_same_v<T, int*> || std::is_same_v<T, bool*> ||
                                   std::is_same_v<T, std::string*>)
                    reader.Scalar(stored, *target);
                else
                    reader.List(stored, *target);
            },
            slot.target);
    }
    // True even when single values were rejected on the way.
    return true;
}

}  // namespace zirra::idle
