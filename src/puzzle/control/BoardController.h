#pragma once

#include "engine/scene/Component.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/states/FastBoardStateMachine.h"

namespace velmora {

class BoardItemsController;
struct BoardLevelState;
class BorderController;
class CustomEntranceMessage;
class PuzzlePointMessage;
class PuzzleSettingsMessage;
class SwapDetector;
class TileFactory;

/// Drives the board of a level. It owns the level's state and the board state machine, and is how the board states
/// reach the board, the input and the game's rules.
class BoardController : public Component {
    DESCRIBED(BoardController, Component)

public:
    static constexpr float LANDSCAPE_OFFSET_Y = -6.3f;
    static Vec2 BoardOffset();

    BoardController();

    /// Replaced at every SetupForLevel.
    BoardLevelState& State() const { return *_state; }
    PuzzleBoard& Board() const { return *_board; }
    SwapDetector& GetSwapDetector() const { return *_swapDetector; }
    FastBoardStateMachine& StateMachine() { return _stateMachine; }
    Ref<BorderController> GetBorderController() const { return _borderController; }
    /// May be absent.
    Ref<BorderController> GlassBorderController() const { return _glassBorderController; }
    Ref<BoardItemsController> GetBoardItemsController() const { return _boardItemsController; }

    void SetupForLevel(const Ptr<PuzzleMessage>& puzzle);
    void Clear();
    void FadeIn();
    void FadeOut();
    void OnBoardFadeInComplete();

    void StartFastBoardStateMachine();
    void TransitionToStateRemoving() { _stateMachine.TransitionToState(BoardStateName::Removing); }
    bool IsIdle() const { return _stateMachine.IsCurrentState(BoardStateName::Idle); }
    bool IsFalling() const { return _stateMachine.IsCurrentState(BoardStateName::Falling); }
    /// "UNKNOWN" before the first state is entered.
    std::string GetCurrentStateName() const;

    void SetSwappedSlots(const Ref<Slot>& slot1, const Ref<Slot>& slot2);
    void ClearSwappedSlots() { SetSwappedSlots(nullptr, nullptr); }
    Ref<Slot> SelectedSlot() const { return _selectedSlot; }
    /// Moves the selection marker too.
    void SetSelectedSlot(const Ref<Slot>& slot);
    bool ValidTap(const Ref<Slot>& slot, bool confirmingTap) const;
    bool ValidMove(const SlotList& slotsSwapped) const;
    /// Stores the tutorial's move, or else the best one, as the state's `suggestedMatch`.
    void FindSuggestedMatch();
    /// The move that the hint would show, as the slots of a gesture: two to swap, the piece's first, or one to tap;
    /// empty when the board takes none. It looks the match up afresh.
    SlotList SuggestedMove();
    /// Nothing moves, falls, waits to be destroyed or holds the board.
    bool IsAtRest() const;

    void UpdateGameWithMoveMade();
    void UpdateGameWithMatchAtSlot(const Ref<Slot>& slot, const Ptr<Match>& match);
    void UpdateGameWithTileRemovalAtSlot(const Ref<Slot>& slot, const Ptr<Match>& match);

    /// The game controller's answers.
    bool CanCurrentlyMakeMoves() const;
    bool CanStillMakeMoves() const;
    bool CanCreateSpecialTile(SpecialTileType type) const;
    bool IsRecipeType(const Ptr<RecipeItemMessage>& item) const;
    void AddToRecipe(const Ptr<RecipeItemMessage>& item, int amount);
    Ptr<TileMessage> NextFallingDropIngredientDescriptor() const;
    bool ReachedGoal() const;
    bool InTutorial() const;
    int PriorityForFirework(const Ref<Slot>& slot) const;
    int PriorityForEspressoRocket(const Ptr<Match>& triggeringMatch, const Ref<Slot>& slot) const;
    int PriorityForZap(const Ref<Slot>& slot) const;
    bool IsImpossibleGame() const;
    void SetGameIsImpossible(bool impossible);

