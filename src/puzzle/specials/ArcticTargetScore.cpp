/*
 * Rates a cell as a target for one Arctic rocket by adding up what a single hit there would
 * achieve. The tile is scored first, because that step also decides whether the tile shields what
 * lies under it, and the slot's own properties are then scored with that answer. Walls held by the
 * neighbours to the left and below come next, and paint last. The scores depend on the running
 * level's goal, recipe counts and colour maps, so the same cell can be worth more or less as the
 * level goes on.
 */
#include "puzzle/specials/ArcticTargetScore.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/board/ChainLock.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/goals/GoalDrop.h"
#include "puzzle/goals/GoalGlass.h"
#include "puzzle/slots/SlotPropertyWall.h"
#include "puzzle/specials/RocketTargeting.h"
#include "puzzle/tiles/active/TilePropertyBurrow.h"
#include "puzzle/tiles/active/TilePropertyPinata.h"
#include "puzzle/tiles/blocks/TilePropertyRepairingBreakable.h"
#include "puzzle/tiles/pieces/TilePropertySplitter.h"

namespace velmora {

namespace {

using enum TilePropertyType;

constexpr int kPlainTileScore = 1;
constexpr int kObstacleTileScore = 12;
constexpr int kCoverScore = 11;
constexpr int kGoalBonus = 10;
// Outweighs the usual sums: a plain tile that serves the only remaining goal gets 1 + 10 + 1000 =
// 1011, while an obstacle that serves one of several goals gets 12 + 10 = 22.
constexpr int kLastGoalBonus = 1000;
constexpr int kChargeableBonus = 5;
constexpr int kSpecialPenalty = 2;
constexpr int kPaintBonus = 10;
/// Less one for each row between.
constexpr int kUnderIngredientBonus = 12;

/// The kinds that keep a hit from what lies under them.
constexpr std::array kCoveringKinds{Deadweight,          Breakable, Spreadable,        SpreadablePlus,
                                    QuestionBox,         Plastic,   SpreadableSpawner, HugeBreakable,
                                    SuperBreakable,      Shell,     TogglingBreakable, BoardBomb,
                                    MulticolorBreakable, Splitter};

Ptr<Goal> LevelGoal() {
    return LevelGame().GetGoal();
}

bool IsNeeded(const Ptr<RecipeItemMessage>& item) {
    return LevelGoals::OfLevel().IsRecipeType(item);
}

// A Chargeable counts as cover only while the recipe count of its item is above 1. At 1 or less,
// the properties under it are scored as if it were not there.
bool CoversSlot(const Tile& tile) {
    if (tile.Type() == Chargeable) {
        return LevelGoals::OfLevel().RecipeCount(tile.RecipeItem()) > 1;
    }
    return ContainsItem(kCoveringKinds, tile.Type());
}

// The order of the tests matters. A splitter above level 1 is judged by the recipe item of
// Splitter tiles and not by its own, while one at level 1 falls through to the last line. A burrow
// is judged by its vulnerability alone, and a Chargeable serves whatever the recipe says.
bool ServesGoal(const Tile& tile) {
    if (const auto splitter = tile.PropertyForType<TilePropertySplitter>(); splitter && splitter->message->level > 1) {
        return IsNeeded(RecipeItemMessage::ForTile(Splitter));
    }
    if (const auto burrow = tile.PropertyForType<TilePropertyBurrow>()) {
        return burrow->IsVulnerable();
    }
    return tile.Type() == Chargeable || IsNeeded(tile.RecipeItem());
}

int KindBonus(const Tile& tile) {
    switch (tile.Type()) {
    case Chargeable: return kChargeableBonus;
    case Control: return 1;
    case Special: return -kSpecialPenalty;
    case LimitedTimeCurrency:
    case VIPTicket:
    case PVPCurrency:
    case GDTCurrency: return -1;
    // The property is used without a null check, here and in the next case, so a tile of either
    // type must carry the property that goes with it.
    case Pinata: return tile.PropertyForType<TilePropertyPinata>()->RocketTargetPriority();
    case RepairingBreakable: return tile.PropertyForType<TilePropertyRepairingBreakable>()->IsDamaged() ? 1 : 0;
    default: return 0;
    }
}

// Pays only when a DropTarget lies at or below the slot. The nearest ingredient above then
// decides: one row up gives 12 - 1 = 11, three rows up 12 - 3 = 9. The upward walk stops at
// another DropTarget, so ingredients beyond it do not count.
int IngredientBonus(const Ref<Slot>& slot) {
    Ref<Slot> exit = slot;
    while (exit && !exit->HasProperty(SlotPropertyType::DropTarget)) {
        exit = exit->SlotBelow;
    }
    if (!exit || !LevelGoal().Is<GoalDrop>()) {
        return 0;
    }
    for (Ref<Slot> above = slot->SlotAbove; above && !above->HasProperty(SlotPropertyType::DropTarget);
         above = above->SlotAbove) {
        if (above->HasTileWithProperty(DropIngredient)) {
            return kUnderIngredientBonus - (slot->Y - above->Y);
        }
    }
    return 0;
}

// Serving a goal and feeding a chain lock share one bonus of 10 and do not add up to 20. Each lock
// of the tile's colour with a count of 1 adds 1 more. A colour that only a cannon wants gets 9,
// just below either of them.
int GoalBonus(const Tile& tile) {
    const PuzzleBoard& board = LevelBoard();
    const bool servesGoal = ServesGoal(tile);
    const auto locks = board.ColorToChainLocksMap.find(tile.GetColor());
    const bool feedsLock = locks != board.ColorToChainLocksMap.end();
    if (!servesGoal && !feedsLock) {
        return board.ColorToChargeableCannonMap.contains(tile.GetColor()) ? kGoalBonus - 1 : 0;
    }
    int bonus = kGoalBonus;
    if (feedsLock) {
        for (const auto& [region, lock] : locks->second) {
            bonus += lock && lock->Count() == 1 ? 1 : 0;
        }
    }
    return bonus + (servesGoal && LevelGoals::OfLevel().RemainingGoals() == 1 ? kLastGoalBonus : 0);
}

int CoverScore(SlotProperty& property) {
    return kCoverScore + (IsNeeded(property.RecipeItem()) ? kGoalBonus : 0);
}

int WallScore(const Ref<SlotPropertyWall>& wall) {
    return wall && wall->Hitpoints() >= 1 ? CoverScore(*wall) : 0;
}

// A wall with hitpoints left scores even under a covering tile, while other properties count only
// when uncovered and prioritized.
int PropertyScore(const Ref<Slot>& slot, const Ref<SlotProperty>& property, bool isCovered) {
    if (isCovered || !property->PrioritizedForFirework()) {
        return WallScore(property.As<SlotPropertyWall>());
    }
    // A rocket must not give away where a collectible is hidden.
    const auto glassGoal = LevelGoal().As<GoalGlass>();
    const bool isUnexploredGlass =
        glassGoal && property->PropertyType() == SlotPropertyType::Glass && !glassGoal->IsPartiallyVisible(slot);
    // Unexplored glass gets 11 whether or not it is needed, where needed glass in view gets 11 +
    // 10 = 21.
    return isUnexploredGlass ? kCoverScore : CoverScore(*property);
}

} // namespace

int ArcticTargetScore(const Ref<Slot>& slot, bool isPainted) {
    if (slot->HasProperty(SlotPropertyType::Chain)) {
        return 0;
    }
    int score = 0;
    bool isCovered = false;
    // A tile that rockets do not affect adds nothing and also covers nothing, so the properties
    // under it still score in full.
    if (const Ptr<Tile> tile = slot->GetTile(); tile && tile->AffectedBySpecialTileType(SpecialTileType::Rocket)) {
        score = tile->Property()->PrioritizedByFirework() ? kObstacleTileScore : kPlainTileScore;
        score += KindBonus(*tile) + IngredientBonus(slot) + GoalBonus(*tile);
        isCovered = CoversSlot(*tile);
    }
    for (const auto& [type, property] : slot->Properties()) {
        score += PropertyScore(slot, property, isCovered);
    }
    // These two walls belong to neighbouring slots, so the loop over this slot's own properties
    // does not meet them.
    score += WallScore(SlotPropertyWall::LeftNeighborWithWall(slot).wall);
    score += WallScore(SlotPropertyWall::BelowNeighborWithWall(slot).wall);
    return score + (isPainted && RocketTargeting::TakesPaint(*slot) ? kPaintBonus : 0);
}

} // namespace velmora
