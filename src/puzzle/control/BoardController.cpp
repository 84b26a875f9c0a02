/*
 * Holds the board, its level state and its state machine together, and gives board code one place
 * to reach the level's moves, goals and priorities. Awake builds the board and its helpers;
 * SetupForLevel then clears what the last level left and loads the state, tile factory, board and
 * borders of the new one. StartFastBoardStateMachine starts the update routine, and the end of the
 * fade-in moves it to Idle. BoardLevelState carries what the steps share, such as the swapped
 * slots, the suggested match and the tiles awaiting destruction. Many queries go straight to the
 * GameController singleton, which must exist by then.
 */
#include "puzzle/control/BoardController.h"

#include "app/control/VoiceoverManager.h"
#include "config/game/AppConfig.h"
#include "core/extensions/ListExtensions.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/BackgroundController.h"
#include "puzzle/control/BoardItemsController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/BorderController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelFeatures.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/TargetPriorities.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/slots/SlotPropertyGlass.h"
#include "puzzle/states/SwapDetector.h"
#include "puzzle/tiles/TileColorExtensions.h"
#include "services/Hooks.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

namespace {

constexpr float kFirstColumnX = -4;
constexpr Vec2 kPortraitOffset{0, -0.68f};
constexpr float kSwapDistancePixels = 15;
constexpr float kSwapSideAngle = 15;
constexpr int kMatchesWorthPraise = 3;

} // namespace

// A state exists from the start, because OnDisable reads its list of marked tiles and may run
// before any level is set up.
BoardController::BoardController() : _state(New<BoardLevelState>()) {}

Vec2 BoardController::BoardOffset() {
    return Hooks().portraitLayoutsEnabled() ? kPortraitOffset : Vec2(0);
}

/// The upright board stands on the bottom of the screen's safe area.
Vec2 BoardController::BoardOrigin() {
    // The landscape height stays when portrait layouts are off or no UI camera is found. Otherwise
    // only y is replaced: if the safe area's bottom lies at a world height of -8, the portrait
    // offset makes the origin (-4, -8.68).
    Vec2 origin(kFirstColumnX, LANDSCAPE_OFFSET_Y);
    const Ref<GameObject> uiCamera = GameObject::FindWithTag("UICamera");
    if (uiCamera && Hooks().portraitLayoutsEnabled()) {
        const Rect safeArea = DeviceUtils::Instance().SafeArea();
        origin.y = uiCamera->GetComponent<Camera>()->ScreenToWorldPoint({safeArea.x, safeArea.y, 0}).y;
    }
    return origin + BoardOffset();
}

void BoardController::Awake() {
    _borderController = GetComponent<BorderController>();
    _boardItemsController = GetComponent<BoardItemsController>();
    _swapDetector = New<SwapDetector>(*this, kSwapDistancePixels, kSwapSideAngle);
    _board = GetComponent<PuzzleBoard>();
    // The factory must be made before the board is initialized with it.
    _tileFactory = New<TileFactory>();
    _board->Initialize(_tileFactory, BoardOrigin());
}

void BoardController::OnEnable() {
    _swapDetector->SetEnabled(true);
}

void BoardController::OnDisable() {
    DestroyMarkedTiles();
    _swapDetector->SetEnabled(false);
}

/// Their views have left the slots, so clearing the board would not take them along.
void BoardController::DestroyMarkedTiles() {
    // The list is emptied before the loop starts, so a call that comes back here while views are
    // being destroyed finds nothing, and no tile is destroyed twice.
    for (const Ptr<Tile>& tile : std::exchange(_state->tilesMarkedForDestruction, {})) {
        tile->Property()->DestroyView(false, false);
        if (tile->tileBehaviour) {
            Destroy(tile->tileBehaviour->GetGameObject());
        }
    }
}

void BoardController::SetupForLevel(const Ptr<PuzzleMessage>& puzzle) {
    // The last level's states must not act on the new board.
    _stateMachine.InitializeBoardStates(*this);
    _swapDetector->Reset();
    // Cleared directly and not through SetSelectedSlot, which would reach for the tile of a slot
    // from the last level.
    _selectedSlot = nullptr;
    // Must come before SetupState, which replaces the state and with it the list of tiles still to
    // be destroyed.
    DestroyMarkedTiles();

    SetupState(*puzzle);
    _settings = puzzle->settings;
    _tileFactory->SetupForLevel(puzzle);
    _board->SetupForLevel(puzzle);
    // The borders are laid out from the board, so the board must already hold the new level.
    SetupBorders(puzzle);
    TileColorExtensions::ResetPuzzleColors();
}

void BoardController::SetupState(const PuzzleMessage& puzzle) {
    // A resumed level takes its moves and features from the saved state. Going on to the lines
    // below would give it a fresh count of moves and set its features up again.
    if (puzzle.savedState) {
        _state = New<BoardLevelState>(*puzzle.savedState);
        return;
    }
    _state = New<BoardLevelState>();
    _state->movesLeft = ResourceAmount(puzzle);
    LevelFeatures::SetUp(puzzle, *_state);
}

