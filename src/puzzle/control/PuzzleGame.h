#pragma once

#include "engine/scene/Component.h"
#include "messages/puzzle/BonusType.h"
#include "messages/puzzle/LevelEnums.h"
#include "puzzle/goals/Goal.h"

namespace velmora {

class RectTransform;
class Tutorial;
struct LevelSeed;

/// The level being played: its definition, goal, tutorial and seed. It sits on the game controller's object.
class PuzzleGame : public Component {
    DESCRIBED(PuzzleGame, Component)

public:
    Ptr<PuzzleMessage> puzzle;
    /// Where the screen shows each goal item, for the items that fly there.
    MessageMap<Ptr<RecipeItemMessage>, Ref<RectTransform>> recipeIngredientViews;
    SeedType LevelSeedType = SeedType::None;
    int LevelSeedRevision = 0;
    /// The level cannot be finished.
    bool impossibleGame = false;
    bool GameWon = false;

    /// Makes the goal, chooses the seed, starts the tutorial and fills the board.
    void SetupForLevel(const Ptr<PuzzleMessage>& level, PuzzleBoard& board);
    /// Absent for a level type that is not played.
    static Ptr<Goal> MakeGoal(const Ptr<PuzzleMessage>& level, PuzzleBoard& board);
    void DestroyObjects();

    Ptr<Goal> GetGoal() const { return _goal; }
    LevelType GetLevelType() const;
    /// Whether the goal still needs the item.
    bool IsRecipeType(const Ptr<RecipeItemMessage>& item) const;
    bool IsPaintMode() const;
    bool ShouldAddDropIngredientTile(const DropIngredientCounts& onScreen, int piecesDroppedSinceLastIngredient) const;
    Ptr<TileMessage> NextFallingDropIngredientTileMessage(const DropIngredientCounts& onScreen,
                                                          DropIngredientType lastCollectedType) const;

    int GetLevelSeed() const { return _levelSeed; }
    /// Fixes the seed of the next set-up.
    void SetLevelSeed(int seed);
    /// Until this or a move, setting a level up again gives the same board.
    void MakeEligibleForNewSeed() { _eligibleForNewSeed = true; }

    void MakeMove();
    bool CanStillMakeMoves() const;
    bool PauseButtonEnabled() const;
    bool ReplayButtonEnabled() const;

    /// The tutorial's gates. Without a tutorial everything is allowed.
    bool IsTutorialLevel() const { return static_cast<bool>(_tutorial); }
    /// Absent without a tutorial.
    Ref<Tutorial> GetTutorial() const { return _tutorial; }
    bool InTutorial() const;
    bool CanCurrentlyMakeMoves() const;
    bool ValidTap(const Ref<Slot>& slot) const;
    bool ValidMove(const SlotList& slotsSwapped) const;
    bool ValidBoostSlotSelectedForTutorial(const Ref<Slot>& slot) const;
    bool ValidBoostSelectedForTutorial(BonusType boostType) const;
    bool CanCreateSpecialTileType(SpecialTileType type) const;
    Ptr<Match> TutorialSuggestedMatch() const;
    BonusType BonusTypeToSelect() const;

private:
    void OnDisable() override;
    void UseSeed(const LevelSeed& seed);

    Ptr<Goal> _goal;
    Ref<Tutorial> _tutorial;
    int _levelSeed = 0;
    bool _eligibleForNewSeed = true;
};

} // namespace velmora
