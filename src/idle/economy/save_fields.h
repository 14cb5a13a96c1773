#pragma once

// A save file's field table: the JSON key of each saved value, in file order, and where its live value lives.
// A table is written once per area over the live component's type and bound to one live object when it is used,
// so that the one reader and writer in save_record.cpp serves all eleven areas.

#include <cstddef>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zirra::idle {

// What a key's value may do beyond a plain copy.
enum class SaveRule {
    Plain,
    WriteOnly,    // written, never read back: the owner recomputes it
    WholeOnSave,  // each number written truncated toward zero
    AlwaysEmpty,  // an empty list kept in the file for its readers; no live value
};

// A live value bound for one read or write. `idCount` > 0 marks an id: a stored id outside [idLow, idCount)
// leaves the live value as it was.
struct SaveSlot {
    using Target = std::variant<std::monostate, float*, int*, bool*, std::string*, std::vector<float>*,
                                std::vector<int>*, std::vector<bool>*>;
    std::string_view key;
    Target target;
    SaveRule rule = SaveRule::Plain;
    int idLow = 0;
    int idCount = 0;
};

template <class Live>
struct SaveField {
    std::string_view key;
    std::function<SaveSlot::Target(Live&)> target;
    SaveRule rule = SaveRule::Plain;
    int idLow = 0;
    std::function<int(const Live&)> idCount;  // empty for values that are not ids
};

template <class Live>
using SaveTable = std::vector<SaveField<Live>>;

template <class Live, class T>
SaveField<Live> Field(std::string_view key, T Live::*member, SaveRule rule = SaveRule::Plain) {
    return {key, [member](Live& live) -> SaveSlot::Target { return &(live.*member); }, rule, 0, {}};
}

// A field whose live value sits at `index` of a fixed array, for families of numbered scalars.
template <class Live, class Array>
SaveField<Live> Element(std::string_view key, Array Live::*member, size_t index) {
    return {key,
            [member, index](Live& live) -> SaveSlot::Target { return &(live.*member)[index]; },
            SaveRule::Plain,
            0,
            {}};
}

// An id (or a list of ids) that must index a table of `count(live)` entries; `low` -1 admits "none".
template <class Live, class T, class Count>
SaveField<Live> Id(std::string_view key, T Live::*member, Count count, int low = 0) {
    return {key, [member](Live& live) -> SaveSlot::Target { return &(live.*member); }, SaveRule::Plain, low,
            [count](const Live& live) { return int(count(live)); }};
}

template <class Live>
SaveField<Live> EmptyList(std::string_view key) {
    return {key, [](Live&) -> SaveSlot::Target { return std::monostate{}; }, SaveRule::AlwaysEmpty, 0, {}};
}

template <class Live>
std::vector<SaveSlot> Bind(const SaveTable<Live>& table, Live& live) {
    std::vector<SaveSlot> slots;
    slots.reserve(table.size());
    for (const auto& field : table) {
        // A table of no entries gives no bound: its ids cannot be checked.
        int count = field.idCount ? field.idCount(live) : 0;
        slots.push_back({field.key, field.target(live), field.rule, field.idLow, count});
    }
    return slots;
}

// The compact JSON object of the slots' live values, keys in slot order. A number that is not finite is written
// as 0 (NaN) or as the signed 1e15 cap, and a warning names its key and `file`.
std::string EncodeRecord(std::span<const SaveSlot> slots, std::string_view file);

// Copies a record's values into the slots. A missing key sets a scalar to its fresh value (0, false, no text);
// a stored list replaces the live entries it covers and leaves the rest (an empty one changes nothing, and a live
// list with no entries takes it whole); a value of the wrong kind, an id out of range and a number beyond single
// precision leave the live value. False, with nothing changed and an error logged, when `text` is not a JSON object.
bool DecodeRecord(std::string_view text, std::span<const SaveSlot> slots, std::string_view file);

}  // namespace zirra::idle