void BoardController::SetupBorders(const Ptr<PuzzleMessage>& puzzle) {
    if (_borderController) {
        _borderController->SetupForLevel(puzzle, *_board, true);
    }
    // The glass border is optional. Without it the glass keeps its own look, and the switch to
    // single-cell glass below is skipped.
    if (!_glassBorderController) {
        return;
    }
    _glassBorderController->SetupForLevel(puzzle, *_board, true);
    for (const Ref<Slot>& slot : _board->VisibleSlots()) {
        if (const auto glass = slot->Property<SlotPropertyGlass>(SlotPropertyType::Glass)) {
            glass->SwitchTo1x1GlassIfNeeded(slot);
        }
    }
}

void BoardController::RequestGlassBorderDeferredUpdate() {
    if (_glassBorderController) {
        _glassBorderController->DeferredUpdate(_board->Puzzle(), *_board, true);
    }
}

void BoardController::Clear() {
    _board->Clear();
}

void BoardController::FadeIn() {
    Fade(true);
}

void BoardController::FadeOut() {
    Fade(false);
}

void BoardController::Fade(bool fadeIn) {
    // Without a background controller the call does nothing. What fades is the cover over the
    // board: fading in makes it transparent.
    if (const auto background = GameController::Instance().GetBackgroundController()) {
        background->FadeForeground(fadeIn);
    }
}

void BoardController::OnBoardFadeInComplete() {
    _stateMachine.TransitionToState(BoardStateName::Idle);
}

void BoardController::StartFastBoardStateMachine() {
    Log::Info("Starting Fast Board State Machine");
    // An older routine is stopped first, or two of them would drive the same state machine.
    _stateUpdateRoutine.Stop();
    _stateUpdateRoutine = StartCoroutine(_stateMachine.StateUpdateCoroutine());
    // The debug editor goes to Idle at once, without waiting for a fade-in to finish.
    if (AppConfig::DEBUG_EDITOR_MODE()) {
        OnBoardFadeInComplete();
    }
}

std::string BoardController::GetCurrentStateName() const {
    const std::optional<BoardStateName> state = _stateMachine.CurrentState();
    // Before the machine has entered its first state there is no name to give.
    return state ? Concat(*state) : "UNKNOWN";
}

void BoardController::SetSwappedSlots(const Ref<Slot>& slot1, const Ref<Slot>& slot2) {
    _state->slot1Swapped = slot1;
    _state->slot2Swapped = slot2;
}

bool BoardController::ValidTap(const Ref<Slot>& slot, bool confirmingTap) const {
    // Both must agree: the board judges the cell, and the level's moves may still refuse it. The
    // moves are not asked once the board has said no.
    return _board->IsValidTap(slot, confirmingTap) && GameController::Instance().Moves().ValidTap(slot);
}

bool BoardController::ValidMove(const SlotList& slotsSwapped) const {
    return _board->IsValidMove(slotsSwapped) && GameController::Instance().Moves().ValidMove(slotsSwapped);
}

SlotList BoardController::SuggestedMove() {
    // The search is run anew at each call, so the suggestion fits the board as it stands. A match
    // gives its cells to swap; without one, the first cell with a tile that passes ValidTap is
    // suggested alone, and an empty list means that neither was found.
    FindSuggestedMatch();
    SlotList move;
    if (const Ptr<Match> match = _state->suggestedMatch) {
        AddIfNotNull(move, match->slot1ToSwap);
        AddIfNotNull(move, match->slot2ToSwap);
        // A move into an empty cell is suggested from that cell; the finger starts on the piece.
        if (move.size() == 2 && !move.front()->HasTile()) {
            std::swap(move.front(), move.back());
        }
        return move;
    }
    AddIfNotNull(
        move, GetFirst(_board->SlotsWithTile().ToList(), [&](const Ref<Slot>& slot) { return ValidTap(slot, true); }));
    return move;
}

bool BoardController::IsAtRest() const {
    GameController& game = GameController::Instance();
    // Marked tiles count as movement, because they have left their slots and the check of the
    // board's tiles below would miss them.
    if (game.Animations().HasBlockingAnimations() || game.Animations().BoardAnimating() ||
        !_state->tilesMarkedForDestruction.empty()) {
        return false;
    }
    // The state is tested apart from IsIdle, so that a tile on its way back from a refused swap
    // still counts as moving.
    return std::ranges::all_of(_board->Tiles().ToList(), [](const Ptr<Tile>& tile) {
        return tile->IsIdle() && tile->State() != TileState::SwappingBack;
    });
}

void BoardController::FindSuggestedMatch() {
    const Ptr<Match> taught = GameController::Instance().Game().TutorialSuggestedMatch();
    // The tutorial's match goes first, but only if it names slots to swap; otherwise the match
    // finder chooses, and it may leave no suggestion.
    _state->suggestedMatch =
        taught && taught->HasSlotsToSwap() ? taught : _board->GetMatchFinder().FindSuggestedTiles();
}

