/*
 * A possible move is given a score by adding up what it would do: paint spread, a special made,
 * obstacles hit beside the match, and pieces, glass and slot specials cleared in it.
 * UpdateMatchScoreCandy builds a fresh MoveScorer for each move and stores the result in the
 * match, where the Candy hint search compares it. The scorer reads the board as it stands, so the
 * swap must be applied at that time. Much of the worth depends on what the goal still needs;
 * without a goal, nothing counts as needed.
 */
#include "puzzle/matching/MatchFinder.h"

#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotPropertyBreakableReward.h"
#include "puzzle/slots/SlotPropertyBreakableTrap.h"
#include "puzzle/slots/SlotPropertyGlass.h"
#include "puzzle/slots/SlotPropertySpecial.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/active/TilePropertyBurrow.h"
#include "puzzle/tiles/active/TilePropertyChargeable.h"
#include "puzzle/tiles/active/TilePropertyControl.h"
#include "puzzle/tiles/blocks/TilePropertyMulticolorBreakable.h"
#include "puzzle/tiles/blocks/TilePropertyRepairingBreakable.h"

namespace velmora {

namespace {

/// The scale on which a move's deeds are weighed.
namespace Points {

constexpr int kNudge = 2;
constexpr int kObstacle = 5;
constexpr int kCharge = 8;
constexpr int kProgress = 10;
constexpr int kSmallSpecial = 15;
constexpr int kPrize = 20;
constexpr int kBigSpecial = 30;
constexpr int kCritter = 50;
constexpr int kRainbow = 60;
// Far above the other values, so that a move which completes the goal stands out from ordinary
// ones.
constexpr int kWinsLevel = 1000;

} // namespace Points

/// A counted piece is worth this many times its count where more than the goal wants it.
constexpr int kWantedColorFactor = 5;
/// A cover with more layers than this is worth starting on.
constexpr int kThinCoverLayers = 2;

// Paint is worth more per cell as the end comes near: 4 cells left give 10 points each, 5 give 5,
// 19 give 3 and 20 give 1. The first band that fits is used, so the bands must stay in rising
// order.
int PointsPerPaintedCell(int cellsLeft) {
    struct Band {
        int mostCellsLeft;
        int points;
    };
    for (const Band band : {Band{4, 10}, Band{9, 5}, Band{19, 3}}) {
        if (cellsLeft <= band.mostCellsLeft) {
            return band.points;
        }
    }
    return 1;
}

bool ShowsReward(const Ref<Slot>& slot) {
    const auto reward = slot->Property<SlotPropertyBreakableReward>(SlotPropertyType::BreakableReward);
    return reward && reward->IsRewardVisible();
}

// Three layers with one visible reward beside them give 5 + 2 * (1 + 1) = 9 points, while a thin
// cover with none gives 5.
int DiggingPoints(const Slot& slot, int layers) {
    const auto rewardsBeside = static_cast<int>(std::ranges::count_if(slot.Neighbors, &ShowsReward));
    return Points::kObstacle + Points::kNudge * ((layers > kThinCoverLayers ? 1 : 0) + rewardsBeside);
}

// Judges what a slot special would hit along its row or column. The tray adds to whatever the tile
// gives, but the tile counts for one kind only: a spreadable spawner on a tray is worth 5 + 30 =
// 35.
int LineTargetPoints(const SlotList& line, bool ingredientsFall) {
    int points = 0;
    for (const Ref<Slot>& slot : line) {
        points += slot->HasProperty(SlotPropertyType::Tray) ? Points::kObstacle : 0;
        if (slot->HasTileWithProperty(TilePropertyType::SpreadableSpawner)) {
            points += Points::kBigSpecial;
        } else if (slot->HasTileWithProperty(TilePropertyType::Deadweight) ||
                   (ingredientsFall && slot->HasTileWithProperty(TilePropertyType::DropIngredient))) {
            points += Points::kProgress;
        } else if (slot->HasTileWithProperty(TilePropertyType::Breakable) &&
                   slot->GetTile()->GetColor() != TileColor::None) {
            points += Points::kObstacle;
        }
    }
    return points;
}

/// Adds up what one possible move would achieve.
class MoveScorer {
public:
    // The special is worked out here, once, from the board with the swap applied. A level without
    // a goal is scored as a recipe level.
    MoveScorer(const Match& match, const PuzzleBoard& board, const PuzzleMessage& level, const Ptr<Goal>& goal)
        : _match(match),
          _board(board),
          _level(level),
          _goal(goal),
          _levelType(level.goal ? level.goal->levelType : LevelType::Recipe),
          _special(match.GetSpecialTileDescriptor(board)) {}

