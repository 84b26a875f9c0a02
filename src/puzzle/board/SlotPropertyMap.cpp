/*
 * Stores properties by kind in two parallel lists, sorted by place number, so iteration follows
 * places rather than the order of adding. Set and Remove must change both lists and the _kinds
 * bits together.
 */
#include "puzzle/board/SlotPropertyMap.h"

namespace velmora {

Ref<SlotProperty> SlotPropertyMap::Find(SlotPropertyType type) const {
    const auto entry = std::ranges::find(_entries, type, &Entry::type);
    return entry == _entries.end() ? nullptr : entry->property;
}

void SlotPropertyMap::Set(SlotPropertyType type, const Ref<SlotProperty>& property) {
    if (const auto entry = std::ranges::find(_entries, type, &Entry::type); entry != _entries.end()) {
        // A replacement keeps its place, so the iteration order doesn't change.
        entry->property = property;
        return;
    }
    auto place = static_cast<int>(_entries.size());
    // The place freed last is reused first. With A, B, C at 0, 1, 2, removing A and then B lets D
    // take 1, and iteration gives D, C.
    if (!_freePlaces.empty()) {
        place = _freePlaces.back();
        _freePlaces.pop_back();
    }
    const auto index = std::ranges::lower_bound(_places, place) - _places.begin();
    _places.insert(_places.begin() + index, place);
    _entries.insert(_entries.begin() + index, {type, property});
    _kinds |= Bit(type);
}

void SlotPropertyMap::Remove(SlotPropertyType type) {
    const auto entry = std::ranges::find(_entries, type, &Entry::type);
    if (entry == _entries.end()) {
        return;
    }
    const auto place = _places.begin() + (entry - _entries.begin());
    // The number must be saved before the erase below invalidates the iterator.
    _freePlaces.push_back(*place);
    _places.erase(place);
    _entries.erase(entry);
    _kinds &= ~Bit(type);
}

void SlotPropertyMap::Clear() {
    *this = {};
}

} // namespace velmora
