/*
 * Fires the power-ups that lie in slots. Create picks the handler for a slot type, and a handler
 * selects cells, builds a match that bears the slot type, and spends the power-up through Trigger.
 * Line slots and bombs answer their blast from FindMatch without queuing it, while plus, rainbow
 * and rocket queue their match in Apply. Removal delays mostly build on that of the activating
 * match, so in a chain the effects follow one another. Looks and hits share these delays, so a
 * delay has to be complete before anything is shown with it.
 */
#include "puzzle/specials/SpecialSlots.h"

#include "core/extensions/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/hits/BoardAnimationPieceAnimation.h"
#include "puzzle/animations/rockets/BoardAnimationRocket.h"
#include "puzzle/animations/trails/BoardAnimationSpecialPlus.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotPropertySpecial.h"
#include "puzzle/specials/RocketTargeting.h"
#include "puzzle/specials/SpecialSteps.h"
#include "puzzle/tiles/TilePropertyColored.h"

namespace velmora {

namespace {

using enum SpecialSlotType;

/// Seconds from a slot's trigger to its hits.
constexpr float kLineDelay = 1.1f;
constexpr float kBombDelay = 0.4f;
constexpr float kPlusDelay = 0.3f;
constexpr float kRainbowDelay = 1.4000001f;

const char* TriggerEffect(SpecialSlotType type) {
    switch (type) {
    case Column: return "puzzle/particles_new/pfx_prefabs/ColumnSlotTrigger";
    case Row: return "puzzle/particles_new/pfx_prefabs/RowSlotTrigger";
    case Cross: return "puzzle/particles_new/pfx_prefabs/CrossTileTrigger";
    case Bomb: return "puzzle/particles_new/pfx_prefabs/BombTileTrigger";
    case Plus: return "puzzle/particles_new/pfx_prefabs/PlusTileTrigger";
    case Rainbow: return "puzzle/particles_new/pfx_prefabs/RainbowTileTrigger";
    // The rocket has no case of its own and gets its effect here, as does any type not listed.
    default: return "puzzle/particles_new/pfx_prefabs/RocketTileTrigger";
    }
}

Ref<SlotPropertySpecial> PowerUpOn(const Ref<Slot>& slot) {
    return slot->Property<SlotPropertySpecial>(SlotPropertyType::Special);
}

/// Shows the power-up firing and spends it, unless it has gone meanwhile.
void Trigger(const Ref<Slot>& slot, SpecialSlotType look) {
    // Looked up anew at the time of the call, because line slots and rockets get here after a
    // delay in which the slot may have changed.
    const Ref<SlotPropertySpecial> powerUp = PowerUpOn(slot);
    if (!powerUp) {
        return;
    }
    slot->PlaySpecificEffect(TriggerEffect(look));
    if (const Ref<Animator> animator = powerUp->GetComponentInChildren<Animator>()) {
        animator->SetBool("Triggered", true);
    }
    powerUp->MarkRemovable();
}

// Reads the removal delay of the match, so it must be called after the last change to that delay.
void ShowHits(const SpecialTile::Blast& blast) {
    for (const Ref<Slot>& slot : blast.slots) {
        BoardAnimationPieceAnimation::CreateAndRegister(PieceAnimationType::CrossHit, slot->WorldPosition(),
                                                        blast.match->RemovalDelay(), ColorAt(slot), false, true);
    }
}

bool IsDoubleRainbow(const Ptr<Match>& match) {
    // ActivationOf is asked first, so activatingSpecial is read only when there is one.
    return ActivationOf(match) && match->activatingSpecial->specialSwapType == SpecialSwapType::TwoTypeDestroyers;
}

float DelayOf(const Ptr<Match>& match) {
    return match ? match->RemovalDelay() : 0;
}

/// Leaves out the cells that are being removed anyway.
SlotList OthersThan(SlotList slots, const Ref<Slot>& origin, const Ptr<Match>& triggeringMatch) {
    std::erase_if(slots, [&](const Ref<Slot>& slot) {
        return slot == origin || (triggeringMatch && triggeringMatch->Slots.contains(slot));
    });
    return slots;
}

bool CarriesGoalItems(const Ref<Slot>& slot) {
    const auto colored = slot->TileProperty<TilePropertyColored>();
    // A piece with a count of 0 carries nothing, and RaiseCount leaves it as it is.
    return colored && colored->Count() > 0;
}

void RaiseCount(const Ref<Slot>& slot) {
    // Tested again here because this runs from a trail's callback, and because the plus also picks
    // pieces by colour alone, without a look at their count.
    if (CarriesGoalItems(slot)) {
        const auto colored = slot->TileProperty<TilePropertyColored>();
        // The snapshot must be taken before the new count is set, so that it holds the old one:
        // for a piece going from 3 to 4 it keeps 3.
        colored->SnapshotTileCount();
        colored->SetCount(colored->Count() + 1);
    }
}

} // namespace

// The three line types share one class and differ only in the type handed to it. A type without a
// handler gives null, which the caller has to expect.
Ptr<SpecialSlot> SpecialSlot::Create(SpecialSlotType type) {
    switch (type) {
    case Row:
    case Column:
    case Cross: return New<SpecialSlotBlaster>(type);
    case Bomb: return New<SpecialSlotBomb>();
    case Plus: return New<SpecialSlotPlus>();
    case Rainbow: return New<SpecialSlotRainbow>();
    case Rocket: return New<SpecialSlotRocket>();
    default: return nullptr;
    }
}

Ptr<Match> SpecialSlot::NewSlotMatch(const Ref<Slot>& origin, TileColor color) const {
    const Ptr<Match> match = NewBlastMatch(origin, SpecialTileType::None, color);
    // A slot's match has no special tile type, so this field is what tells a later slot in the
    // chain which kind of slot set it off.
    match->activatingSpecial->specialSlotType = _slotType;
    return match;
}

SpecialSlotType SpecialSlotBlaster::FiringType(const Slot& slot, const Ptr<SpecialTileActivation>& activator) const {
    const SpecialSlotType own = GetSlotType();
    // Only a line slot of the same type or a cross can turn the direction, because only these have
    // cleared the line that this slot would clear. A row slot at (5, 2) set off by a row slot at
    // (1, 2) fires as a column; set off from (5, 6) it stays a row. A cross keeps its own type.
    if (!activator || !activator->origin ||
        (activator->specialSlotType != own && activator->specialSlotType != Cross)) {
        return own;
    }
    if (own == Column && activator->origin->X == slot.X) {
        return Row;
    }
    return own == Row && activator->origin->Y == slot.Y ? Column : own;
}

SpecialTile::Blast SpecialSlotBlaster::FindMatch(const Ref<Slot>& slot, BoardController& controller,
                                                 const Ptr<SpecialTileActivation>& activatingSpecial) {
    const SpecialSlotType type = FiringType(*slot, activatingSpecial);
    Blast blast{NewSlotMatch(slot, ColorAt(slot)), {}};
    SpecialTileActivation& activation = *blast.match->activatingSpecial;
    // Replaces the slot's own type by the one that really fires, so the next slot in a chain
    // compares itself with the line that was cleared.
    activation.specialSlotType = type;
    blast.match->SetRemovalDelay(slot, activatingSpecial);
    // A chain of line slots triggers and clears as one.
    if (!activatingSpecial || !ContainsItem(std::array{Cross, Row, Column}, activatingSpecial->specialSlotType)) {
        // Adds to what SetRemovalDelay has just set, so the order of the two matters.
        activation.removalDelay += kLineDelay;
    }

    // A cross is neither Column nor Row, so it passes both tests and clears both lines.
    if (type != Column) {
        activation.affectedRows.insert(slot->Y);
        controller.AddRowSlotAnimationsForBlaster(slot->X, slot->Y, blast.slots, true, activation.removalDelay);
    }
    if (type != Row) {
        activation.affectedColumns.insert(slot->X);
        controller.AddColumnSlotAnimationsForBlaster(slot->X, slot->Y, blast.slots, true, activation.removalDelay);
    }
    // Only the power-up that fired is spent: one laid down to follow it may have taken the cell by then.
    const Ref<SlotPropertySpecial> firing = PowerUpOn(slot);
    // Takes the line delay off again to find the moment of the trigger: with a removal delay of
    // 1.6 the effect plays at 0.5, and the hits follow 1.1 seconds later.
    RunAfterDelay(slot, activation.removalDelay - kLineDelay, [slot, type, firing] {
        if (firing && PowerUpOn(slot) == firing) {
            Trigger(slot, type);
        }
    });
    ShowHits(blast);
    if (firing) {
        // Marking does not wait for the delayed effect: the power-up counts as spent as soon as
        // its blast has been worked out.
        firing->MarkRemovable();
    }
    return blast;
}

SpecialTile::Blast SpecialSlotBomb::FindMatch(const Ref<Slot>& slot, BoardController& controller,
                                              const Ptr<SpecialTileActivation>& activatingSpecial) {
    const Blast blast{NewSlotMatch(slot, ColorAt(slot)), controller.SlotsForBomb(slot->X, slot->Y)};
    blast.match->Slots.insert(blast.slots.begin(), blast.slots.end());
    // A bomb set off by another bomb slot, or after the level has been won, does not take over the
    // activator's delay. It keeps that of its new match, so chained bombs don't wait longer and
    // longer.
    if (activatingSpecial && activatingSpecial->specialSlotType != Bomb && !LevelGame().GameWon) {
        blast.match->SetRemovalDelay(slot, activatingSpecial);
    }
    blast.match->activatingSpecial->removalDelay += kBombDelay;
    // Plays at once, whatever delay the hits have, unlike the effect of a line slot.
    Trigger(slot, Bomb);
    ShowHits(blast);
    return blast;
}

SlotList SpecialSlotPlus::SelectSlots(const PuzzleBoard& board, const Ref<Slot>& slot) {
    // If the piece in the slot has a goal colour, all free coloured pieces of that colour are
    // chosen, whatever their count. Otherwise one colour is drawn among the free pieces that carry
    // goal items.
    if (slot->HasTile() && board.Puzzle()->IsRecipeColor(ColorAt(slot))) {
        const auto isFreePiece = [](const Ref<Slot>& cell) {
            return !cell->IsTrapped() && cell->HasTileWithProperty(TilePropertyType::Colored);
        };
        return GroupOf(GroupByColor(board, isFreePiece), ColorAt(slot));
    }
    return RandomGroup(
        GroupByColor(board, [](const Ref<Slot>& cell) { return !cell->IsTrapped() && CarriesGoalItems(cell); }));
}

void SpecialSlotPlus::Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) {
    // After a swap of two rainbows the plus does nothing, and as this comes before Trigger, the
    // power-up is not spent here.
    if (IsDoubleRainbow(triggeringMatch)) {
        return;
    }
    PlayRainbowSound();
    for (const Ref<Slot>& target : OthersThan(SelectSlots(controller.Board(), slot), slot, triggeringMatch)) {
        // The count is raised by the callback given to the trail and not here; it holds its own
        // reference to the target because it runs later.
        LevelAnimations::OfLevel().AddBlockingAnimation(
            BoardAnimationSpecialPlus::Create(slot->WorldPosition(), target, Plus, [target] { RaiseCount(target); }));
    }
    Trigger(slot, Plus);
    const Ptr<Match> match = NewSlotMatch(nullptr);
    match->activatingSpecial->removalDelay = DelayOf(triggeringMatch) + kPlusDelay;
    // The slot's own cell is the only one in the match. The targets stay out because they gain an
    // item and are not cleared. A trigger delay of 0.5 gives a removal at 0.8.
    match->Slots.insert(slot);
    controller.State().matches.push_back(match);
}