    // The descriptor always exists, so a plain match shows itself by having None for both kinds.
    // Callers get null for it, while _special can still be read for its color and its jumbo and
    // wrapped flags.
    Ptr<SpecialTileDescriptor> SpecialToCreate() const {
        return _special->specialSlotType != SpecialSlotType::None || _special->specialTileType != SpecialTileType::None
                   ? _special
                   : nullptr;
    }

    // Meant to run once per scorer: _spreadablesMet is not cleared, so a second run would score
    // the first spreadable of each kind lower.
    int Score() {
        int score = 1 + PaintPoints() + CreationPoints();
        // A slot listed several times is scored each time, so a huge breakable earns points for
        // each matched slot beside it.
        for (const Ref<Slot>& slot : _match.adjacentMatchSlots) {
            score += AdjacentSlotPoints(*slot) + AdjacentGoalItemPoints(*slot);
        }
        int rowSum = 0;
        for (const Ref<Slot>& slot : _match.Slots) {
            // The methods called below read the slot's tile without a check of their own, so this
            // test must stay ahead of them.
            if (slot->HasTile()) {
                score += SpecialSlotPoints(*slot) + GlassPoints(*slot) + IngredientPoints(*slot) + PiecePoints(*slot);
                rowSum += slot->Y;
            }
        }
        // A low match stirs more of the board.
        return score + (PuzzleConfig::IsArctic() ? 0 : rowSum / PuzzleBoard::UserVisibleHeight);
    }

private:
    // Gives 0 for a missing goal or item, so a result of 1 or more also proves that _goal is set.
    int Remaining(const Ptr<RecipeItemMessage>& item) const {
        return _goal && item ? _goal->RemainingForItem(item) : 0;
    }
    bool Needs(const Ptr<RecipeItemMessage>& item) const { return Remaining(item) >= 1; }
    bool NeedsColor(TileColor color) const {
        return Needs(RecipeItemMessage::ForTile(TilePropertyType::Colored, color));
    }

    // A lock whose count has run out no longer makes its color wanted.
    bool IsLockColor(TileColor color) const {
        return std::ranges::any_of(_level.chainLocks,
                                   [color](const auto& lock) { return lock->color == color && lock->count > 0; });
    }

    // Paint needs at least one painted slot in the match to spread from, and only the unpainted
    // ones earn points. Five slots with two painted and 8 cells left give 3 * 5 = 15.
    int PaintPoints() const {
        const auto painted = std::ranges::count_if(
            _match.Slots, [](const Ref<Slot>& slot) { return slot->HasProperty(SlotPropertyType::Paint); });
        if (painted == 0 || _levelType != LevelType::Recipe) {
            return 0;
        }
        const int cellsLeft = Remaining(RecipeItemMessage::ForSlotProperty(SlotPropertyType::Paint));
        return static_cast<int>(std::ssize(_match.Slots) - painted) * PointsPerPaintedCell(cellsLeft);
    }

    int CreationPoints() const {
        // No special is made, but a jumbo or wrapped result may still help: jumbo for a lock of
        // its color, and either one when the goal wants that color.
        if (!SpecialToCreate()) {
            const bool isWanted = (_special->jumbo && IsLockColor(_special->color)) ||
                                  ((_special->jumbo || _special->wrapped) && NeedsColor(_special->color));
            return isWanted ? Points::kProgress : 0;
        }
        // The slot special is looked at first, and the tile special only if the slot type is not
        // listed here.
        switch (_special->specialSlotType) {
        // These two earn points only while the goal still wants colored pieces of some kind.
        case SpecialSlotType::Plus:
        case SpecialSlotType::Square: return NeedsAnyColor() ? Points::kProgress : 0;
        case SpecialSlotType::Row:
        case SpecialSlotType::Column:
        case SpecialSlotType::Rocket: return Points::kSmallSpecial;
        case SpecialSlotType::Cross: return Points::kBigSpecial;
        case SpecialSlotType::Rainbow: return Points::kRainbow;
        default: break;
        }
        switch (_special->specialTileType) {
        case SpecialTileType::RowBlaster:
        case SpecialTileType::ColumnBlaster:
        case SpecialTileType::Rocket: return Points::kSmallSpecial;
        case SpecialTileType::Bomb: return Points::kBigSpecial;
        case SpecialTileType::TypeDestroyer: return Points::kRainbow;
        default: return 0;
        }
    }

