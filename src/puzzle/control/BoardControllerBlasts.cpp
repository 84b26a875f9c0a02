/*
 * Works out which slots each bomb, blaster and cannon reaches from a cell, and starts the matching
 * animations. Bomb areas come from one scan of a square trimmed by step count. Row and column
 * blasters cut a whole board line down to the part around the origin, and the cannon walks outward
 * slot by slot. The blaster animation methods compute their area first, take the beams' end points
 * from its world positions, and then append the area to the caller's list. Nothing here changes a
 * slot or a tile; the results are lists for the caller to act on.
 */
#include "puzzle/control/BoardController.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/animations/arctic/BoardAnimationArcticBomb.h"
#include "puzzle/animations/blasters/BoardAnimationBlaster.h"
#include "puzzle/animations/bombs/BoardAnimationAvalancheBomb.h"
#include "puzzle/animations/bombs/BoardAnimationGardenBomb.h"
#include "puzzle/animations/obstacles/BoardAnimationCannon.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

namespace {

/// A square of cells around a centre, less those that are too many steps from it.
struct BlastShape {
    // Cells reach from -radius to +radius on both axes; a step is one cell along a row or a
    // column, so a diagonal neighbour is two steps away.
    int radius;
    int maxSteps;

    // The corner of a square is exactly 2 * radius steps from the centre, so this limit trims
    // nothing.
    static constexpr BlastShape Square(int radius) { return {radius, 2 * radius}; }
    static constexpr BlastShape Diamond(int radius) { return {radius, radius}; }
};

// A 5 by 5 square whose corners, four steps out, fall away: 25 - 4 = 21 cells.
constexpr BlastShape kRoundedBomb{2, 3};
// A 7 by 7 square that loses three cells at each corner, such as (3, 2), (2, 3) and (3, 3), which
// are five or six steps out: 49 - 12 = 37 cells.
constexpr BlastShape kRoundedLargeBomb{3, 4};

// The centre gets no special treatment: it is listed like the others, and only if it is a Normal
// slot. Near the edge of the board the list is simply shorter, because cells without a slot are
// skipped.
SlotList NormalSlotsIn(const PuzzleBoard& board, int x, int y, BlastShape shape) {
    SlotList slots;
    for (int dx = -shape.radius; dx <= shape.radius; ++dx) {
        for (int dy = -shape.radius; dy <= shape.radius; ++dy) {
            const Ref<Slot> slot = board.SlotAt(x + dx, y + dy);
            if (slot && slot->Type() == SlotType::Normal && std::abs(dx) + std::abs(dy) <= shape.maxSteps) {
                slots.push_back(slot);
            }
        }
    }
    return slots;
}

// What stops a beam depends on the ruleset. Icecream looks only at the wall property passed in,
// Mocha only at a plastic tile that is not on a breakable trap, and under other rulesets nothing
// stops it.
bool StopsBlaster(const Slot& slot, SlotPropertyType wall) {
    if (PuzzleConfig::IsIcecream()) {
        return slot.HasProperty(wall);
    }
    return PuzzleConfig::IsMocha() && slot.HasTileWithProperty(TilePropertyType::Plastic) &&
           !slot.HasProperty(SlotPropertyType::BreakableTrap);
}

/// The stretch of the line between the nearest stops on either side of the origin, the stops included.
template <class Predicate>
SlotList BetweenStops(const SlotList& line, SlotPropertyType wall, Predicate stopsBeforeOrigin) {
    // The line must run from low to high coordinates. With the origin at 4 and stops at 1 and 6 in
    // a line from 0 to 8, slot 0 is dropped on reaching 1, and the loop ends after adding 6, which
    // leaves 1 to 6.
    SlotList reached;
    for (const Ref<Slot>& slot : line) {
        const bool stops = StopsBlaster(*slot, wall);
        if (stops && stopsBeforeOrigin(*slot)) {
            // Clearing comes before the push, so the stop itself becomes the first slot of the new
            // stretch. A later stop before the origin clears again, so the nearest one wins.
            reached.clear();
        }
        reached.push_back(slot);
        if (stops && !stopsBeforeOrigin(*slot)) {
            break;
        }
    }
    return reached;
}

// Grid y grows downwards, so Up lowers it.
IntVector2 StepTowards(CannonDirection direction) {
    switch (direction) {
    case CannonDirection::Up: return {0, -1};
    case CannonDirection::Down: return {0, 1};
    case CannonDirection::Left: return {-1, 0};
    case CannonDirection::Right: return {1, 0};
    default: throw std::out_of_range(Concat("direction: ", direction));
    }
}

void Play(const BoardAnimations& animations, bool blocking) {
    if (blocking) {
        LevelAnimations::OfLevel().AddBlockingAnimations(animations);
    } else {
        LevelAnimations::OfLevel().AddNonblockingAnimations(animations);
    }
}

// Without an origin slot nothing is played and `allSlots` stays as it was. Otherwise the area is
// appended even if no beam is played, and without a check for duplicates: a slot shared by two
// crossing blasters is listed twice.
void AddBeams(const Ref<Slot>& origin, const SlotList& area, BlasterAnimationType type, SlotList& allSlots,
              bool addToBoardAnimations, float delay) {
    if (!origin) {
        return;
    }
    const bool isDiagonal = type == BlasterAnimationType::Diagonals;
    const auto endPoints = isDiagonal ? BoardController::GetMinMaxDiagonalPositions(origin, area)
                                      : BoardController::GetMinMaxSlotPositions(origin, area);
    const BoardAnimations beams = BoardAnimationBlaster::Create(origin, endPoints, type, delay);
    if (addToBoardAnimations) {
        // Diagonal beams block under every ruleset, while row and column beams do not block under
        // Arctic.
        Play(beams, isDiagonal || !PuzzleConfig::IsArctic());
    }
    allSlots.insert(allSlots.end(), area.begin(), area.end());
}

/// For each direction, the position that lies furthest out along every axis that the direction names.
std::array<Vec3, 4> FurthestPositions(const Ref<Slot>& start, const SlotList& slots,
                                      const std::array<Vec2, 4>& directions) {
    std::array<Vec3, 4> furthest;
    // Starting from the origin means that an empty list gives four copies of its position, and
    // that a direction in which nothing lies further out ends at the origin.
    furthest.fill(start->WorldPosition());
    for (const Ref<Slot>& slot : slots) {
        const Vec3 position = slot->WorldPosition();
        for (size_t i = 0; i < directions.size(); ++i) {
            // Multiplying by the direction makes progress positive whichever way it points: going
            // from x = 0 to x = -2 along (-1, 0) gains 2. An axis whose direction is 0 is ignored,
            // and a diagonal needs a gain on both axes. Ties keep the earlier position.
            const Vec2 gain = Vec2(position - furthest[i]) * directions[i];
            if ((directions[i].x == 0 || gain.x > 0) && (directions[i].y == 0 || gain.y > 0)) {
                furthest[i] = position;
            }
        }
    }
    return furthest;
}

} // namespace

