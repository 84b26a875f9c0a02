#pragma once

#include "messages/puzzle/TileMessage.h"

namespace velmora {

class SubtractiveRandom;

/// Tiles with their weights, in the order in which a draw walks them. Tiles compare by value.
class TileTable {
public:
    struct Entry {
        Ptr<TileMessage> tile;
        float weight = 0;

        const TilePropertyMessage& Property() const { return *tile->property; }
    };

    using Filter = std::function<bool(const TilePropertyMessage&)>;

    /// Of two equal tiles, the first added stays.
    void Add(const Ptr<TileMessage>& tile, float weight);
    /// Adds the tile, or gives it a new weight in its old place.
    void Set(const Ptr<TileMessage>& tile, float weight);
    void Remove(const Ptr<TileMessage>& tile);

    const std::vector<Entry>& Entries() const { return _entries; }
    bool IsEmpty() const { return _entries.empty(); }
    float TotalWeight() const;
    /// Takes exactly one number from the generator, even when no tile is eligible and none is answered.
    Ptr<TileMessage> Draw(SubtractiveRandom& random, const Filter& isEligible) const;

private:
    std::vector<Entry>::iterator Find(const Ptr<TileMessage>& tile);

    std::vector<Entry> _entries;
};

} // namespace velmora
