#pragma once

#include <vector>

namespace velmora {

/// A small map kept as two lists of the same length, so that it is stored like any list. Entries keep the order in
/// which their keys were first set, and none is ever removed; lookups walk the keys.
template <class Key, class Value>
class SerializableMap {
public:
    int Count() const { return static_cast<int>(_keys.size()); }
    std::vector<Key> Keys() const { return _keys; }
    std::vector<Value> Values() const { return _values; }

    /// Leaves `value` as the default when the key is absent.
    bool TryGetValue(const Key& key, Value& value) const {
        for (size_t i = 0; i < _keys.size(); ++i) {
            if (_keys[i] == key) {
                value = _values[i];
                return true;
            }
        }
        value = Value{};
        return false;
    }

    /// The default value for a key that was never set.
    Value Get(const Key& key) const {
        Value value{};
        TryGetValue(key, value);
        return value;
    }

    void Set(const Key& key, Value value) {
        for (size_t i = 0; i < _keys.size(); ++i) {
            if (_keys[i] == key) {
                _values[i] = std::move(value);
                return;
            }
        }
        _keys.push_back(key);
        _values.push_back(std::move(value));
    }

private:
    std::vector<Key> _keys;
    std::vector<Value> _values;
};

} // namespace velmora