// At most 9 cells, the centre included.
SlotList BoardController::SlotsForSquareBomb(int x, int y) const {
    return NormalSlotsIn(Board(), x, y, BlastShape::Square(1));
}

// At most 25 cells. The Arctic bomb and the pair of square bombs take their areas from here, so a
// change of radius affects them too.
SlotList BoardController::SlotsForSuperSquareBomb(int x, int y) const {
    return NormalSlotsIn(Board(), x, y, BlastShape::Square(2));
}

SlotSet BoardController::SlotsForTwoSquareBombs(int x, int y) const {
    const SlotList slots = SlotsForSuperSquareBomb(x, y);
    return {slots.begin(), slots.end()};
}

SlotList BoardController::SlotsForArcticBomb(int x, int y) const {
    return SlotsForSuperSquareBomb(x, y);
}

// At most 13 cells: rows of 1, 3, 5, 3 and 1. The garden bomb shares this area.
SlotList BoardController::SlotsForBomb(int x, int y) const {
    return NormalSlotsIn(Board(), x, y, BlastShape::Diamond(2));
}

SlotList BoardController::SlotsForGardenBomb(int x, int y) const {
    return SlotsForBomb(x, y);
}

// A diamond of at most 25 cells, as many as the 5 by 5 square but reaching three cells out along
// the axes.
SlotList BoardController::SlotsForTwoBombs(int x, int y) const {
    return NormalSlotsIn(Board(), x, y, BlastShape::Diamond(3));
}

