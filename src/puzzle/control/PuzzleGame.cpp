/*
 * Sets a level up and answers the board's questions while it runs, mostly by passing them to the
 * goal or the tutorial. Set-up removes the previous level's objects, makes the goal, settles the
 * seed and then has the board filled. Goal and tutorial can both be absent: without a goal the
 * item queries answer no, and without a tutorial its gates let everything through. The seed
 * outlives a set-up, so a replay before the first move gives the same board. The move counters are
 * not kept here but in the shared level state.
 */
#include "puzzle/control/PuzzleGame.h"

#include "core/extensions/ListExtensions.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/TutorialMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardInitializer.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/goals/GoalDrop.h"
#include "puzzle/goals/GoalGlass.h"
#include "puzzle/tutorial/Tutorial.h"

namespace velmora {

void PuzzleGame::SetupForLevel(const Ptr<PuzzleMessage>& level, PuzzleBoard& board) {
    // This must come before the new goal is assigned, because it resets and drops whatever goal
    // and tutorial the members hold.
    DestroyObjects();
    GameWon = false;
    impossibleGame = false;
    puzzle = level;
    _goal = MakeGoal(level, board);
    recipeIngredientViews.clear();
    // Saved amounts replace the full ones of the new goal. An empty map means there is nothing to
    // resume, and the goal stays as built.
    if (_goal && !level->savedRecipeAmounts.empty()) {
        _goal->InitializeRemainingItems(level->savedRecipeAmounts);
    }

    const Ptr<TutorialMessage> tutorial = LevelFlow::Current().GetTutorial(level);
    // UseSeed clears this flag, so a second set-up keeps the seed until a move or
    // MakeEligibleForNewSeed raises it again. A seed fixed beforehand through SetLevelSeed is kept
    // in the same way.
    if (_eligibleForNewSeed) {
        UseSeed(GetSeed(*level));
    }
    if (tutorial && !tutorial->steps.empty()) {
        _tutorial = GameObject::Create("Tutorial", GetTransform())->AddComponent<Tutorial>();
        _tutorial->Initialize(board, level);
        // A tutorial's own seed wins even over a kept or fixed one; 0 means that the tutorial has
        // none.
        if (tutorial->seed != 0) {
            UseSeed({tutorial->seed, SeedType::Tutorial});
        }
    }
    // The seed has to be in place before the board is filled, or the same seed would not give the
    // same board.
    board.SetupWithSeed(_levelSeed);
    board.GetBoardInitializer().FillBoard(level, board);
}

Ptr<Goal> PuzzleGame::MakeGoal(const Ptr<PuzzleMessage>& level, PuzzleBoard& board) {
    if (!level->goal) {
        return nullptr;
    }
    switch (level->goal->levelType) {
    case LevelType::Recipe: return New<GoalRecipe>(*level);
    case LevelType::Drop: return New<GoalDrop>(*level);
    case LevelType::Glass: return New<GoalGlass>(*level, board);
    default: return nullptr;
    }
}

void PuzzleGame::DestroyObjects() {
    // The member is emptied before the object is destroyed, so a repeated call, such as OnDisable
    // after an explicit clean-up, finds nothing left to do. The whole object made in SetupForLevel
    // goes, not just its component.
    if (const Ref<Tutorial> tutorial = std::exchange(_tutorial, nullptr)) {
        Destroy(tutorial->GetGameObject());
    }
    if (const Ptr<Goal> goal = std::exchange(_goal, nullptr)) {
        goal->Reset();
    }
}

void PuzzleGame::OnDisable() {
    DestroyObjects();
}

void PuzzleGame::UseSeed(const LevelSeed& seed) {
    SetLevelSeed(seed.seed);
    LevelSeedType = seed.type;
    LevelSeedRevision = seed.revision;
}

void PuzzleGame::SetLevelSeed(int seed) {
    _levelSeed = seed;
    _eligibleForNewSeed = false;
}

LevelType PuzzleGame::GetLevelType() const {
    // Recipe is also the answer without a level or goal, so it does not prove that a recipe goal
    // exists.
    return puzzle && puzzle->goal ? puzzle->goal->levelType : LevelType::Recipe;
}

bool PuzzleGame::IsRecipeType(const Ptr<RecipeItemMessage>& item) const {
    return _goal && _goal->RemainingForItem(item) > 0;
}

bool PuzzleGame::IsPaintMode() const {
    return _goal && _goal->RequiredForItem(RecipeItemMessage::ForSlotProperty(SlotPropertyType::Paint)) > 0;
}

bool PuzzleGame::ShouldAddDropIngredientTile(const DropIngredientCounts& onScreen,
                                             int piecesDroppedSinceLastIngredient) const {
    // The cast gives null for any other kind of goal, and the answer is then no.
    const Ptr<GoalDrop> goal = _goal.As<GoalDrop>();
    return goal && goal->ShouldAddDropIngredientTile(onScreen, piecesDroppedSinceLastIngredient);
}

Ptr<TileMessage> PuzzleGame::NextFallingDropIngredientTileMessage(const DropIngredientCounts& onScreen,
                                                                  DropIngredientType lastCollectedType) const {
    const Ptr<GoalDrop> goal = _goal.As<GoalDrop>();
    return goal ? goal->NextFallingDropIngredientDescriptor(onScreen, lastCollectedType) : nullptr;
}

void PuzzleGame::MakeMove() {
    // The seed is released before the moves are checked, so this happens even when no move is
    // left. Otherwise 5 left and 10 made become 4 and 11.
    MakeEligibleForNewSeed();
    if (CanStillMakeMoves()) {
        BoardLevelState& state = LevelState();
        --state.movesLeft;
        ++state.movesMade;
    }
}

bool PuzzleGame::CanStillMakeMoves() const {
    return LevelMoves::OfLevel().MovesLeft() > 0;
}

bool PuzzleGame::PauseButtonEnabled() const {
    // While the tutorial is running, its message alone decides. After that the button works until
    // the goal is reached or the moves run out; a level without a goal keeps it enabled even with
    // no moves left.
    if (InTutorial()) {
        return !_tutorial->tutorialMessage->disablePauseButton;
    }
    return !_goal || (!_goal->ReachedGoal() && CanStillMakeMoves());
}

bool PuzzleGame::ReplayButtonEnabled() const {
    // This asks whether there is a tutorial, not whether it is still running, so the restriction
    // also holds after InTutorial turns false.
    return !_tutorial || !_tutorial->tutorialMessage->disableReplayButton;
}

bool PuzzleGame::InTutorial() const {
    return _tutorial && _tutorial->InTutorial();
}

bool PuzzleGame::CanCurrentlyMakeMoves() const {
    return !_tutorial || !_tutorial->BlockInput();
}

bool PuzzleGame::ValidTap(const Ref<Slot>& slot) const {
    return !_tutorial || _tutorial->ValidTap(slot);
}

bool PuzzleGame::ValidMove(const SlotList& slotsSwapped) const {
    return !_tutorial || _tutorial->ValidMove(slotsSwapped);
}

bool PuzzleGame::ValidBoostSlotSelectedForTutorial(const Ref<Slot>& slot) const {
    return !_tutorial || _tutorial->ValidBoostSlotSelected(slot);
}

bool PuzzleGame::ValidBoostSelectedForTutorial(BonusType boostType) const {
    return !_tutorial || _tutorial->ValidBoostSelected(boostType);
}

bool PuzzleGame::CanCreateSpecialTileType(SpecialTileType type) const {
    return !_tutorial || !ContainsItem(_tutorial->tutorialMessage->disabledSpecialTileTypes, type);
}

Ptr<Match> PuzzleGame::TutorialSuggestedMatch() const {
    return _tutorial ? _tutorial->SuggestedMatch() : nullptr;
}

BonusType PuzzleGame::BonusTypeToSelect() const {
    return _tutorial ? _tutorial->BonusTypeToSelect() : BonusType::None;
}

DESCRIBE(PuzzleGame) {}

} // namespace velmora
