#pragma once

#include "engine/core/Format.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

// Reads that may miss answer a default rather than fail. Emptiness, walking and reversing are left to the standard
// library.

namespace velmora {

template <class L>
concept IndexedList = requires(const L& list) { list.begin() + list.size(); } && !requires { typename L::mapped_type; };

template <class F, class L>
concept ElementPredicate = std::predicate<F&, const typename L::value_type&>;

template <IndexedList L>
bool ContainsIndex(const L& list, int64_t index) {
    return index >= 0 && index < std::ssize(list);
}

template <IndexedList L, class T = typename L::value_type>
T GetValueOrDefault(const L& list, int64_t index, std::type_identity_t<T> defaultValue = T()) {
    return ContainsIndex(list, index) ? T(list.begin()[index]) : defaultValue;
}

template <IndexedList L, class T = typename L::value_type>
T GetFirst(const L& list, std::type_identity_t<T> defaultValue = T()) {
    return GetValueOrDefault(list, 0, std::move(defaultValue));
}

template <IndexedList L, ElementPredicate<L> F, class T = typename L::value_type>
T GetFirst(const L& list, F predicate, std::type_identity_t<T> defaultValue = T()) {
    const auto found = std::find_if(list.begin(), list.end(), std::ref(predicate));
    return found != list.end() ? *found : defaultValue;
}

template <IndexedList L>
typename L::value_type GetLast(const L& list) {
    return GetValueOrDefault(list, std::ssize(list) - 1);
}

template <IndexedList L, ElementPredicate<L> F, class T = typename L::value_type>
T GetLast(const L& list, F predicate, std::type_identity_t<T> defaultValue = T()) {
    const auto found = std::find_if(list.rbegin(), list.rend(), std::ref(predicate));
    return found != list.rend() ? *found : defaultValue;
}

template <IndexedList L, class Item>
bool ContainsItem(const L& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// The index of the first element equal to `item`, or -1.
template <IndexedList L, class Item>
int IndexOf(const L& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

/// Appends a handle unless it is absent.
template <IndexedList L>
void AddIfNotNull(L& list, typename L::value_type item) {
    if (item) {
        list.push_back(std::move(item));
    }
}

/// Removes an element and returns it. Throws `std::out_of_range`.
template <IndexedList L>
typename L::value_type PopAt(L& list, int index) {
    typename L::value_type element = std::move(list.at(static_cast<size_t>(index)));
    list.erase(list.begin() + index);
    return element;
}

/// Throws `std::out_of_range`.
template <IndexedList L>
L& Swap(L& list, int indexA, int indexB) {
    std::swap(list.at(static_cast<size_t>(indexA)), list.at(static_cast<size_t>(indexB)));
    return list;
}

/// The elements as `Concat` writes them, with `glue` between.
template <IndexedList L>
std::string Join(const L& list, std::string_view glue) {
    std::string text;
    std::string_view separator;
    for (const auto& element : list) {
        text += Concat(std::exchange(separator, glue), element);
    }
    return text;
}

/// The total of the elements, or of what a function or member gives for each.
template <IndexedList L, class Selector = std::identity>
auto Sum(const L& list, Selector selector = {}) {
    std::remove_cvref_t<decltype(std::invoke(selector, *list.begin()))> total{};
    for (const auto& element : list) {
        total += std::invoke(selector, element);
    }
    return total;
}

/// Seeded levels and matches rely on the order of these draws, which `std::shuffle` does not promise.
template <IndexedList L>
void Shuffle(L& list, Random& rng) {
    for (auto n = static_cast<int>(list.size()); n > 1; --n) {
        std::iter_swap(list.begin() + rng.Next(n), list.begin() + (n - 1));
    }
}

/// The same seed gives the same order on every device; without one, every call gives another.
template <IndexedList L>
void Shuffle(L& list, std::optional<int> seed = std::nullopt) {
    Random rng = seed ? Random(static_cast<uint64_t>(*seed)) : Random();
    Shuffle(list, rng);
}

/// Shuffles in place and hands the same list back; a temporary is returned by value.
template <class L>
L Shuffled(L&& list, std::optional<int> seed = std::nullopt) {
    Shuffle(list, seed);
    return std::forward<L>(list);
}

/// An element picked by the shared generator, or an empty value for an empty list. A seed restarts the shared
/// generator, and so changes everybody's later draws.
template <IndexedList L>
typename L::value_type RandomElement(const L& list, std::optional<int> seed = std::nullopt) {
    if (list.empty()) {
        return {};
    }
    if (seed) {
        Random::Shared().Reseed(static_cast<uint64_t>(*seed));
    }
    return list.begin()[Random::Shared().Next(static_cast<int>(list.size()))];
}

} // namespace velmora
