#include "puzzle/control/BoardController.h"

#include "engine/scene/GameObject.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/BoardItemsController.h"
#include "puzzle/control/BorderController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/matching/Match.h"

namespace velmora {

// TODO(level-flow): all that the header declares beyond what the board itself calls and the blast areas; the portrait
// origin and the swap detector in Awake, OnEnable and OnDisable; the streak flags and the borders in SetupForLevel; the
// glass border in the field table.

void BoardController::Awake() {
    constexpr float kFirstColumnX = -4;
    _borderController = GetComponent<BorderController>();
    _boardItemsController = GetComponent<BoardItemsController>();
    _board = GetComponent<PuzzleBoard>();
    _tileFactory = New<TileFactory>();
    _board->Initialize(_tileFactory, {kFirstColumnX, LANDSCAPE_OFFSET_Y});
}

void BoardController::OnEnable() {}

void BoardController::OnDisable() {
    DestroyMarkedTiles();
}

/// Their views have left the slots, so clearing the board would not take them along.
void BoardController::DestroyMarkedTiles() {
    for (const Ptr<Tile>& tile : std::exchange(_state->tilesMarkedForDestruction, {})) {
        tile->Property()->DestroyView(false, false);
        if (tile->tileBehaviour) {
            Destroy(tile->tileBehaviour->GetGameObject());
        }
    }
}

void BoardController::SetupForLevel(const Ptr<PuzzleMessage>& puzzle) {
    DestroyMarkedTiles();
    if (puzzle->savedState) {
        _state = New<BoardLevelState>(*puzzle->savedState);
    } else {
        _state = New<BoardLevelState>();
        _state->movesLeft = ResourceAmount(*puzzle);
    }
    _settings = puzzle->settings;
    _tileFactory->SetupForLevel(puzzle);
    _board->SetupForLevel(puzzle);
}

void BoardController::SetSelectedSlot(const Ref<Slot>& slot) {
    if (slot == _selectedSlot) {
        return;
    }
    if (_selectedSlot && _selectedSlot->HasTile()) {
        _selectedSlot->GetTile()->StopSelectionParticle();
    }
    _selectedSlot = slot;
    if (slot && slot->HasTile()) {
        slot->GetTile()->PlaySelectionParticle();
    }
}

void BoardController::UpdateGameWithMatchAtSlot(const Ref<Slot>& slot, const Ptr<Match>& match) {
    GameController::Instance().UpdateGoalWithMatchAtSlot(slot, match);
}

void BoardController::UpdateGameWithTileRemovalAtSlot(const Ref<Slot>& slot, const Ptr<Match>& match) {
    const Ptr<Tile> tile = slot->GetTile();
    if (!match || !match->specialToCreate || !match->specialToCreate->clearScore) {
        const float delay = match ? match->RemovalDelay() : 0;
        _board->UpdateLocksForRemovedTile(tile, delay);
        _board->UpdateChargeableCannonsForRemovedTile(tile, delay);
    }
    if (slot->HasTileWithProperty(TilePropertyType::DropIngredient)) {
        _state->lastCollectedDropIngredientType = tile->GetDropIngredientType();
    }
    GameController::Instance().UpdateGoalWithTileRemoval(tile, match);
}

bool BoardController::IsRecipeType(const Ptr<RecipeItemMessage>& item) const {
    return GameController::Instance().IsRecipeType(item);
}

DESCRIBE(BoardController) {}

} // namespace velmora
