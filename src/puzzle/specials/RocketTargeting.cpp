/*
 * Scores cells and sorts them into groups by rank, where a lower number is better. Rank drops the
 * cells that are taken or that the special can't affect, and asks the caller's priority function
 * about the others; TakeBest then removes picks from the groups, so a second call goes on where
 * the first stopped. PriorityForSlot is one such scorer: it fills an Appraisal step by step and
 * turns it into a rank at the end. The Appraisal reads goals and board from the GameController
 * instance, so it needs a running level.
 */
#include "puzzle/specials/RocketTargeting.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/board/ChainLock.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotProperty.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tiles/active/TilePropertyBurrow.h"
#include "puzzle/tiles/active/TilePropertyChargeable.h"
#include "puzzle/tiles/active/TilePropertyPinata.h"
#include "puzzle/tiles/blocks/TilePropertyRepairingBreakable.h"

namespace velmora {

namespace {

// The bands lie 100 apart, which leaves room for the few points that weight, height and tie breaks
// add or take without mixing one band with the next.
constexpr int kFinishingRank = 100;
constexpr int kGoalObstacleRank = 200;
constexpr int kObstacleRank = 300;
constexpr int kUnderIngredientRank = 400;
constexpr int kGoalRank = 500;
constexpr int kPlainRank = 600;
// Such a cell is put last and not ruled out, so it can still be taken when there are too few
// better ones.
constexpr int kImmuneRank = 1000;

// Puts a paintable plain cell at 500 - 10 = 490, ahead of a single goal tile at 499.
constexpr int kPaintWorth = 10;
constexpr int kStrayJumboWorth = 2;
/// Below these counts a jumbo and a Garden special are left to grow.
constexpr int kFullJumboCount = 20;
constexpr int kFullSpecialCount = 9;

/// What a hit on one cell would achieve.
struct Appraisal {
    int worth = 0;
    bool prioritized = false;
    /// It would complete a goal item or open a lock.
    bool finishing = false;
    bool underIngredient = false;

    void AddSlotProperties(const Slot& slot) {
        for (const auto& [type, property] : slot.Properties()) {
            if (!property->PrioritizedForFirework()) {
                continue;
            }
            prioritized = true;
            if (Game().Goals().IsRecipeType(property->RecipeItem())) {
                // Each goal property in the cell adds a point, so stacked ones raise its worth
                // together.
                ++worth;
                finishing |= Game().Goals().RecipeCount(property->RecipeItem()) == 1;
            }
        }
    }

    void AddTile(const Tile& tile) {
        if (tile.Property()->PrioritizedByFirework()) {
            prioritized = true;
            // The point lifts a burrow from kObstacleRank to kGoalObstacleRank even when it is no
            // goal item.
            worth += tile.Type() == TilePropertyType::Burrow ? 1 : 0;
        }
        const PuzzleBoard& board = Game().Board();
        const bool isGoal = Game().Goals().IsRecipeType(tile.RecipeItem());
        const bool feedsLock = board.ColorToChainLocksMap.contains(tile.GetColor());
        const bool isJumbo = TilePropertyColored::IsJumbo(tile.Property());
        // A tile that serves no goal, lock or cannon leaves here, and its count is ignored. A
        // jumbo of this kind still ranks 500 - 2 = 498, just ahead of a single goal tile.
        if (!isGoal && !feedsLock && !board.ColorToChargeableCannonMap.contains(tile.GetColor())) {
            worth += isJumbo ? kStrayJumboWorth : 0;
            return;
        }

        const auto colored = tile.PropertyForType<TilePropertyColored>();
        const auto special = PuzzleConfig::IsGarden() ? tile.PropertyForType<TilePropertySpecial>() : nullptr;
        // Specials bring their own count only in Garden; a tile without a count stands for one
        // item.
        const int count = colored ? colored->Count() : special ? special->Count() : 1;
        if (isGoal) {
            const int remaining = Game().Goals().RecipeCount(tile.RecipeItem());
            // A remaining count of -1 has to be passed over, because every count would be large
            // enough for it. With 3 remaining, a tile of 4 finishes the goal and a tile of 2 does
            // not.
            finishing |= remaining != -1 && count >= remaining;
        }
        if (feedsLock) {
            for (const auto& [region, lock] : board.ColorToChainLocksMap.at(tile.GetColor())) {
                finishing |= lock && count >= lock->Count();
            }
        }
        const bool isGrowing = (isJumbo && count < kFullJumboCount) || (special && count < kFullSpecialCount);
        // A goal jumbo of 12 is still growing and adds 0, while one of 20 adds 20. A tile that
        // only feeds a cannon gets one point less, so a single one adds 0 and stays plain. The
        // finishing flag was settled above, so a growing tile that completes something still comes
        // first.
        worth += (isGrowing ? 0 : count) - (isGoal || feedsLock ? 0 : 1);
    }

    void AddIngredientAbove(const Slot& slot) {
        Ref<Slot> above = slot.SlotAbove;
        // Holes are skipped, so an ingredient on the far side of a gap still counts as lying above
        // this cell.
        while (above && above->Type() == SlotType::Hole) {
            above = above->SlotAbove;
        }
        underIngredient = above && above->HasTileWithProperty(TilePropertyType::DropIngredient);
        // The tile above is read only once underIngredient has shown that it exists. The hit
        // finishes a goal only if this cell is a drop target and one item of that ingredient is
        // left.
        finishing |= underIngredient && slot.HasProperty(SlotPropertyType::DropTarget) &&
                     Game().Goals().RecipeCount(above->GetTile()->RecipeItem()) == 1;
    }

