/*
 * Sends fireworks and rockets to the cells that RocketTargeting ranks best, and queues the matches
 * that clear them. Each Apply chooses its targets before it queues its own match, because cells in
 * queued matches can no longer be chosen. Flights of one volley are held back to land together,
 * and for the plain rocket the landing time becomes the removal delay of its match. The Garden
 * rocket works with separate matches for the cells around its start, for its targets and for the
 * walls beside them, as these are hit at different moments or found only at the launch.
 */
#include "puzzle/specials/Rockets.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/animations/generic/BoardAnimationDelayedAction.h"
#include "puzzle/animations/rockets/BoardAnimationEspressoRocket.h"
#include "puzzle/animations/rockets/BoardAnimationFirework.h"
#include "puzzle/animations/rockets/BoardAnimationRocket.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/RocketTargeting.h"
#include "puzzle/specials/SpecialSteps.h"

namespace velmora {

namespace {

using enum SpecialTileType;

/// Starts the flights so that they land together, and answers when.
template <class Flight>
float FlyTogether(const std::vector<Ref<Flight>>& flights, float Flight::* waitTime) {
    float longest = 0;
    for (const Ref<Flight>& flight : flights) {
        longest = std::max(longest, flight->AnimationTime());
    }
    // A second pass is needed because each wait depends on the longest flight, and the wait is set
    // before the flight is registered. Flights of 0.6 and 1.0 seconds wait 0.4 and 0, and the
    // answer is 1.0. Without flights it is 0.
    for (const Ref<Flight>& flight : flights) {
        (*flight).*waitTime = longest - flight->AnimationTime();
        LevelAnimations::OfLevel().AddBlockingAnimation(flight);
    }
    return longest;
}

// The wait is a blocking animation itself, so the level stays busy in the gap before the action
// runs.
void BlockThenRun(float delay, const Action<>& action) {
    LevelAnimations::OfLevel().AddBlockingAnimation(BoardAnimationDelayedAction::Create(delay, action));
}

} // namespace

void SpecialTileFirework::Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>&) {
    // No triggering match is passed on, so only the firework's own cell and those of queued
    // matches are ruled out as taken.
    auto groups = RocketTargeting::Rank(slot, Firework, controller, nullptr, [&](const Ref<Slot>& cell) {
        return RocketTargeting::IsWorthAFirework(cell) ? std::optional(controller.PriorityForFirework(cell))
                                                       : std::nullopt;
    });
    const SlotList targets = RocketTargeting::TakeBest(groups, targetsCount);
    const Ptr<Match> match = NewBlastMatch(nullptr, Firework);
    // The match has no origin, so the firework's own cell is put in by hand. It is cleared even
    // when no target was found.
    match->Slots.insert(slot);
    AddHits(*match, targets, Firework);

    std::vector<Ref<BoardAnimationFirework>> flights;
    for (const Ref<Slot>& target : targets) {
        flights.push_back(BoardAnimationFirework::Create(slot, target));
    }
    FlyTogether(flights, &BoardAnimationFirework::waitTime);
    controller.State().matches.push_back(match);
}

// The triggering match serves twice: its cells are ruled out, and the controller weighs it in the
// priority. The answer can be shorter than targetCount, or empty.
SlotList SpecialTileRocket::GetTargetSlots(const Ref<Slot>& sourceSlot, BoardController& controller, int targetCount,
                                           const Ptr<Match>& triggeringMatch) {
    auto groups = RocketTargeting::Rank(sourceSlot, Rocket, controller, triggeringMatch, [&](const Ref<Slot>& cell) {
        return RocketTargeting::IsWorthAFirework(cell)
                   ? std::optional(controller.PriorityForEspressoRocket(triggeringMatch, cell))
                   : std::nullopt;
    });
    return RocketTargeting::TakeBest(groups, targetCount);
}

void SpecialTileRocket::Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) {
    const SlotList targets = GetTargetSlots(slot, controller, targetsCount, triggeringMatch);
    const Ptr<Match> match = NewBlastMatch(slot, Rocket);
    AddHits(*match, targets, Rocket);

    std::vector<Ref<BoardAnimationEspressoRocket>> flights;
    for (const Ref<Slot>& target : targets) {
        flights.push_back(BoardAnimationEspressoRocket::Create(slot, target, CarriedSpecialTileType));
    }
    // This must be set before the next loop, because CarriedBlast times its animations by it. That
    // is why the targets are gone through a second time.
    match->activatingSpecial->removalDelay = FlyTogether(flights, &BoardAnimationEspressoRocket::WaitTime);
    for (const Ref<Slot>& target : targets) {
        // A rocket that carries nothing gets an empty area back, so this adds no cells for it.
        AddHits(*match, CarriedBlast(target, controller, *match->activatingSpecial), CarriedSpecialTileType);
    }
    controller.State().matches.push_back(match);
}