    bool NeedsAnyColor() const {
        return _goal && std::ranges::any_of(_goal->RemainingItems(), [](const auto& item) {
                   return item->tilePropertyType == TilePropertyType::Colored;
               });
    }

    // Only the first layer found counts: a cover goes before a reward, and a reward before the
    // tile. A visible reward is worth a fixed 10, a hidden one is scored by the digging left to
    // do.
    int AdjacentSlotPoints(const Slot& slot) {
        if (const auto cover = slot.Property<SlotPropertyBreakableTrap>(SlotPropertyType::BreakableTrap)) {
            return DiggingPoints(slot, cover->Layers());
        }
        if (const auto reward = slot.Property<SlotPropertyBreakableReward>(SlotPropertyType::BreakableReward)) {
            return reward->IsRewardVisible() ? Points::kProgress : DiggingPoints(slot, reward->Layers());
        }
        return slot.HasTile() ? AdjacentTilePoints(slot, *slot.GetTile()) : 0;
    }

    // Not const, because it records which spreadables this move has met.
    int AdjacentTilePoints(const Slot& slot, const Tile& tile) {
        switch (tile.Type()) {
        case TilePropertyType::Plastic:
        case TilePropertyType::Box:
        case TilePropertyType::Pinata:
        case TilePropertyType::Splitter:
        case TilePropertyType::HugeBreakable: return Points::kObstacle;
        case TilePropertyType::Breakable:
            if (tile.GetColor() == TileColor::None) {
                return Points::kObstacle;
            }
            // A colored obstacle is scored by the matched tiles of its own color around it, and
            // gets nothing from the others.
            return ColorHitPoints(slot, [&](TileColor color) { return color == tile.GetColor(); });
        case TilePropertyType::MulticolorBreakable:
            return ColorHitPoints(slot, [&](TileColor color) {
                return tile.PropertyForType<TilePropertyMulticolorBreakable>()->HasColor(color);
            });
        case TilePropertyType::Chargeable:
            // Only a charge of 0 earns points, so the score favors chargeables in that state.
            return tile.PropertyForType<TilePropertyChargeable>()->message->charge == 0 ? Points::kCharge : 0;
        case TilePropertyType::Burrow:
            return tile.PropertyForType<TilePropertyBurrow>()->State() == BurrowState::Occupied ? Points::kCritter : 0;
        case TilePropertyType::Control:
            return tile.PropertyForType<TilePropertyControl>()->IsOn() ? 0 : Points::kProgress;
        case TilePropertyType::Spreadable:
        case TilePropertyType::SpreadablePlus:
            // The first hit also stops that kind from spreading for a move.
            return _spreadablesMet.insert(tile.Type()).second ? Points::kProgress : Points::kObstacle;
        case TilePropertyType::RepairingBreakable:
            // A damaged one is worth 15 instead of 5, which favors finishing it before it repairs
            // itself.
            return Points::kObstacle +
                   (tile.PropertyForType<TilePropertyRepairingBreakable>()->IsDamaged() ? Points::kProgress : 0);
        case TilePropertyType::LimitedTimeCurrency: return Points::kPrize;
        default: return 0;
        }
    }

    // Goes out from the obstacle to its neighbors and counts those that are in the match with a
    // fitting color. Two such neighbors give 20 points, none gives 0.
    template <class Accepts>
    int ColorHitPoints(const Slot& obstacle, Accepts accepts) const {
        const auto hits = std::ranges::count_if(obstacle.Neighbors, [&](const Ref<Slot>& neighbor) {
            return _match.Slots.contains(neighbor) && neighbor->HasTile() && accepts(neighbor->GetTile()->GetColor());
        });
        return Points::kProgress * static_cast<int>(hits);
    }

    // Comes on top of the points for the obstacle itself. If one piece of the last open item is
    // left, the slot gives 10 + 1000. The early return also covers a missing goal, so _goal can be
    // used below it.
    int AdjacentGoalItemPoints(const Slot& slot) const {
        const int remaining = slot.HasTile() ? Remaining(slot.GetTile()->RecipeItem()) : 0;
        if (remaining < 1) {
            return 0;
        }
        return Points::kProgress + (remaining == 1 && _goal->RemainingItems().size() == 1 ? Points::kWinsLevel : 0);
    }

