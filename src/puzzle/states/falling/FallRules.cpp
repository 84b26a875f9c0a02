/*
 * Works out the next slot for a tile during the refill: straight down, through a portal or
 * diagonally, with a separate method for each. All three rest on CanFallFromSlotToSlot, which
 * judges a single step, and they add the demand that the target is empty. The diagonal rule is the
 * most reluctant: it gives way to a straight fall, to a supply from above found by
 * CanBeFilledByEntranceOrDirectFall, and to another tile with a better claim. Nothing here moves a
 * tile, so an answer holds only for the board as it stands at the call.
 */
#include "puzzle/states/falling/FallRules.h"

#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/slots/Portals.h"
#include "puzzle/slots/SlotPropertyTray.h"
#include "puzzle/specials/ArcticRocketManager.h"
#include "puzzle/tiles/pieces/TilePropertyHugeDropIngredient.h"

namespace velmora {

namespace {

// An absent slot counts as having no wall, so neighbours off the board can be passed in unchecked.
bool HasWallTop(const Ref<Slot>& slot) {
    return slot && slot->HasProperty(SlotPropertyType::WallTop);
}

bool HasWallRight(const Ref<Slot>& slot) {
    return slot && slot->HasProperty(SlotPropertyType::WallRight);
}

bool IsVacant(const Ref<Slot>& slot) {
    return slot && slot->Type() == SlotType::Normal && !slot->HasTile();
}

bool HoldsFallingTile(const Ref<Slot>& slot) {
    return slot && slot->HasTile() && slot->GetTile()->IsFalling();
}

} // namespace

FallRules::FallRules(BoardController& controller, bool enablePortal)
    : _controller(controller), _board(controller.Board()), _state(controller.State()), _enablePortal(enablePortal) {}

bool FallRules::CanFallFromSlotToSlot(const Ref<Slot>& fromSlot, const Ref<Slot>& toSlot,
                                      bool ignoreTemporaryPrevention) const {
    if (!toSlot || toSlot->IsTrapped() || !toSlot->CanContainTile()) {
        return false;
    }
    // An occupied target is no refusal if its tile can itself fall, since it may make room.
    // Callers that need the slot empty check that themselves.
    if (toSlot->HasTile() && !toSlot->TileCanFall(ignoreTemporaryPrevention)) {
        return false;
    }
    if (fromSlot && !CanLeaveFor(fromSlot, toSlot, ignoreTemporaryPrevention)) {
        return false;
    }
    return ignoreTemporaryPrevention || !IsHeldBack(fromSlot, toSlot);
}

bool FallRules::CanLeaveFor(const Ref<Slot>& from, const Ref<Slot>& to, bool ignoreTemporaryPrevention) const {
    if (from->IsTrapped() || !from->CanContainTile() ||
        (from->HasTile() && !from->TileCanFall(ignoreTemporaryPrevention))) {
        return false;
    }
    const bool isOneRowAbove = PuzzleBoard::IsOneRowAbove(from, to);
    const bool isStraight = isOneRowAbove && from->X == to->X;
    if (isStraight && from->HasProperty(SlotPropertyType::DropTarget) && !PuzzleConfig::IsIcecream()) {
        return false;
    }
    const auto tray = to->Property<SlotPropertyTray>(SlotPropertyType::Tray);
    // A tray is entered only from directly above, so neither a diagonal step nor a portal from
    // elsewhere can fill it. An empty slot above passes, as there is no tile to refuse yet.
    if (tray && (!isStraight || (from->HasTile() && !tray->CanContainTile(from->GetTile())))) {
        return false;
    }
    // A portal pair joins slots wherever they lie, so this comes before the tests of rows and
    // walls.
    if (OutletOf(*from) == to) {
        return true;
    }
    // A diagonal step is judged here by row alone. The walls round the corner are left to
    // CanFallDiagonallyFromSlotToSlot.
    if (!isStraight) {
        return isOneRowAbove;
    }
    return !HasWallTop(to) && !from->HasProperty(SlotPropertyType::PortalInlet) &&
           !to->HasProperty(SlotPropertyType::PortalOutlet);
}

/// A tile waits for the hit that is on its way to its slot.
bool FallRules::IsHeldBack(const Ref<Slot>& from, const Ref<Slot>& to) const {
    return to->IsTileRefillDelayActive() ||
           (from && (_state.DelayedDamageSlots.Contains(from) ||
                     (PuzzleConfig::IsArctic() && ArcticRocketManager::IsRocketTarget(from))));
}

bool FallRules::IsFreeFor(const Ref<Slot>& from, const Ref<Slot>& to) const {
    return IsVacant(to) && CanFallFromSlotToSlot(from, to, false);
}

Ref<Slot> FallRules::NextSlotForTileInSlotWithoutDiagonal(int x, int y) const {
    const Ref<Slot> source = _board.SlotAt(x, y);
    Ref<Slot> below = _board.SlotBelow(x, y);
    if (!source || !below || source->HasProperty(SlotPropertyType::PortalInlet)) {
        return nullptr;
    }
    if (below->Type() != SlotType::Hole) {
        return IsFreeFor(source, below) ? below : nullptr;
    }
    // Holes are passed over in one move: with a tile in row 2 and a hole in row 3, the answer is
    // row 4 if that slot can be entered and is empty.
    while (below->Type() == SlotType::Hole) {
        const Ref<Slot> next = _board.SlotBelow(x, below->Y);
        if (!CanFallFromSlotToSlot(below, next, false)) {
            return nullptr;
        }
        below = next;
    }
    return below->HasTile() ? nullptr : below;
}

Ref<Slot> FallRules::NextSlotForTileInSlotThroughPortal(int x, int y) const {
    const Ref<Slot> inlet = _board.SlotAt(x, y);
    const Ref<Slot> outlet = inlet ? OutletOf(*inlet) : nullptr;
    return IsFreeFor(inlet, outlet) ? outlet : nullptr;
}

Ref<Slot> FallRules::NextSlotForTileInSlotWithDiagonal(int x, int y) const {
    const Ref<Slot> source = _board.SlotAt(x, y);
    if (!source || source->HasTileWithProperty(TilePropertyType::HugeDropIngredient)) {
        return nullptr;
    }
    // A straight fall that is merely delayed still counts, so the tile waits for it and does not
    // slip sideways.
    if (const Ref<Slot> below = _board.SlotBelow(x, y); IsVacant(below) && CanFallFromSlotToSlot(source, below, true)) {
        return nullptr;
    }
    // Right is tried first, so it wins when both sides are open.
    for (const int side : {1, -1}) {
        const Ref<Slot> target = _board.SlotBelow(x + side, y);
        if (IsFreeFor(source, target) && !CanBeFilledByEntranceOrDirectFall(target) &&
            CanFallDiagonallyFromSlotToSlot(x, y, target) && !IsAnotherTileHeadingFor(source, target)) {
            return target;
        }
    }
    return nullptr;
}

// Settles rival claims on one target. For a move from column 4 to column 3, a falling tile above
// the source, not on an entrance, has the claim if it can come down by way of column 3. So has a
// falling tile on an entrance in column 2. For a move to column 5 that second slot is the source
// itself, so the last rule concerns leftward moves only.
bool FallRules::IsAnotherTileHeadingFor(const Ref<Slot>& source, const Ref<Slot>& target) const {
    const Ref<Slot> beside = _board.SlotAt(target->X, source->Y);
    const Ref<Slot> above = _board.SlotAbove(source->X, source->Y);
    if (HoldsFallingTile(above) && !_state.entrances.contains(above) && CanFallFromSlotToSlot(above, beside, false) &&
        CanFallFromSlotToSlot(beside, target, false)) {
        return true;
    }
    const Ref<Slot> farLeft = _board.SlotAt(target->X - 1, source->Y);
    return farLeft != source && HoldsFallingTile(farLeft) && _state.entrances.contains(farLeft) &&
           CanFallFromSlotToSlot(farLeft, target, false);
}

/// The tile can go round the corner by way of the slot beside it or of the slot below it. Walls must close both ways.
bool FallRules::CanFallDiagonallyFromSlotToSlot(int x, int y, const Ref<Slot>& potentialSlot) const {
    const Ref<Slot> below = _board.SlotBelow(x, y);
    const bool goesRight = potentialSlot->X > x;
    // The wall between two neighbours is read from the left one: going from column 4 to 5, that of
    // column 4, and going to 3, that of column 3.
    const bool closedBeside = HasWallTop(potentialSlot) || HasWallRight(_board.SlotAt(goesRight ? x : x - 1, y));
    const bool closedBelow = HasWallTop(below) || HasWallRight(goesRight ? below : potentialSlot);
    return !closedBeside || !closedBelow;
}

bool FallRules::CanBeFilledByEntranceOrDirectFall(const Ref<Slot>& slot) const {
    if (HasWallTop(slot)) {
        return false;
    }
    // A walk with more steps than there are slots is going round a loop of empty portals.
    Ref<Slot> current = slot;
    for (int stepsLeft = _board.Width() * _board.Height(); stepsLeft > 0; --stepsLeft) {
        if (!_enablePortal && current->HasProperty(SlotPropertyType::PortalOutlet)) {
            return false;
        }
        // Climbs until something decides. With the empty slot in row 5, rows 4 and 3 empty and a
        // tile in row 2, the third step finds the tile and lets it answer.
        const Ref<Slot> source = SlotFeeding(*current);
        if (!source) {
            return IsFedFromBeyond(current);
        }
        // Temporary delays are ignored, so a supply that is merely held up still keeps diagonal
        // tiles out.
        if (!CanFallFromSlotToSlot(source, current, true)) {
            return false;
        }
        if (source->HasTile()) {
            return WillTileComeDown(*source);
        }
        if (_state.entrances.contains(source)) {
            return DoesEntranceDeliver(*source);
        }
        current = source;
    }
    return false;
}

/// A huge ingredient needs room under both of its lower quarters.
bool FallRules::WillTileComeDown(const Slot& source) const {
    const auto huge = source.TileProperty<TilePropertyHugeDropIngredient>();
    if (!huge) {
        return true;
    }
    if (!huge->IsLeftBottom() && !huge->IsRightBottom()) {
        return false;
    }
    // Only the partner's side is looked at, since the walk in the caller has tested this quarter's
    // own way out. A left quarter in column 3 looks under column 4.
    const Ref<Slot> belowPartner = _board.SlotBelow(source.X + (huge->IsLeftBottom() ? 1 : -1), source.Y);
    return belowPartner && !belowPartner->HasTile();
}

/// Under a wall, new tiles have to come in from a side.
bool FallRules::DoesEntranceDeliver(const Slot& entrance) const {
    if (!entrance.HasProperty(SlotPropertyType::WallTop)) {
        return true;
    }
    // Nothing comes in if both neighbours have a wall on top, or if walls stand to the left and
    // right of the entrance. The left one is the right wall of the left neighbour.
    return !(HasWallTop(entrance.SlotLeft) && HasWallTop(entrance.SlotRight)) &&
           !(HasWallRight(entrance.SlotLeft) && entrance.HasProperty(SlotPropertyType::WallRight));
}

bool FallRules::IsFedFromBeyond(const Ref<Slot>& topSlot) const {
    if (PuzzleConfig::IsIcecream() || topSlot->Y != 0) {
        return true;
    }
    // In the top row an entrance must lie on this slot. Lower down, a slot with nothing to feed it
    // has already counted as fed.
    const auto isHere = [&](const Ptr<PuzzlePointMessage>& point) { return point->Position() == topSlot->Position(); };
    return std::ranges::any_of(_controller.GetEntrances(), isHere) && CanFallFromSlotToSlot(nullptr, topSlot, true);
}

Ref<Slot> FallRules::OutletOf(const Slot& slot) const {
    const auto inlet = slot.Property<SlotPropertyPortalInlet>(SlotPropertyType::PortalInlet);
    return inlet ? _board.SlotAt(inlet->message->x, inlet->message->y) : nullptr;
}

Ref<Slot> FallRules::SlotFeeding(const Slot& slot) const {
    const auto outlet = slot.Property<SlotPropertyPortalOutlet>(SlotPropertyType::PortalOutlet);
    // For an outlet, the inlet takes the place of the slot above, which is how the upward walk
    // crosses portals.
    return outlet ? _board.SlotAt(outlet->message->x, outlet->message->y) : _board.SlotAbove(slot.X, slot.Y);
}

} // namespace velmora