SlotList SpecialSlotRainbow::SelectSlots(const PuzzleBoard& board, const Ref<Slot>& slot) {
    const TileColor ownColor = ColorAt(slot);
    // Trapped and chained cells are left out. Wrapped tiles count only if the slot has a colour of
    // its own, so a random draw can't be won by wrapped tiles alone. The tile is read unchecked,
    // which relies on GroupByColor passing only cells that hold one.
    const ColorGroups groups = GroupByColor(board, [&](const Ref<Slot>& cell) {
        const TilePropertyType type = cell->GetTile()->Type();
        return !cell->HasProperty(SlotPropertyType::BreakableTrap) && !cell->HasProperty(SlotPropertyType::Chain) &&
               (type == TilePropertyType::Colored || type == TilePropertyType::Spider ||
                (type == TilePropertyType::Wrapped && ownColor != TileColor::None));
    });
    if (ownColor != TileColor::None) {
        return GroupOf(groups, ownColor);
    }
    ColorGroups goalGroups;
    for (const auto& group : groups) {
        if (board.Puzzle()->IsRecipeColor(group.first)) {
            goalGroups.insert(group);
        }
    }
    // Goal colours go first: with red, green and blue on the board and blue as the only goal, blue
    // is certain. If no goal colour is present, every group can be drawn.
    return RandomGroup(goalGroups.empty() ? groups : goalGroups);
}