void BoardController::SetSelectedSlot(const Ref<Slot>& slot) {
    // Choosing the same slot again must not restart its particle.
    if (slot == _selectedSlot) {
        return;
    }
    // The tile may have left the old slot since it was selected, so there may be no particle to
    // stop. A null slot just clears the selection.
    if (_selectedSlot && _selectedSlot->HasTile()) {
        _selectedSlot->GetTile()->StopSelectionParticle();
    }
    _selectedSlot = slot;
    if (slot && slot->HasTile()) {
        slot->GetTile()->PlaySelectionParticle();
    }
}

void BoardController::UpdateGameWithMatchAtSlot(const Ref<Slot>& slot, const Ptr<Match>& match) {
    GameController::Instance().Goals().UpdateGoalWithMatchAtSlot(slot, match);
}

void BoardController::UpdateGameWithTileRemovalAtSlot(const Ref<Slot>& slot, const Ptr<Match>& match) {
    // The tile is read from its slot, so this must be called while the tile is still there.
    const Ptr<Tile> tile = slot->GetTile();
    // Locks and cannons are told of the removal unless the match creates a special tile that has
    // clearScore set. A removal without a match, as when match is null, does reach them, with a
    // delay of 0.
    if (!match || !match->specialToCreate || !match->specialToCreate->clearScore) {
        const float delay = match ? match->RemovalDelay() : 0;
        _board->UpdateLocksForRemovedTile(tile, delay);
        _board->UpdateChargeableCannonsForRemovedTile(tile, delay);
    }
    if (slot->HasTileWithProperty(TilePropertyType::DropIngredient)) {
        // Kept for NextFallingDropIngredientDescriptor, which hands this type to the goals when it
        // asks for the next ingredient to fall.
        _state->lastCollectedDropIngredientType = tile->GetDropIngredientType();
    }
    GameController::Instance().Goals().UpdateGoalWithTileRemoval(tile, match);
}

void BoardController::UpdateGameWithMoveMade() {
    GameController::Instance().Moves().UpdateMovesMade();
}

bool BoardController::CanCurrentlyMakeMoves() const {
    return GameController::Instance().Moves().CanCurrentlyMakeMoves();
}

bool BoardController::CanStillMakeMoves() const {
    return GameController::Instance().Moves().CanStillMakeMoves();
}

bool BoardController::CanCreateSpecialTile(SpecialTileType type) const {
    return GameController::Instance().Moves().CanCreateSpecialTile(type);
}

bool BoardController::IsRecipeType(const Ptr<RecipeItemMessage>& item) const {
    return GameController::Instance().Goals().IsRecipeType(item);
}

void BoardController::AddToRecipe(const Ptr<RecipeItemMessage>& item, int amount) {
    GameController::Instance().Goals().AddToRecipe(item, amount);
}

Ptr<TileMessage> BoardController::NextFallingDropIngredientDescriptor() const {
    return GameController::Instance().Goals().NextFallingDropIngredientTileMessage(
        _state->lastCollectedDropIngredientType);
}

bool BoardController::ReachedGoal() const {
    return GameController::Instance().Goals().ReachedGoal();
}

bool BoardController::InTutorial() const {
    return GameController::Instance().Moves().InTutorial();
}

int BoardController::PriorityForFirework(const Ref<Slot>& slot) const {
    return GameController::Instance().Priorities().PriorityForFirework(slot);
}

int BoardController::PriorityForEspressoRocket(const Ptr<Match>& triggeringMatch, const Ref<Slot>& slot) const {
    return GameController::Instance().Priorities().PriorityForEspressoRocket(triggeringMatch, slot);
}

int BoardController::PriorityForZap(const Ref<Slot>& slot) const {
    return GameController::Instance().Priorities().PriorityForZap(slot);
}

bool BoardController::IsImpossibleGame() const {
    return GameController::Instance().GameIsImpossible();
}

void BoardController::SetGameIsImpossible(bool impossible) {
    GameController::Instance().SetGameIsImpossible(impossible);
}

void BoardController::SetTilesEnabled(bool enabled) {
    for (const Ptr<Tile>& tile : _board->Tiles()) {
        // A tile may be without a behaviour; it is passed over.
        if (tile->tileBehaviour) {
            tile->tileBehaviour->SetEnabled(enabled);
        }
    }
}

void BoardController::DestroyVisibleBreakableTraps() {
    for (const Ref<Slot>& slot : _board->VisibleSlots()) {
        if (const Ref<SlotProperty> trap = slot->Property(SlotPropertyType::BreakableTrap)) {
            // The particles are played while the slot still has the trap; the removal follows.
            trap->PlayRemovalParticles(slot->GetGameObject());
            slot->RemoveProperty(SlotPropertyType::BreakableTrap, this);
        }
    }
}

void BoardController::ShowBigWordText() {
    // The count goes back to 0 whether or not praise is played. A count of 3 is praised and
    // cleared; a count of 2 passes in silence and is cleared too, so the next run starts from
    // nothing.
    if (std::exchange(_state->consecutiveBigWordMatches, 0) >= kMatchesWorthPraise) {
        VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::Praise);
    }
}

DESCRIBE(BoardController) {
    // Optional, so a board may come without one; the methods that use it test for null first.
    OPTIONAL_FIELD(_glassBorderController);
}

} // namespace velmora
