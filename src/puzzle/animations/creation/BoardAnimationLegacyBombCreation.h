#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// The flight of one piece into the special that its group makes.
// TODO(board-animations): the animation itself.
class BoardAnimationLegacyBombCreation {
public:
    static constexpr float kRefillDelay = 0.3f;

    static BoardAnimations Create(const Ref<Slot>& /*originSlot*/, const SlotList& /*sourceSlots*/, TileColor) {
        return {};
    }
    static BoardAnimations CreateCombo(const Ref<Slot>& /*originSlot*/, const SlotList& /*sourceSlots*/) { return {}; }
};

} // namespace velmora
