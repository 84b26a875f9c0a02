#pragma once

#include "engine/core/Time.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace velmora {

/// Future events, handed out earliest first; those of one moment come in the order added. An entry has a `Timestamp`
/// in game time and a `Wrapped()` board object.
template <class Entry>
class TimestampSortedQueue {
public:
    using Wrapped = std::remove_cvref_t<decltype(std::declval<Entry>().Wrapped())>;

    void Add(Entry item) {
        const auto place = std::ranges::lower_bound(_list, item.Timestamp, std::greater(), &Entry::Timestamp);
        _list.insert(place, std::move(item));
    }

    bool IsEmpty() const { return _list.empty(); }
    bool NextIsReady() const { return !_list.empty() && Time::Now() >= _list.back().Timestamp; }
    std::optional<Entry> Peek() const { return _list.empty() ? std::nullopt : std::optional(_list.back()); }

    std::optional<Entry> PopNext() {
        std::optional<Entry> next = Peek();
        if (next) {
            _list.pop_back();
        }
        return next;
    }

    bool Contains(const Wrapped& wrappedValue) const {
        return std::ranges::any_of(_list, [&](const Entry& entry) { return entry.Wrapped() == wrappedValue; });
    }

    /// One for each entry, the latest first.
    std::vector<Wrapped> WrappedValues() const {
        std::vector<Wrapped> values;
        for (const Entry& entry : _list) {
            values.push_back(entry.Wrapped());
        }
        return values;
    }

    void RemoveWrapped(const Wrapped& wrappedValue) {
        std::erase_if(_list, [&](const Entry& entry) { return entry.Wrapped() == wrappedValue; });
    }

private:
    /// The earliest entry is the last.
    std::vector<Entry> _list;
};

} // namespace velmora