    int SpecialSlotPoints(const Slot& slot) const {
        const auto special = slot.Property<SlotPropertySpecial>(SlotPropertyType::Special);
        // A special that is already due for removal is treated as if there were none.
        const SpecialSlotType type =
            special && !special->ShouldBeRemoved() ? special->message->specialType : SpecialSlotType::None;
        if (type == SpecialSlotType::None) {
            return 0;
        }
        int points = Points::kPrize;
        // The color asked about is that of the match, and the tile on the slot must have a color
        // too.
        if (type == SpecialSlotType::Rainbow && slot.GetTile()->GetColor() != TileColor::None &&
            NeedsColor(_special->color)) {
            points += Points::kProgress;
        }
        // A cross passes both this test and the next, so it collects the points of its column and
        // its row. Ingredients count in the column only, where clearing slots lets them drop.
        if (type == SpecialSlotType::Cross || type == SpecialSlotType::Column) {
            points += LineTargetPoints(_board.SlotsInColumn(slot.X, true), true);
        }
        if (type == SpecialSlotType::Cross || type == SpecialSlotType::Row) {
            points += LineTargetPoints(_board.SlotsInRow(slot.Y, true), false);
        }
        return points;
    }

    int GlassPoints(const Slot& slot) const {
        const auto glass = slot.Property<SlotPropertyGlass>(SlotPropertyType::Glass);
        if (_levelType != LevelType::Glass || !glass || glass->Count() <= 0) {
            return 0;
        }
        // In this ruleset, glass with several layers gives 5 points whether or not the goal wants
        // it; the last layer is judged by the goal, as elsewhere.
        if (PuzzleConfig::IsArctic() && glass->Count() > 1) {
            return Points::kObstacle;
        }
        return Needs(glass->RecipeItem()) ? Points::kProgress : 0;
    }

    /// For the ingredients that clearing the slot would bring down, the more the nearer they are to the bottom.
    int IngredientPoints(const Slot& slot) const {
        if (_levelType != LevelType::Drop) {
            return 0;
        }
        // Rows are numbered from the top. On a board 9 high, an ingredient in row 7 or on a drop
        // target gives 20, in row 5 or 6 it gives 5, and higher up 2.
        const int rowAboveLast = _board.Height() - 2;
        const int firstLowRow = _board.Height() - 4;
        int points = 0;
        // Runs for each matched slot, so a match of three down a column counts an ingredient above
        // it three times.
        for (const Ref<Slot>& above : _board.SlotsInColumn(slot.X, false)) {
            if (above->Y >= slot.Y || !above->HasTileWithProperty(TilePropertyType::DropIngredient)) {
                continue;
            }
            if (above->HasProperty(SlotPropertyType::DropTarget) || above->Y == rowAboveLast) {
                points += Points::kPrize;
            } else {
                points += above->Y < firstLowRow ? Points::kNudge : Points::kObstacle;
            }
        }
        return points;
    }

    int PiecePoints(const Slot& slot) const {
        const Tile& tile = *slot.GetTile();
        const TileColor color = tile.GetColor();
        const auto colored = tile.PropertyForType<TilePropertyColored>();
        // Clamped at 0 so that a negative count cannot lower the score; a piece without the
        // colored property counts as 0.
        const int count = colored ? std::max(colored->Count(), 0) : 0;
        int points = 0;
        // A piece the goal does not want is worth something only when it is trapped, since the
        // match then works on the trap.
        if (!Needs(tile.RecipeItem())) {
            points = slot.IsTrapped() ? Points::kObstacle : 0;
        } else if (colored) {
            points = count * (_level.IsWrappedColor(color) ? kWantedColorFactor : 1);
        } else {
            points = Points::kProgress;
        }
        // A lock and a cannon waiting for the color each add to the points, even if the goal does
        // not want the piece. A needed piece of a wrapped color with count 2 and one matching lock
        // gives 2 * 5 + 1 * 2 * 5 = 20.
        const int takers = (IsLockColor(color) ? 1 : 0) + (_board.ColorToChargeableCannonMap.contains(color) ? 1 : 0);
        return points + takers * count * kWantedColorFactor;
    }

    // Match, board and level are held by reference, so the scorer must not outlive them; it is
    // meant as a local object for one move.
    const Match& _match;
    const PuzzleBoard& _board;
    const PuzzleMessage& _level;
    Ptr<Goal> _goal;
    LevelType _levelType;
    Ptr<SpecialTileDescriptor> _special;
    std::set<TilePropertyType> _spreadablesMet;
};

} // namespace

void MatchFinder::UpdateMatchScoreCandy(Match& match, const PuzzleMessage& level, const Ptr<Goal>& goal) const {
    MoveScorer scorer(match, _board, level, goal);
    match.score = scorer.Score();
    // Null for a plain match, so a special stored by an earlier scoring does not linger.
    match.specialToCreate = scorer.SpecialToCreate();
    match.reference.clear();
}

} // namespace velmora