    void AddPaint() {
        worth += kPaintWorth;
        finishing |= Game().Goals().RecipeCount(RecipeItemMessage::ForSlotProperty(SlotPropertyType::Paint)) == 1;
    }

    // The result, from -1 to 2, is subtracted from the rank, so a higher one moves the cell
    // forward within its band. It reads the worth, and so must come after all the Add steps.
    int TieBreak(const Slot& slot) const {
        using enum TilePropertyType;
        const auto repairing = slot.TileProperty<TilePropertyRepairingBreakable>();
        const bool isSturdy = slot.HasTile() && ContainsItem(std::array{Shell, Deadweight, SuperBreakable, Chargeable},
                                                             slot.GetTile()->Type());
        return (repairing && repairing->IsDamaged() ? 1 : 0) + (isSturdy && worth > 0 ? 1 : 0) -
               (slot.HasProperty(SlotPropertyType::Tray) ? 1 : 0);
    }

    int Rank(const Slot& slot) const {
        const auto pinata = slot.TileProperty<TilePropertyPinata>();
        const bool pinataHelps =
            pinata &&
            Game().Goals().RecipeCount(RecipeItemMessage::ForTile(TilePropertyType::Colored, pinata->GetColor())) >= 1;
        // A pinata adds its priority only while the goals still ask for its colour.
        const int weight = worth + (pinataHelps ? pinata->RocketTargetPriority() : 0);
        const int obstacleRank = weight >= 1 ? kGoalObstacleRank : kObstacleRank;
        // Stands before the test for immunity, so in Garden a prioritized cell keeps its obstacle
        // rank even if the ingredient in it can't be hit.
        if (PuzzleConfig::IsGarden() && prioritized && slot.HasTileWithProperty(TilePropertyType::DropIngredient)) {
            return obstacleRank;
        }
        const bool canBeHit = slot.HasTile()
                                  ? slot.GetTile()->AffectedBySpecialTileType(SpecialTileType::Rocket)
                                  : !slot.PropertiesAffectedBySpecialTileType(SpecialTileType::Rocket).Empty();
        // Must come before the finishing test, or a cell that the rocket can't affect could take
        // first place.
        if (!canBeHit) {
            return kImmuneRank;
        }
        if (finishing) {
            return kFinishingRank;
        }
        if (prioritized) {
            return obstacleRank;
        }
        if (underIngredient) {
            // A larger Y gives a better rank: 393 at Y 7, 398 at Y 2.
            return kUnderIngredientRank - slot.Y;
        }
        return weight > 0 ? kGoalRank - weight : kPlainRank;
    }

    static GameController& Game() { return GameController::Instance(); }
};

} // namespace

RocketTargeting::PriorityGroups RocketTargeting::Rank(const Ref<Slot>& origin, SpecialTileType type,
                                                      BoardController& controller, const Ptr<Match>& triggeringMatch,
                                                      const Priority& priority) {
    SlotSet taken = triggeringMatch ? triggeringMatch->Slots : SlotSet();
    taken.insert(origin);
    // Cells of queued matches count as taken, so rockets of the same step spread out, provided
    // that each caller queues its match after choosing.
    for (const Ptr<Match>& match : controller.State().matches) {
        taken.insert(match->Slots.begin(), match->Slots.end());
    }
    PriorityGroups groups;
    for (const Ref<Slot>& slot : controller.Board().VisibleSlots()) {
        if (taken.contains(slot) || slot->PropertiesAffectedBySpecialTileType(type).Empty()) {
            continue;
        }
        if (const std::optional<int> rank = priority(slot)) {
            groups[*rank].push_back(slot);
        }
    }
    return groups;
}

SlotList RocketTargeting::TakeBest(PriorityGroups& groups, int count, std::optional<int> seed) {
    SlotList best;
    for (auto& [priority, group] : groups) {
        while (!group.empty() && std::ssize(best) < count) {
            // The group loses a cell with each pick, which ends the loop. With one cell at 200,
            // two at 499 and a count of 2, the first is taken, then either of the others. Fewer
            // cells than asked for come back when the groups run out.
            best.push_back(PopAt(Shuffled(group, seed), 0));
        }
    }
    return best;
}

bool RocketTargeting::IsWorthAFirework(const Ref<Slot>& slot) {
    // A special is left alone unless there is glass in its cell; the tests for charge and burrow
    // below are not reached for it.
    if (slot->HasTileWithProperty(TilePropertyType::Special)) {
        return slot->HasProperty(SlotPropertyType::Glass);
    }
    const auto chargeable = slot->TileProperty<TilePropertyChargeable>();
    const auto burrow = slot->TileProperty<TilePropertyBurrow>();
    return !(chargeable && chargeable->FullyCharged()) && !(burrow && burrow->IsInvincible());
}

bool RocketTargeting::TakesPaint(const Slot& slot) {
    return !slot.IsPainted() && !slot.IsTrapped() && !slot.HasTileWithProperty(TilePropertyType::Pinata);
}

int RocketTargeting::PriorityForSlot(const Ref<Slot>& slot, bool isPainted) {
    Appraisal appraisal;
    appraisal.AddSlotProperties(*slot);
    if (slot->HasTile()) {
        appraisal.AddTile(*slot->GetTile());
    }
    appraisal.AddIngredientAbove(*slot);
    if (isPainted && TakesPaint(*slot)) {
        appraisal.AddPaint();
    }
    // A goal tile of 3 items on a tray gets 500 - 3 = 497, and its tie break of -1 makes that 498.
    return appraisal.Rank(*slot) - appraisal.TieBreak(*slot);
}

} // namespace velmora
