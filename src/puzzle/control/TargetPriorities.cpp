/*
 * Scores slots as targets, where the lowest number is chosen first. Fireworks and rockets share
 * one scale: a base from 50 to 300 says what kind of slot it is, and small modifiers order slots
 * of the same kind. Zaps use a separate scale built from connector scores and rows, so their
 * numbers cannot be compared with the others. The helpers combine the slot's contents with what
 * the goal still needs.
 */
#include "puzzle/control/TargetPriorities.h"

#include "puzzle/control/GameController.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotProperty.h"

namespace velmora {

namespace {

constexpr int kPriorityObstacleAndWinCondition = 50;
constexpr int kPriorityObstacle = 100;
constexpr int kPriorityWinCondition = 200;
constexpr int kPriorityNormal = 300;
// Both modifiers together add 3, far less than the smallest gap of 50 between the bases, so they
// never move a slot into another kind.
constexpr int kPriorityModifierDeprioritize = 1;
constexpr int kPriorityModifierSpecial = 2;
constexpr int kZapPriorityPerConnector = 10;
constexpr int kZapPriorityObstacle = 20;

bool IsObstacle(const Slot& slot) {
    return slot.FireworkPropertyCount() > 0;
}

bool PropertyIsNeeded(const Slot& slot, const PuzzleGame& game) {
    return std::ranges::any_of(slot.Properties(),
                               [&](const auto& entry) { return game.IsRecipeType(entry.property->RecipeItem()); });
}

bool TileIsNeeded(const Slot& slot, const PuzzleGame& game) {
    // The slot may be empty, so the tile is tested before it is read.
    return slot.HasTile() && game.IsRecipeType(slot.GetTile()->RecipeItem());
}

// Looks at the rows above the slot, so Y 3 checks rows 0 to 2 and a slot in row 0 is never below
// anything. An ingredient held by a chain does not count, since the test asks for one without it.
bool IsBelowFreeIngredient(const Slot& slot, const PuzzleBoard& board) {
    for (int y = 0; y < slot.Y; ++y) {
        const Slot& above = *board.SlotAt(slot.X, y);
        if (above.HasTileWithProperty(TilePropertyType::DropIngredient) &&
            !above.HasProperty(SlotPropertyType::Chain)) {
            return true;
        }
    }
    return false;
}

bool HasGlassLeft(const Slot& slot) {
    const Ref<SlotProperty> glass = slot.Property(SlotPropertyType::Glass);
    return glass && glass->Hitpoints() > 0;
}

// Needs a match with at least one painted slot, a target that is not painted yet and a goal that
// still wants paint. Without a match the answer is no.
bool WouldSpreadNeededPaint(const Ptr<Match>& match, const Slot& slot, const PuzzleGame& game) {
    return match && !slot.IsPainted() &&
           game.IsRecipeType(RecipeItemMessage::ForSlotProperty(SlotPropertyType::Paint)) &&
           std::ranges::any_of(match->Slots, [](const Ref<Slot>& matched) { return matched->IsPainted(); });
}

int Deprioritization(const Slot& slot) {
    return slot.DeprioritizeFirework ? kPriorityModifierDeprioritize : 0;
}

} // namespace

// Obstacles are handled first, so a needed tile on an obstacle slot does not change its base; only
// a needed property does, and only in the Candy family. A needed special tile in a recipe level
// without an obstacle scores 200 + 2 = 202, and a deprioritized one 203.
int TargetPriorities::PriorityForFirework(const Ref<Slot>& slot) const {
    const LevelType levelType = Owner().Game().GetLevelType();
    int priority = kPriorityNormal;
    if (IsObstacle(*slot)) {
        const bool needed = PuzzleConfig::IsCandy() && PropertyIsNeeded(*slot, Owner().Game());
        priority = needed ? kPriorityObstacleAndWinCondition : kPriorityObstacle;
    } else if ((levelType == LevelType::Recipe && TileIsNeeded(*slot, Owner().Game())) ||
               (levelType == LevelType::Drop && IsBelowFreeIngredient(*slot, Owner().Board()))) {
        priority = kPriorityWinCondition;
    }
    return priority + Deprioritization(*slot) +
           (slot->HasTileWithProperty(TilePropertyType::Special) ? kPriorityModifierSpecial : 0);
}

// Remaining glass and paint that the match would spread come before everything else. Unlike for
// fireworks, a needed tile also raises an obstacle, no ruleset is tested, and special tiles get no
// modifier. Only an ingredient directly above counts, not one anywhere higher in the column: an
// obstacle beneath it scores 50, or 51 if deprioritized.
int TargetPriorities::PriorityForEspressoRocket(const Ptr<Match>& triggeringMatch, const Ref<Slot>& slot) const {
    const LevelType levelType = Owner().Game().GetLevelType();
    const bool carriesIngredient =
        levelType == LevelType::Drop &&
        Owner().Board().HasTileWithPropertyAt(TilePropertyType::DropIngredient, slot->X, slot->Y - 1);
    int priority = kPriorityNormal;
    if (HasGlassLeft(*slot) || WouldSpreadNeededPaint(triggeringMatch, *slot, Owner().Game())) {
        priority = kPriorityObstacleAndWinCondition;
    } else if (IsObstacle(*slot)) {
        const bool needed =
            carriesIngredient || PropertyIsNeeded(*slot, Owner().Game()) || TileIsNeeded(*slot, Owner().Game());
        priority = needed ? kPriorityObstacleAndWinCondition : kPriorityObstacle;
    } else if (carriesIngredient || (levelType == LevelType::Recipe && TileIsNeeded(*slot, Owner().Game()))) {
        priority = kPriorityWinCondition;
    }
    return priority + Deprioritization(*slot);
}

int TargetPriorities::PriorityForZap(const Ref<Slot>& slot) const {
    // Subtracting the row favours slots further down. In row 3 an obstacle scores 20 - 3 = 17,
    // while other slots score 7 with a connector score of 1 and 27 with 3.
    return (IsObstacle(*slot) ? kZapPriorityObstacle
                              : kZapPriorityPerConnector * Owner().Board().GetConnectorScore(slot)) -
           slot->Y;
}

} // namespace velmora