// At most 49 cells, in a 7 by 7 square.
SlotList BoardController::SlotsForTwoBombsAvalanche(int x, int y) const {
    return NormalSlotsIn(Board(), x, y, BlastShape::Square(3));
}

// At most 81 cells, in a 9 by 9 square.
SlotList BoardController::SlotsForTwoBombsArctic(int x, int y) const {
    return NormalSlotsIn(Board(), x, y, BlastShape::Square(4));
}

SlotList BoardController::SlotsForGardenRocketLaunch(int x, int y) const {
    SlotList slots = NormalSlotsIn(Board(), x, y, BlastShape::Diamond(1));
    // Leaves at most the four direct neighbours. If the cell has no slot there is nothing to
    // erase, as the list never holds null.
    std::erase(slots, Board().SlotAt(x, y));
    return slots;
}

SlotList BoardController::SlotsForMultiSizeBomb(int x, int y, SpecialTileType bombType) const {
    // Garden treats every type as Bomb, so the default case cannot be reached there.
    switch (PuzzleConfig::IsGarden() ? SpecialTileType::Bomb : bombType) {
    case SpecialTileType::SquareBomb: return SlotsForSquareBomb(x, y);
    case SpecialTileType::Bomb: return NormalSlotsIn(Board(), x, y, kRoundedBomb);
    case SpecialTileType::LargeBomb: return NormalSlotsIn(Board(), x, y, kRoundedLargeBomb);
    default: throw std::out_of_range(Concat("bombType: ", bombType));
    }
}

// Takes the four diagonal neighbours that exist, whatever their type; walls play no part.
SlotList BoardController::SlotsForSmallDiagonalBlaster(int x, int y) const {
    SlotList slots;
    for (int dx : {-1, 1}) {
        for (int dy : {-1, 1}) {
            AddIfNotNull(slots, Board().SlotAt(x + dx, y + dy));
        }
    }
    return slots;
}

SlotList BoardController::SlotsForDiagonalBlaster(int x, int y) const {
    return Board().SlotsInDiagonals(x, y);
}

SlotList BoardController::SlotsForRowBlaster(int x, int y) const {
    // A WallRight on the origin lies after it, so the origin is not counted as before itself
    // (`<`), and the row ends there.
    return BetweenStops(Board().SlotsInRow(y, true), SlotPropertyType::WallRight,
                        [x](const Slot& slot) { return slot.X < x; });
}

SlotList BoardController::SlotsForColumnBlaster(int x, int y) const {
    // A WallTop on the origin lies before it, so here the origin does count (`<=`), and the column
    // starts there.
    return BetweenStops(Board().SlotsInColumn(x, true), SlotPropertyType::WallTop,
                        [y](const Slot& slot) { return slot.Y <= y; });
}

SlotList BoardController::SlotsForCannon(int x, int y, CannonDirection direction, bool blockedByWalls) const {
    // Taken before the origin is looked up, so a bad direction throws even where the cell has no
    // slot.
    const IntVector2 step = StepTowards(direction);
    SlotList line;
    // Each pass that does not break has just pushed a slot, so `line.back()` is valid when the
    // loop moves on. Without an origin slot the loop never runs and the list is empty.
    for (Ref<Slot> from = Board().SlotAt(x, y); from; from = line.back()) {
        // A cell without a slot ends the line, even if there are slots beyond it.
        const Ref<Slot> next = Board().SlotAt(from->Position() + step);
        if (!next || (blockedByWalls && Slot::HasWallBetweenAdjacentSlots(from, next))) {
            break;
        }
        line.push_back(next);
    }
    return line;
}