    const std::vector<Ptr<PuzzlePointMessage>>& GetEntrances() const;
    const std::vector<Ptr<CustomEntranceMessage>>& GetCustomEntrances() const;
    bool ShouldAddSpider() const;
    bool ShouldAddDropIngredientTile() const;
    bool IsTileSuitableForIngredientDrop(const Ref<Slot>& entrance) const;
    /// Includes those hidden in question boxes.
    DropIngredientCounts DropIngredientCountsOnScreen() const;

    void SetTilesEnabled(bool enabled);
    void RecomputeSymbols();
    void ClearSymbols();
    void DestroyVisibleBreakableTraps();
    void ShowBigWordText();
    void RequestGlassBorderDeferredUpdate();

    /// Blast areas around a cell, column by column. These hold Normal slots only.
    SlotList SlotsForSquareBomb(int x, int y) const;
    SlotList SlotsForSuperSquareBomb(int x, int y) const;
    SlotSet SlotsForTwoSquareBombs(int x, int y) const;
    SlotList SlotsForArcticBomb(int x, int y) const;
    SlotList SlotsForBomb(int x, int y) const;
    SlotList SlotsForGardenBomb(int x, int y) const;
    SlotList SlotsForTwoBombs(int x, int y) const;
    SlotList SlotsForTwoBombsAvalanche(int x, int y) const;
    SlotList SlotsForTwoBombsArctic(int x, int y) const;
    SlotList SlotsForGardenRocketLaunch(int x, int y) const;
    /// Throws std::out_of_range unless the type is SquareBomb, Bomb or LargeBomb.
    SlotList SlotsForMultiSizeBomb(int x, int y, SpecialTileType bombType) const;

    /// Blast lines, with slots of every type. Rows and columns stop at Icecream walls and Zivad plastic.
    SlotList SlotsForSmallDiagonalBlaster(int x, int y) const;
    SlotList SlotsForDiagonalBlaster(int x, int y) const;
    SlotList SlotsForRowBlaster(int x, int y) const;
    SlotList SlotsForColumnBlaster(int x, int y) const;
    /// Outward, without the origin. Throws std::out_of_range without a direction.
    SlotList SlotsForCannon(int x, int y, CannonDirection direction, bool blockedByWalls) const;

    /// Each appends its blaster's area to `allSlots` and plays its beams, which hold the board only when asked to.
    void AddRowSlotAnimationsForBlaster(int x, int y, SlotList& allSlots, bool addToBoardAnimations, float delay);
    void AddColumnSlotAnimationsForBlaster(int x, int y, SlotList& allSlots, bool addToBoardAnimations, float delay);
    void AddDiagonalSlotAnimationsForBlaster(int x, int y, SlotList& allSlots, bool addToBoardAnimations, float delay);
    void AddSmallDiagonalSlotAnimationsForBlaster(int x, int y, SlotList& allSlots, bool addToBoardAnimations,
                                                  float delay);
    void AddBombAnimations(const Ref<Slot>& slot, const SlotList& allSlots, float delay, bool screenShake);
    void AddAnimationsForCannon(int x, int y, CannonDirection direction, const SlotList& affectedSlots,
                                bool addToBoardAnimations, float delay);

    /// World positions: the leftmost, rightmost, highest and lowest.
    static std::array<Vec3, 4> GetMinMaxSlotPositions(const Ref<Slot>& startingSlot, const SlotList& affectedSlots);
    /// World positions: the lower left, lower right, upper left and upper right.
    static std::array<Vec3, 4> GetMinMaxDiagonalPositions(const Ref<Slot>& startingSlot, const SlotList& affectedSlots);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static Vec2 BoardOrigin();
    void DestroyMarkedTiles();
    void SetupState(const PuzzleMessage& puzzle);
    void SetupBorders(const Ptr<PuzzleMessage>& puzzle);
    void Fade(bool fadeIn);

    Ptr<BoardLevelState> _state;
    Ref<PuzzleBoard> _board;
    Ref<BorderController> _borderController;
    Ref<BorderController> _glassBorderController;
    Ref<BoardItemsController> _boardItemsController;
    Ptr<SwapDetector> _swapDetector;
    Ptr<PuzzleSettingsMessage> _settings;
    Ptr<TileFactory> _tileFactory;
    Ref<Slot> _selectedSlot;
    FastBoardStateMachine _stateMachine;
    Routine _stateUpdateRoutine;
};

} // namespace velmora
