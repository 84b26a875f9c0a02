#pragma once

#include "messages/base/ProtobufMessage.h"

#include <algorithm>

namespace velmora {

/// A message that is one dictionary, stored as a list of keys and a list of values. The program works with `data`;
/// the lists are brought up to date for each write. A concrete class's table is the one line DICTIONARY_FIELDS().
template <class K, class V>
class ProtobufDictionary : public ProtobufMessage {
public:
    using Map = MessageMap<K, V>;

    void BeforeProtbufSerialize() override {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : data) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void AfterProtobufDeserialize() override {
        data.clear();
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            data.insert_or_assign(keys[i], values[i]);
        }
    }

    Map data;

protected:
    ProtobufDictionary() = default;

    void Patch(const ProtobufMessage& patchMessage) override {
        for (const auto& [key, value] : dynamic_cast<const ProtobufDictionary&>(patchMessage).data) {
            data.insert_or_assign(key, value);
        }
    }

    std::vector<K> keys;
    std::vector<V> values;
};

#define DICTIONARY_FIELDS()                                                                                            \
    PROTO(1, keys).OverwriteList();                                                                                    \
    PROTO(2, values).OverwriteList()

class IntToIntDictionaryMessage : public ProtobufDictionary<int, int> {
    RECORD(IntToIntDictionaryMessage);

    IntToIntDictionaryMessage() = default;
    explicit IntToIntDictionaryMessage(const OrderedMap<int, int>& pairs);
};

} // namespace velmora