void BoardController::AddRowSlotAnimationsForBlaster(int x, int y, SlotList& allSlots, bool addToBoardAnimations,
                                                     float delay) {
    AddBeams(Board().SlotAt(x, y), SlotsForRowBlaster(x, y), BlasterAnimationType::Row, allSlots, addToBoardAnimations,
             delay);
}

void BoardController::AddColumnSlotAnimationsForBlaster(int x, int y, SlotList& allSlots, bool addToBoardAnimations,
                                                        float delay) {
    AddBeams(Board().SlotAt(x, y), SlotsForColumnBlaster(x, y), BlasterAnimationType::Column, allSlots,
             addToBoardAnimations, delay);
}

void BoardController::AddDiagonalSlotAnimationsForBlaster(int x, int y, SlotList& allSlots, bool addToBoardAnimations,
                                                          float delay) {
    AddBeams(Board().SlotAt(x, y), SlotsForDiagonalBlaster(x, y), BlasterAnimationType::Diagonals, allSlots,
             addToBoardAnimations, delay);
}

void BoardController::AddSmallDiagonalSlotAnimationsForBlaster(int x, int y, SlotList& allSlots,
                                                               bool addToBoardAnimations, float delay) {
    AddBeams(Board().SlotAt(x, y), SlotsForSmallDiagonalBlaster(x, y), BlasterAnimationType::Diagonals, allSlots,
             addToBoardAnimations, delay);
}

void BoardController::AddBombAnimations(const Ref<Slot>& slot, const SlotList& allSlots, float delay,
                                        bool screenShake) {
    if (!slot) {
        return;
    }
    // Garden and the default case block the board, Arctic and Avalanche do not. `screenShake`
    // matters only to Garden, `allSlots` only to the default case, and `delay` to just these two.
    switch (PuzzleConfig::GetRuleset()) {
    case Ruleset::Garden: Play(BoardAnimationGardenBomb::Create(slot, delay, screenShake), true); break;
    case Ruleset::Arctic: Play(BoardAnimationArcticBomb::Create(slot, 0), false); break;
    case Ruleset::Avalanche: Play(BoardAnimationAvalancheBomb::Create(slot), false); break;
    default:
        Play(BoardAnimationBlaster::Create(slot, GetMinMaxSlotPositions(slot, allSlots),
                                           BlasterAnimationType::Diagonals, delay),
             true);
        break;
    }
}

void BoardController::AddAnimationsForCannon(int x, int y, CannonDirection direction, const SlotList& affectedSlots,
                                             bool addToBoardAnimations, float delay) {
    const Ref<Slot> origin = Board().SlotAt(x, y);
    if (origin && addToBoardAnimations) {
        // The end points follow the cannon's own path with walls respected, whatever
        // `affectedSlots` holds; that list is only handed on to the animation.
        const auto endPoints = GetMinMaxSlotPositions(origin, SlotsForCannon(x, y, direction, true));
        LevelAnimations::OfLevel().AddBlockingAnimation(
            BoardAnimationCannon::Create(origin, endPoints, direction, affectedSlots, delay));
    }
}

std::array<Vec3, 4> BoardController::GetMinMaxSlotPositions(const Ref<Slot>& startingSlot,
                                                            const SlotList& affectedSlots) {
    // The order of the directions is the order of the returned array, so the two must change
    // together.
    return FurthestPositions(startingSlot, affectedSlots, {Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)});
}

std::array<Vec3, 4> BoardController::GetMinMaxDiagonalPositions(const Ref<Slot>& startingSlot,
                                                                const SlotList& affectedSlots) {
    return FurthestPositions(startingSlot, affectedSlots, {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)});
}

} // namespace velmora