void SpecialSlotRainbow::Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) {
    if (IsDoubleRainbow(triggeringMatch)) {
        return;
    }
    PlayRainbowSound();
    const Ptr<Match> match = NewSlotMatch(slot);
    match->activatingSpecial->removalDelay = DelayOf(triggeringMatch) + kRainbowDelay;
    const SlotList targets = OthersThan(SelectSlots(controller.Board(), slot), slot, triggeringMatch);
    for (const Ref<Slot>& target : targets) {
        LevelAnimations::OfLevel().AddBlockingAnimation(
            BoardAnimationSpecialPlus::Create(slot->WorldPosition(), target, Rainbow, {}));
        // Unlike those of the plus, these targets go into the match and are cleared with the slot.
        match->Slots.insert(target);
    }
    Trigger(slot, Rainbow);
    match->Slots.insert(slot);
    if (PuzzleConfig::IsCandy()) {
        // Comes after all targets and the slot itself are in the match, as it works from the cells
        // it finds there.
        controller.Board().AddAdjacentTilesToBlast(match);
    }
    // OthersThan has removed the trigger's cells from the targets, so none is counted twice: 7
    // targets and a trigger of 3 cells make 10. Without targets the use is counted with 0,
    // whatever the trigger cleared.
    const size_t cleared = targets.size() + (triggeringMatch ? triggeringMatch->Slots.size() : 0);
    CountRainbowUse(1, slot->GetTransform(), targets.empty() ? 0 : static_cast<int>(cleared));
    controller.State().matches.push_back(match);
}

