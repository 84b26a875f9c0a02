/*
 * Accepts a swap only between two different, adjacent slots that both allow it and hold no tile
 * kept from matching.
 */
#include "puzzle/matching/MoveValidator.h"

#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

bool MoveValidator::IsValidMove(const SlotList& slots) {
    if (slots.size() != 2 || !slots[0] || !slots[1] || slots[0] == slots[1]) {
        return false;
    }
    const Ref<Slot>& from = slots[0];
    const Ref<Slot>& to = slots[1];
    // With IsCandy an empty Normal slot may receive the tile, so isHeld must test HasTile before
    // GetTile.
    const bool canReceive = PuzzleConfig::IsCandy() ? to->Type() == SlotType::Normal : to->HasTile();
    const auto isHeld = [](const Ref<Slot>& slot) {
        return slot->HasTile() && slot->GetTile()->IsTemporarilyPreventedFromMatching();
    };
    return from->HasTile() && canReceive && Slot::AreAdjacent(from->X, from->Y, to->X, to->Y) &&
           from->CanBeSwapped(to) && to->CanBeSwapped(from) && !isHeld(from) && !isHeld(to);
}

} // namespace velmora
