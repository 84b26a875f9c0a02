#pragma once

#include "puzzle/board/Slot.h"

#include <iterator>

namespace velmora {

/// Slots column by column, each column from the top.
using SlotGrid = Ptr<SlotList>;

/// Walks a grid forward or backward, yielding what `Filter` picks from each slot that it accepts. A slot is looked at
/// only when the walk reaches it, so a loop sees the changes that it makes.
template <class Filter>
class GridEnumerator {
public:
    using Item = decltype(Filter::Pick(std::declval<const Ref<Slot>&>()));

    class Iterator {
    public:
        using value_type = std::remove_cvref_t<Item>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const SlotList& slots, bool reversed) : _slots(&slots), _reversed(reversed) { SkipRefused(); }

        Item operator*() const { return Filter::Pick(CurrentSlot()); }
        Iterator& operator++() {
            ++_passed;
            SkipRefused();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _passed >= _slots->size(); }

    private:
        const Ref<Slot>& CurrentSlot() const { return (*_slots)[_reversed ? _slots->size() - 1 - _passed : _passed]; }
        void SkipRefused() {
            while (_passed < _slots->size() && !Filter::Accepts(CurrentSlot())) {
                ++_passed;
            }
        }

        const SlotList* _slots = nullptr;
        size_t _passed = 0;
        bool _reversed = false;
    };

    GridEnumerator(SlotGrid slots, bool reversed) : _slots(std::move(slots)), _reversed(reversed) {}

    Iterator begin() const { return Iterator(*_slots, _reversed); }
    std::default_sentinel_t end() const { return {}; }

    auto ToList() const {
        std::vector<typename Iterator::value_type> items;
        for (Item item : *this) {
            items.push_back(item);
        }
        return items;
    }

private:
    SlotGrid _slots;
    bool _reversed;
};

namespace grid_filters {

struct EverySlot {
    static bool Accepts(const Ref<Slot>&) { return true; }
    static const Ref<Slot>& Pick(const Ref<Slot>& slot) { return slot; }
};

struct SlotWithTile : EverySlot {
    static bool Accepts(const Ref<Slot>& slot) { return slot->HasTile(); }
};

struct TileOfSlot : SlotWithTile {
    static Ptr<Tile> Pick(const Ref<Slot>& slot) { return slot->GetTile(); }
};

} // namespace grid_filters

using SlotEnumerator = GridEnumerator<grid_filters::EverySlot>;
using SlotWithTileEnumerator = GridEnumerator<grid_filters::SlotWithTile>;
using TileEnumerator = GridEnumerator<grid_filters::TileOfSlot>;

} // namespace velmora
