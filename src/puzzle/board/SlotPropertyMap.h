#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// The properties of one slot, at most one of each kind. They stay in the order added, except that a new one takes
/// the place that was freed last. Rule queries and saves follow this order.
class SlotPropertyMap {
public:
    struct Entry {
        SlotPropertyType type;
        Ref<SlotProperty> property;
    };

    bool Contains(SlotPropertyType type) const { return (_kinds & Bit(type)) != 0; }
    bool IsEmpty() const { return _entries.empty(); }
    Ref<SlotProperty> Find(SlotPropertyType type) const;
    void Set(SlotPropertyType type, const Ref<SlotProperty>& property);
    void Remove(SlotPropertyType type);
    void Clear();

    /// Walk a copy of the map if the walk may add or remove a property.
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    static uint32_t Bit(SlotPropertyType type) { return 1u << (static_cast<uint32_t>(type) % 32); }

    std::vector<Entry> _entries;
    /// The place of each entry, ascending.
    std::vector<int> _places;
    std::vector<int> _freePlaces;
    uint32_t _kinds = 0;
};

} // namespace velmora
