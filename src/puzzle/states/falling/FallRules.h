#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Says where a tile may move next while the board refills. It only reads the board, and is not kept across frames.
class FallRules {
public:
    FallRules(BoardController& controller, bool enablePortal);

    /// Without `fromSlot`, the tile comes from outside the board.
    bool CanFallFromSlotToSlot(const Ref<Slot>& fromSlot, const Ref<Slot>& toSlot,
                               bool ignoreTemporaryPrevention) const;
    /// Whether the empty slot will still be filled from straight above, portals included.
    bool CanBeFilledByEntranceOrDirectFall(const Ref<Slot>& slot) const;

    /// Each is absent when the tile stays, and for a position off the board.
    Ref<Slot> NextSlotForTileInSlotWithoutDiagonal(int x, int y) const;
    Ref<Slot> NextSlotForTileInSlotThroughPortal(int x, int y) const;
    Ref<Slot> NextSlotForTileInSlotWithDiagonal(int x, int y) const;

private:
    bool CanLeaveFor(const Ref<Slot>& from, const Ref<Slot>& to, bool ignoreTemporaryPrevention) const;
    bool IsHeldBack(const Ref<Slot>& from, const Ref<Slot>& to) const;
    bool IsFreeFor(const Ref<Slot>& from, const Ref<Slot>& to) const;
    bool CanFallDiagonallyFromSlotToSlot(int x, int y, const Ref<Slot>& potentialSlot) const;
    bool IsAnotherTileHeadingFor(const Ref<Slot>& source, const Ref<Slot>& target) const;
    bool WillTileComeDown(const Slot& source) const;
    bool DoesEntranceDeliver(const Slot& entrance) const;
    bool IsFedFromBeyond(const Ref<Slot>& topSlot) const;
    Ref<Slot> OutletOf(const Slot& slot) const;
    Ref<Slot> SlotFeeding(const Slot& slot) const;

    const BoardController& _controller;
    const PuzzleBoard& _board;
    const BoardLevelState& _state;
    bool _enablePortal;
};

} // namespace velmora