/// Shows the carried special going off at the target, and answers its cells.
SlotList SpecialTileRocket::CarriedBlast(const Ref<Slot>& target, BoardController& controller,
                                         SpecialTileActivation& activation) const {
    // The blaster calls fill this list themselves, while the bomb branch assigns it and then
    // passes it on to be shown. With any other carried type it stays empty.
    SlotList area;
    if (CarriedSpecialTileType == RowBlaster) {
        activation.affectedRows.insert(target->Y);
        controller.AddRowSlotAnimationsForBlaster(target->X, target->Y, area, true, activation.removalDelay);
    } else if (CarriedSpecialTileType == ColumnBlaster) {
        activation.affectedColumns.insert(target->X);
        controller.AddColumnSlotAnimationsForBlaster(target->X, target->Y, area, true, activation.removalDelay);
    } else if (CarriedSpecialTileType == Bomb || CarriedSpecialTileType == SquareBomb) {
        area = CarriedSpecialTileType == Bomb ? controller.SlotsForBomb(target->X, target->Y)
                                              : controller.SlotsForSquareBomb(target->X, target->Y);
        controller.AddBombAnimations(target, area, activation.removalDelay, true);
    }
    return area;
}

void SpecialTileGardenRocket::Apply(const Ref<Slot>& slot, BoardController& controller,
                                    const Ptr<Match>& triggeringMatch) {
    const Ptr<Match> launchMatch = NewBlastMatch(slot, Rocket, ColorAt(slot));
    // Has to happen before the delay is read below, since the launch and the impact are both timed
    // from it.
    launchMatch->SetRemovalDelay(slot, ActivationOf(triggeringMatch));
    const float launchDelay = launchMatch->RemovalDelay();
    const SlotList launchCells = controller.SlotsForGardenRocketLaunch(slot->X, slot->Y);

    auto groups = RocketTargeting::Rank(slot, Rocket, controller, triggeringMatch, [&](const Ref<Slot>& cell) {
        // The cells around the start are no targets even when the rocket was made by a special and
        // leaves them unharmed.
        const bool isCandidate = cell->Type() == SlotType::Normal && !ContainsItem(launchCells, cell);
        return isCandidate ? std::optional(RocketTargeting::PriorityForSlot(cell, slot->IsPainted())) : std::nullopt;
    });
    const SlotList targets =
        RocketTargeting::TakeBest(groups, targetsCount + (controller.State().doubleShotRockets ? 1 : 0));
    const Ptr<Match> targetMatch = NewBlastMatch(slot, Rocket, ColorAt(slot));
    // The targets are removed one flight after the launch: with a launch delay of 0.2 and an
    // impact delay of 0.5, at 0.7.
    targetMatch->activatingSpecial->removalDelay = launchDelay + BoardAnimationRocket::ImpactDelay();
    AddHits(*targetMatch, targets, Rocket);
    // Launch runs after this method has returned, so everything it needs is captured by value.
    BlockThenRun(triggeringMatch ? triggeringMatch->RemovalDelay() : 0,
                 [slot, targets, launchDelay] { Launch(slot, targets, launchDelay); });
    // Queued at once although the rocket starts later, which keeps the targets from being chosen
    // by another rocket in the meantime.
    controller.State().matches.push_back(targetMatch);

    // A rocket made by another special skips the blast around its start, but its launch match is
    // queued all the same.
    if (!CreatedBySpecial) {
        controller.AddBombAnimations(slot, launchCells, launchDelay, false);
        AddHits(*launchMatch, launchCells, Rocket);
    }
    controller.State().matches.push_back(launchMatch);
}

void SpecialTileGardenRocket::Launch(const Ref<Slot>& slot, const SlotList& targets, float removalDelay) {
    // Walls get a match of their own, because the one for the targets was queued before the launch
    // and may have been applied by now.
    const Ptr<Match> wallMatch = NewBlastMatch(slot, Rocket);
    wallMatch->activatingSpecial->removalDelay = removalDelay + BoardAnimationRocket::ImpactDelay();
    slot->PlaySpecificEffect("puzzle/particles_new/pfx_prefabs/RocketTileTrigger");
    for (const Ref<Slot>& target : targets) {
        LevelAnimations::OfLevel().AddBlockingAnimation(BoardAnimationRocket::Create(slot, target));
        HitAdjacentWall(target, *wallMatch);
    }
    // Targets without a wall beside them leave the match empty, and then it is not queued.
    // Otherwise it joins the level state at the impact; the action holds on to it until then.
    if (!wallMatch->Slots.empty()) {
        BlockThenRun(BoardAnimationRocket::ImpactDelay(), [wallMatch] { LevelState().matches.push_back(wallMatch); });
    }
}

} // namespace velmora
