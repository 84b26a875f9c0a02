#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>
#include <vector>

namespace velmora {

/// A map that iterates in insertion order. Its iterators are read-only: change a value with `it.value()` or `map[key]`.
/// Inserting or erasing invalidates iterators and references.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
using OrderedMap = tsl::ordered_map<K, V, Hash, Equal, std::allocator<std::pair<K, V>>, std::vector<std::pair<K, V>>>;

/// A set that iterates in insertion order.
template <class K, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
using OrderedSet = tsl::ordered_set<K, Hash, Equal, std::allocator<K>, std::vector<K>>;

} // namespace velmora
