/*
 * Carries out the blasts of the plain, square and multi-size bombs. Each starts a match that holds
 * the removal delay, works out the cells in reach and starts the animation with that same delay.
 * The hits then go one of two ways: as timed entries through DelayedHits where the plain bomb's
 * blast travels ring by ring, or as a match that is queued here or handed back to the caller.
 * Several Arctic bombs going off together are first merged in a JointBlast, so that overlapping
 * squares do not hit a cell more than once per blast.
 */
#include "puzzle/specials/Bombs.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/animations/arctic/BoardAnimationArcticBomb.h"
#include "puzzle/animations/bombs/BoardAnimationAvalancheBomb.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotPropertyWall.h"
#include "puzzle/specials/DelayedHits.h"
#include "puzzle/specials/SpecialSteps.h"

namespace velmora {

namespace {

using enum SpecialTileType;

constexpr float kSecondBlastDelay = 2;
constexpr float kMultiSizeRemovalDelay = 0.1f;

SlotList BombArea(const BoardController& controller, const Slot& slot) {
    switch (PuzzleConfig::GetRuleset()) {
    case Ruleset::Garden: return controller.SlotsForGardenBomb(slot.X, slot.Y);
    case Ruleset::Arctic: return controller.SlotsForArcticBomb(slot.X, slot.Y);
    case Ruleset::Avalanche: return controller.SlotsForSquareBomb(slot.X, slot.Y);
    default: return controller.SlotsForBomb(slot.X, slot.Y);
    }
}

// A match that AddHits leaves without slots is dropped, so the level state does not receive an
// empty one.
void QueueIfAnyHit(const Ptr<Match>& match, const SlotList& area, SpecialTileType type, BoardController& controller) {
    AddHits(*match, area, type);
    if (!match->Slots.empty()) {
        controller.State().matches.push_back(match);
    }
}

/// The earliest moment at which any of several bombs reaches each cell, and each wall around them.
class JointBlast {
public:
    void AddBomb(const Ref<Slot>& bomb) {
        for (const Ref<Slot>& slot : LevelBoardController().SlotsForArcticBomb(bomb->X, bomb->Y)) {
            const float time = Time::Now() + BoardAnimationArcticBomb::ImpactDelay(DelayedHits::Layer(bomb, slot));
            // Squares of different bombs may overlap, so a cell can come up several times with
            // different times. It keeps one entry.
            KeepEarliest(_cells, slot, time);
            slot->SetTileRefillDelay(Time::Now() + BoardAnimationArcticBomb::kRefillDelay);
            // Only cells on the left edge look for a wall further left, and only those on the
            // bottom edge look below. The entry is filed under the neighbour, since that slot owns
            // the wall as its right or top side.
            if (slot->X == bomb->X - BoardAnimationArcticBomb::kRadius) {
                KeepEarliest(_rightWalls, SlotPropertyWall::LeftNeighborWithWall(slot).slot, time);
            }
            if (slot->Y == bomb->Y + BoardAnimationArcticBomb::kRadius) {
                KeepEarliest(_topWalls, SlotPropertyWall::BelowNeighborWithWall(slot).slot, time);
            }
        }
    }

    // Leaves the collected times untouched, so one blast can be queued again with another delay
    // and another source for the cells. Call it only after the last AddBomb, since a later bomb
    // may reach a cell sooner.
    void Queue(const Ptr<Tile>& cellSource, const Ptr<Tile>& wallSource, float delay) const {
        for (const auto& [slot, time] : _cells) {
            DelayedHits{cellSource, Bomb}.Hit(slot, time + delay);
        }
        QueueWalls(_rightWalls, SlotPropertyType::WallRight, wallSource, delay);
        QueueWalls(_topWalls, SlotPropertyType::WallTop, wallSource, delay);
    }

private:
    using Times = OrderedMap<Ref<Slot>, float>;

    static void KeepEarliest(Times& times, const Ref<Slot>& slot, float time) {
        if (slot) {
            // The right side is evaluated before times[slot] can insert an entry, so contains
            // still tells whether the slot is new. With 10.3 stored and 10.1 coming in, 10.1
            // stays.
            times[slot] = times.contains(slot) ? std::min(times.at(slot), time) : time;
        }
    }

    void QueueWalls(const Times& walls, SlotPropertyType side, const Ptr<Tile>& source, float delay) const {
        for (const auto& [slot, time] : walls) {
            // A slot inside another bomb's square already has a hit of its own queued, and an
            // entry for its wall would strike it a second time in the same blast.
            if (!_cells.contains(slot)) {
                DelayedHits{source, Bomb}.HitWall({slot, slot->Property<SlotPropertyWall>(side)}, time + delay);
            }
        }
    }

