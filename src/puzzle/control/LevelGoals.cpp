/*
 * Connects the level's goal with the board and the screen. Matches and removed tiles are passed to
 * the goal, which may be absent, so the queries have an answer for that case. Items that fly to a
 * counter go through CountAndFly, which raises the goal's progress first and lets the counter on
 * the screen catch up when the flight lands. The state's record of matched items lets further
 * garden items fly after the goal has stopped asking for them.
 */
#include "puzzle/control/LevelGoals.h"

#include "engine/canvas/RectTransform.h"
#include "messages/puzzle/MessageHelpers.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/flights/BoardAnimationCollectibleResource.h"
#include "puzzle/animations/flights/BoardAnimationGardenRecipeItem.h"
#include "puzzle/animations/flights/BoardAnimationResource.h"
#include "puzzle/animations/flights/BoardAnimationResourceShadow.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/goals/GoalGlass.h"
#include "puzzle/screen/PuzzleRecipeView.h"

namespace velmora {
namespace {

/// Garden items leave one after another, each after a shorter gap.
float GardenStagger(int flightsSoFar) {
    constexpr float kFirstGap = 0.2f;
    constexpr float kGapShrink = 0.01f;
    const auto flights = static_cast<float>(flightsSoFar);
    // The result is the whole delay, not the gap: flight 0 leaves at once, flight 1 after 0.19 s,
    // flight 2 after 0.36 s and flight 5 after 0.75 s. The floor of 0 keeps the delay from going
    // negative beyond flight 20.
    return std::max(0.f, kFirstGap - kGapShrink * flights) * flights;
}

bool ListsItem(const std::vector<Ptr<RecipeItemMessage>>& items, const Ptr<RecipeItemMessage>& item) {
    // Compares with MessagesEqual and not by pointer, because the goal may hold another message
    // object for the same item.
    return std::ranges::any_of(items, [&](const Ptr<RecipeItemMessage>& other) { return MessagesEqual(other, item); });
}

BoardAnimations MakeFlights(const Ptr<RecipeItemMessage>& item, bool isGlassGoal, Vec3 start, float delay,
                            IntVector2 cells, const Ref<RectTransform>& target, const Action<>& land) {
    // In the candy ruleset the item alone decides and isGlassGoal is ignored; elsewhere the kind
    // of goal alone decides. This check comes first, so glass never reaches the cases below.
    if (PuzzleConfig::IsCandy() ? item->slotPropertyType == SlotPropertyType::Glass : isGlassGoal) {
        return {BoardAnimationCollectibleResource::Create(item, start, target, delay, cells.x, cells.y, land)};
    }
    if (item->slotPropertyType == SlotPropertyType::BreakableReward ||
        item->tilePropertyType == TilePropertyType::DropIngredient) {
        return {BoardAnimationCollectibleResource::Create(item, start, target, delay, 1, 1, land)};
    }
    if (PuzzleConfig::IsGarden() || PuzzleConfig::IsArctic()) {
        return {BoardAnimationGardenRecipeItem::Create(item, start, target, Vec3(0), delay, land)};
    }
    const auto flight = BoardAnimationResource::Create(item, start, target, Vec3(0), delay, land);
    // The shadow takes its duration from the flight, so it has to be made second. The flight alone
    // is given `land`, which keeps one item from landing twice.
    return {flight, BoardAnimationResourceShadow::Create(item, start, target, delay, flight->AnimationDuration())};
}

/// The goal counts the item at once; its view holds the difference until the flight lands. A late item only flies.
void CountAndFly(GameController& game, const LevelGoals::FlyingRecipeCreationDelegate& makeFlights, Goal& goal,
                 const Ptr<RecipeItemMessage>& item, int count, bool isLate) {
    const auto& targets = game.Game().recipeIngredientViews;
    // An item without a counter on the screen gets no target; the goal still counts it, but
    // nothing flies.
    const Ref<RectTransform> target = targets.contains(item) ? targets.at(item) : nullptr;
    const Ref<PuzzleRecipeView> view = target ? target->GetComponentInParent<PuzzleRecipeView>() : nullptr;

    // A late item keeps this empty action, since no count is held back for it.
    Action<> land = [] {};
    if (view && !isLate) {
        // StartFlyingTile runs here, while the action is being built, and not on landing. It has
        // to come before the goal is updated, so that the view already holds the count back; the
        // token lets the landing release that same count.
        land = Bind(view, [view, token = view->StartFlyingTile(count)] { view->EndFlyingTile(token); });
    }
    goal.UpdateForItem(item, count);
    GameController::TriggerPuzzleGameUpdated();
    if (view) {
        game.Animations().AddNonblockingAnimations(makeFlights(target, land));
    }
}

} // namespace

bool LevelGoals::AddFlyingRecipeAmount(Goal& goal, const Ptr<RecipeItemMessage>& item, Vec3 startPosition, float delay,
                                       int width, int height, int count) {
    if (!item) {
        return false;
    }
    if (PuzzleConfig::IsGarden()) {
        // The counter is read before it is raised, so the first item of a board state gets no
        // extra delay.
        delay += GardenStagger(Owner().State().flyingTilesCreatedThisState++);
    }
    const bool isLate = !ListsItem(goal.RemainingItems(), item);
    // A garden item that the goal no longer lists may still fly if the same item was taken earlier
    // in this state. With 1 left to collect and 3 matched, the first completes the entry and the
    // other two fly as late ones.
    if (isLate && !(PuzzleConfig::IsGarden() && ListsItem(Owner().State().openRecipesMatchedThisState, item))) {
        return false;
    }
    Owner().State().openRecipesMatchedThisState.push_back(item);

    const bool isGlassGoal = dynamic_cast<const GoalGlass*>(&goal) != nullptr;
    // Captures by value and leaves the target and the landing open, as CountAndFly finds those out
    // later.
    const auto makeFlights = [=](Ref<RectTransform> target, Action<> land) {
        return MakeFlights(item, isGlassGoal, startPosition, delay, {width, height}, target, land);
    };
    CountAndFly(Owner(), makeFlights, goal, item, count, isLate);
    return true;
}

bool LevelGoals::AddFlyingRecipeAmount(const FlyingRecipeCreationDelegate& creationDelegate, Goal& goal,
                                       const Ptr<RecipeItemMessage>& item, int count) {
    // This overload has no late case: an item that the goal no longer lists is refused in every
    // ruleset.
    if (!item || !ListsItem(goal.RemainingItems(), item)) {
        return false;
    }
    CountAndFly(Owner(), creationDelegate, goal, item, count, false);
    return true;
}

bool LevelGoals::IsRecipeType(const Ptr<RecipeItemMessage>& item) const {
    return Owner().Game().IsRecipeType(item);
}

void LevelGoals::UpdateGoalWithMatchAtSlot(const Ref<Slot>& slot, const Ptr<Match>& match) {
    if (const Ptr<Goal> goal = Owner().Game().GetGoal()) {
        goal->UpdateProgressWithMatchAtSlot(slot, Owner(), Owner().GetBoardController(), match);
    }
}

void LevelGoals::UpdateGoalWithTileRemoval(const Ptr<Tile>& tile, const Ptr<Match>& match) {
    if (const Ptr<Goal> goal = Owner().Game().GetGoal()) {
        goal->UpdateProgressWithTileRemoval(tile, Owner(), Owner().GetBoardController(), match);
    }
}

int LevelGoals::TotalGoals() const {
    return Owner().Game().GetGoal() ? Owner().Game().GetGoal()->Required() : -1;
}

int LevelGoals::RemainingGoals() const {
    return Owner().Game().GetGoal() ? Owner().Game().GetGoal()->Remaining() : -1;
}

bool LevelGoals::ReachedGoal() const {
    // Without a goal this is false, so a level whose moves have run out goes to Upsell and not to
    // Won.
    return Owner().Game().GetGoal() && Owner().Game().GetGoal()->ReachedGoal();
}

int LevelGoals::RecipeCount(const Ptr<RecipeItemMessage>& item) const {
    // Without a goal the answer is 0 and not -1, so that the count reads as nothing left to
    // collect.
    return Owner().Game().GetGoal() ? Owner().Game().GetGoal()->RemainingForItem(item) : 0;
}

bool LevelGoals::CanRecipeBeFilledWithMatch(const Ptr<Match>& match) const {
    return Owner().Game().GetGoal() && Owner().Game().GetGoal()->CanProgressBeCompleteWithMatch(match);
}

void LevelGoals::AddToRecipe(const Ptr<RecipeItemMessage>& item, int amount) {
    if (const Ptr<Goal> goal = Owner().Game().GetGoal()) {
        goal->AddToRecipe(item, amount);
    }
    // Sent even without a goal, so listeners can't take it as proof that the progress changed.
    GameController::TriggerPuzzleGameUpdated();
}

void LevelGoals::CompleteGoal() {
    if (const Ptr<Goal> goal = Owner().Game().GetGoal()) {
        goal->CompleteGoal();
    }
    GameController::TriggerPuzzleGameUpdated();
}

bool LevelGoals::ShouldAddDropIngredientTile(int piecesDroppedSinceLastIngredient) const {
    // The level type is checked first, so the ingredients on the screen are counted in drop levels
    // alone.
    return Owner().Game().GetLevelType() == LevelType::Drop &&
           Owner().Game().ShouldAddDropIngredientTile(Owner().GetBoardController().DropIngredientCountsOnScreen(),
                                                      piecesDroppedSinceLastIngredient);
}

Ptr<TileMessage> LevelGoals::NextFallingDropIngredientTileMessage(DropIngredientType lastCollectedType) const {
    // The level type is not checked here, unlike in ShouldAddDropIngredientTile.
    return Owner().Game().NextFallingDropIngredientTileMessage(
        Owner().GetBoardController().DropIngredientCountsOnScreen(), lastCollectedType);
}

} // namespace velmora
