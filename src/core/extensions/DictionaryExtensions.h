#pragma once

#include "core/maths/Wrapping.h"
#include "engine/core/Ptr.h"

#include <stdexcept>

namespace velmora {

template <typename T>
concept Dictionary = requires { typename T::mapped_type; };

/// The value under `key`, or `defaultValue`. Unlike `map[key]` it never adds an entry.
template <Dictionary Map>
typename Map::mapped_type GetValueOrDefault(const Map& map, const typename Map::key_type& key,
                                            typename Map::mapped_type defaultValue = typename Map::mapped_type()) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : defaultValue;
}

/// Adds an entry unless the value is absent. A key that is already there is an error.
template <Dictionary Map>
void AddIfNotNull(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    if (value && !map.emplace(key, std::move(value)).second) {
        throw std::invalid_argument("The key is already in the dictionary");
    }
}

/// Adds or replaces an entry. A replaced entry keeps its place in an ordered map.
template <Dictionary Map>
void Update(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

/// Copies every entry of `source` into `map`, over those with the same key.
template <Dictionary Map, Dictionary Source>
void CopyFrom(Map& map, const Source& source) {
    for (const auto& [key, value] : source) {
        map.insert_or_assign(key, value);
    }
}

/// The value under `key`, made first when the key is missing. A `Ptr` value gets a new object, not null.
template <Dictionary Map>
typename Map::mapped_type& GetValueOrCreateNew(Map& map, const typename Map::key_type& key) {
    auto& value = map[key];
    if constexpr (requires { value.operator->(); }) {
        if (!value) {
            value = New<std::remove_cvref_t<decltype(*value)>>();
        }
    }
    return value;
}

/// Adds `value` to the number under `key`, which starts at 0, and returns the sum.
template <Dictionary Map>
int IncrementOrSet(Map& map, const typename Map::key_type& key, int value = 1) {
    int& stored = map[key];
    stored = WrappingAdd(stored, value);
    return stored;
}

} // namespace velmora