    Times _cells;
    Times _rightWalls;
    Times _topWalls;
};

} // namespace

// The removal delay has to be set before the animation and the start time are worked out, as both
// read it. In Arctic and Avalanche the match serves only for that delay and is not queued, because
// the hits go out one by one.
void SpecialTileBomb::Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) {
    const Ptr<Match> match = NewBlastMatch(slot, Bomb, ColorAt(slot));
    match->SetRemovalDelay(slot, ActivationOf(triggeringMatch));
    const SlotList area = BombArea(controller, *slot);
    controller.AddBombAnimations(slot, area, match->RemovalDelay(), true);

    const DelayedHits hits{slot->GetTile(), Bomb};
    const float start = Time::Now() + match->RemovalDelay();
    if (PuzzleConfig::IsArctic()) {
        using Picture = BoardAnimationArcticBomb;
        // Arctic also strikes the walls on the left and bottom edges of the square. The Avalanche
        // branch below hits cells only.
        hits.HitWalledSquare(slot, area, Picture::kRadius, start, Picture::ImpactDelay, start + Picture::kRefillDelay);
    } else if (PuzzleConfig::IsAvalanche()) {
        using Picture = BoardAnimationAvalancheBomb;
        for (const Ref<Slot>& target : area) {
            hits.Hit(target, start + Picture::ImpactDelay(DelayedHits::Layer(slot, target)),
                     start + Picture::kRefillDelay);
        }
    } else {
        QueueIfAnyHit(match, area, Bomb, controller);
    }
}

void SpecialTileBomb::ApplyNonOverlappingArcticBlast(const SlotList& slots, bool doubleBlast,
                                                     const Ptr<Tile>& triggeringTile,
                                                     const Ptr<Tile>& doubleBlastTriggeringTile) {
    JointBlast blast;
    for (const Ref<Slot>& slot : slots) {
        if (SpecialTypeAt(slot) == Bomb) {
            SpecialAt(slot)->shouldNotApply = true;
            LevelAnimations::OfLevel().AddNonblockingAnimations(BoardAnimationArcticBomb::Create(slot, 0));
            if (doubleBlast) {
                LevelAnimations::OfLevel().AddNonblockingAnimations(
                    BoardAnimationArcticBomb::Create(slot, kSecondBlastDelay));
            }
            blast.AddBomb(slot);
        } else if (const Ptr<Tile> tile = slot->GetTile()) {
            // A slot without a Bomb adds no cells to the blast. Its tile only has its holds on
            // falling and matching reset.
            tile->ResetPreventFall();
            tile->ResetPreventMatch();
        }
    }
    blast.Queue(triggeringTile, triggeringTile, 0);
    if (doubleBlast) {
        // Same cells and walls, two seconds later. The cells are now credited to the second tile,
        // while the walls stay with the first.
        blast.Queue(doubleBlastTriggeringTile, triggeringTile, kSecondBlastDelay);
    }
}

SpecialTile::Blast SpecialTileSquareBomb::FindMatch(const Ref<Slot>& slot, BoardController& controller,
                                                    const Ptr<SpecialTileActivation>& activatingSpecial) {
    const Ptr<Match> match = NewBlastMatch(slot, SquareBomb, ColorAt(slot));
    match->SetRemovalDelay(slot, activatingSpecial);
    const SlotList area = superBomb ? controller.SlotsForSuperSquareBomb(slot->X, slot->Y)
                                    : controller.SlotsForSquareBomb(slot->X, slot->Y);
    controller.AddBombAnimations(slot, area, match->RemovalDelay(), true);
    if (stage == 0 && PuzzleConfig::IsCollapseAlpha()) {
        // A super bomb set off by another special charges 2 + 1 + 1 = 4, and a plain one with no
        // activator 2. Later stages add nothing.
        ChargeRainbow(slot, 2 + (superBomb ? 1 : 0) + (activatingSpecial ? 1 : 0));
    }
    return {match, area};
}

bool SpecialTileMultiSizeBomb::AffectedBySpecialTile(SpecialTileType other) const {
    return ContainsItem(std::array{RowBlaster, ColumnBlaster, CrossBlaster, Bomb, SquareBomb, LargeBomb, TileRemover},
                        other);
}

// Hits go out as a match in every ruleset, without the ring timing that the plain bomb uses in
// Arctic and Avalanche. Garden returns before any rainbow charge is counted.
void SpecialTileMultiSizeBomb::Apply(const Ref<Slot>& slot, BoardController& controller,
                                     const Ptr<Match>& triggeringMatch) {
    const Ptr<SpecialTileActivation> activator = ActivationOf(triggeringMatch);
    const Ptr<Match> match = NewBlastMatch(slot, _type);
    match->activatingSpecial->removalDelay = kMultiSizeRemovalDelay;
    match->SetRemovalDelay(slot, activator);
    const SlotList area = controller.SlotsForMultiSizeBomb(slot->X, slot->Y, _type);
    controller.AddBombAnimations(slot, area, match->RemovalDelay(), true);
    QueueIfAnyHit(match, area, _type, controller);
    if (PuzzleConfig::IsGarden()) {
        return;
    }
    // The move's totals take the amount for the bomb's size only. The extra 1 for an activator
    // goes to ChargeRainbow alone: a LargeBomb set off by another special adds 3 here and passes 3
    // and 1 there.
    controller.State().rainbowChargeAmountInMove += ChargeAmount();
    ++controller.State().rainbowChargesInMove;
    ChargeRainbow(slot, ChargeAmount(), activator ? 1 : 0, match->RemovalDelay());
}

int SpecialTileMultiSizeBomb::ChargeAmount() const {
    switch (_type) {
    case SquareBomb: return 1;
    case LargeBomb: return 3;
    default: return 2;
    }
}

} // namespace velmora
