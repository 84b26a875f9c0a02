#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Random;
class SlotMessage;

/// Builds a level's board from its message.
class BoardInitializer {
public:
    /// Places the level's own slots and tiles.
    void SetupBoard(const Ptr<PuzzleMessage>& puzzle, PuzzleBoard& board);
    /// Fills the rest, once the board has its seed.
    void FillBoard(const Ptr<PuzzleMessage>& puzzle, PuzzleBoard& board);
    /// Hides rewards under some of the level's breakable traps until it has as many as its goal asks for.
    static void SetupBreakableRewards(PuzzleMessage& puzzle, Random& random);

private:
    void SetupSlot(SlotMessage& cell, const Ref<Slot>& slot, PuzzleBoard& board, bool resumed);

    SlotList _slotsToFill;
};

} // namespace velmora
