#pragma once

#include "puzzle/board/Tile.h"

namespace velmora {

struct NeighborWall;

/// Queues the hits of one blast in the rulesets where a blast travels. Times are game times.
struct DelayedHits {
    /// Seconds until a blast reaches the ring of cells that lies so far from its centre.
    using RingDelay = float (*)(int layer);

    Ptr<Tile> source;
    SpecialTileType type = SpecialTileType::None;

    /// The larger of the distances across and down.
    static int Layer(const Ref<Slot>& centre, const Ref<Slot>& slot);

    /// Also keeps the slot empty until `refillTime`.
    void Hit(const Ref<Slot>& slot, float time, float refillTime = 0) const;
    /// Spares all else in the wall's slot. Does nothing where there is no wall.
    void HitWall(const NeighborWall& edge, float time) const;
    /// Hits a square ring by ring, with the walls on its left and bottom edges, which belong to slots outside it.
    void HitWalledSquare(const Ref<Slot>& centre, const SlotList& area, int radius, float startTime, RingDelay delay,
                         float refillTime) const;
};

} // namespace velmora
