#pragma once

#include "engine/core/Ref.h"
#include "messages/puzzle/BoardEnums.h"

namespace velmora {

class Transform;

/// What the player has done on the board, for the features that count it, each told in the order of its key.
struct BoardProgress {
    struct Entry {
        void (*coloredTilesCollected)(TileColor color, int count) = nullptr;
        void (*specialTileCreated)(SpecialTileType type) = nullptr;
        void (*specialSlotCreated)(SpecialSlotType type) = nullptr;
        void (*boostUsed)(bool preGame) = nullptr;
        void (*rainbowCharged)() = nullptr;
        /// A rainbow cleared that many tiles around `place`.
        void (*rainbowCleared)(const Ref<Transform>& place, int tiles) = nullptr;
    };

    static void ColoredTilesCollected(TileColor color, int count);
    static void SpecialTileCreated(SpecialTileType type);
    static void SpecialSlotCreated(SpecialSlotType type);
    static void BoostUsed(bool preGame);
    static void RainbowCharged();
    static void RainbowCleared(const Ref<Transform>& place, int tiles);
};

} // namespace velmora
