#pragma once

// A dictionary kept as a list of pairs, so that it can be written as a record. Pairs with an empty key are
// dropped when it becomes a dictionary, and a later pair wins over an earlier one with the same key.

#include <map>
#include <string>
#include <vector>

namespace zirra {

template <class V>
struct TVM_SerializableDictionaryOf {
    struct KeyValue {
        std::string key;
        V value{};
    };
    std::vector<KeyValue> items;

    std::map<std::string, V> ToDictionary() const {
        std::map<std::string, V> out;
        for (const KeyValue& item : items)
            if (!item.key.empty()) out[item.key] = item.value;
        return out;
    }
    static TVM_SerializableDictionaryOf FromDictionary(const std::map<std::string, V>& dictionary) {
        TVM_SerializableDictionaryOf out;
        for (const auto& [key, value] : dictionary) out.items.push_back({key, value});
        return out;
    }
};

using TVM_SerializableDictionary = TVM_SerializableDictionaryOf<int>;
using TVM_SerializableDictionaryFloat = TVM_SerializableDictionaryOf<float>;

}  // namespace zirra