void SpecialSlotRocket::Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) {
    auto groups = RocketTargeting::Rank(slot, Type(), controller, triggeringMatch, [&](const Ref<Slot>& cell) {
        return cell->Type() == SlotType::Normal
                   ? std::optional(RocketTargeting::PriorityForSlot(cell, slot->IsPainted()))
                   : std::nullopt;
    });
    // The first target is drawn with the level's seed. The double shot draws without it from the
    // same groups, which no longer hold the first target, so the two differ; if no cell is left,
    // nothing is added.
    SlotList targets = RocketTargeting::TakeBest(groups, 1, LevelGame().GetLevelSeed());
    if (controller.State().doubleShotRockets) {
        AddIfNotNull(targets, GetFirst(RocketTargeting::TakeBest(groups, 1)));
    }

    const Ptr<Match> match = NewSlotMatch(slot, ColorAt(slot));
    match->SetRemovalDelay(slot, ActivationOf(triggeringMatch));
    // The impact delay is added to the delay taken over above, so the cells go when the rocket
    // lands and not when it starts.
    match->activatingSpecial->removalDelay += BoardAnimationRocket::ImpactDelay();
    AddHits(*match, targets, Type());
    // Needs the targets in the match already, so it can't move above the first AddHits.
    controller.Board().AddAdjacentTilesToBlast(match);
    // The walls join now: by the time the rockets start, the match has been applied.
    for (const Ref<Slot>& target : targets) {
        HitAdjacentWall(target, *match);
    }
    // One target may carry the other's wall, and must still take its whole hit.
    AddHits(*match, targets, Type());
    // Queued now, while the rockets start later, so that their targets count as taken for whatever
    // is ranked next.
    controller.State().matches.push_back(match);

    // The start waits until the triggering match is removed. Slot and targets are captured by
    // value because this method has returned by then.
    RunAfterDelay(slot, DelayOf(triggeringMatch), [slot, targets] {
        Trigger(slot, Rocket);
        for (const Ref<Slot>& target : targets) {
            LevelAnimations::OfLevel().AddBlockingAnimation(BoardAnimationRocket::Create(slot, target));
        }
    });
}

} // namespace velmora
