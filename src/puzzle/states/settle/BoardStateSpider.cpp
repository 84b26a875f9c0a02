/*
 * Moves the spiders already on the board up one row and may add a new one, guarded by
 * hasRefreshedSpiders. EnterState gathers the spider slots, adds, then swaps each free spider with
 * the tile above it. UpdateState waits for the animations and for the tiles in _moved to become
 * idle before Removing. Without any spider, old or new, the chain goes on to Repairing.
 */
#include "puzzle/states/settle/BoardStateSpider.h"

#include "messages/puzzle/TileMessage.h"
#include "puzzle/animations/obstacles/BoardAnimationSpider.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/picker/ColorPicker.h"
#include "puzzle/tiles/pieces/TilePropertySpider.h"

namespace velmora {

void BoardStateSpider::EnterState() {
    BoardLevelState& state = State();
    if (state.ignorePostSettleActions || state.hasRefreshedSpiders || Controller().ReachedGoal()) {
        TransitionToState(BoardStateName::Repairing);
        return;
    }
    // The search comes before the adding, so a spider created in this pass is not in the list and
    // stays where it was put.
    FindSpiders();
    const bool added = AddSpiderIfNeeded();
    _moved.clear();
    if (!_spiders.empty()) {
        MoveSpiders();
    }
    state.hasRefreshedSpiders = true;
    if (_spiders.empty() && !added) {
        TransitionToState(BoardStateName::Repairing);
        return;
    }
    UpdateState();
}

void BoardStateSpider::UpdateState() {
    if (HasBlockingAnimations()) {
        return;
    }
    // Slots that have lost their tile meanwhile do not hold up the chain.
    const bool stillMoving = std::ranges::any_of(_moved, [](const Ref<Slot>& slot) {
        return slot && slot->HasTile() && slot->GetTile()->State() != TileState::Idle;
    });
    if (stillMoving) {
        return;
    }
    _moved.clear();
    TransitionToState(BoardStateName::Removing);
}

void BoardStateSpider::FindSpiders() {
    _spiders.clear();
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (slot->HasTileWithProperty(TilePropertyType::Spider)) {
            _spiders.push_back(slot);
        }
    }
}

bool BoardStateSpider::AddSpiderIfNeeded() {
    if (!Controller().ShouldAddSpider()) {
        return false;
    }
    const Ref<Slot> slot = Board().TilePicker().FindSpiderSlot(Board());
    if (!slot) {
        return false;
    }
    // The drawn colour is only a fallback. A coloured tile in the chosen slot passes its own
    // colour on to the spider, which is why it is read before the tile is destroyed.
    TileColor color = Board().TilePicker().FindFallingColor();
    if (slot->HasTile() && slot->GetTile()->GetColor() != TileColor::None) {
        color = slot->GetTile()->GetColor();
    }
    slot->DestroyTile(0, true, false, Controller());
    const auto settings = New<TilePropertySpiderMessage>();
    settings->color = color;
    Board().GetTileFactory().Create(TileMessage::Of(TilePropertyType::Spider, settings), slot);
    State().numMovesSinceLastSpiderDrop = 0;
    return true;
}

void BoardStateSpider::MoveSpiders() {
    _moved.clear();
    for (const Ref<Slot>& slot : _spiders) {
        if (slot->HasProperty(SlotPropertyType::Chain)) {
            continue;
        }
        // Rows count downwards, so a spider at (3,5) looks at (3,4). One that is chained, or has
        // no suitable slot above, stays put for this pass.
        const Ref<Slot> above = Board().SlotAt(slot->X, slot->Y - 1);
        if (above && TilePropertySpider::CanMoveFromTo(slot, above)) {
            SwapTiles(slot, above);
            _moved.push_back(slot);
            _moved.push_back(above);
        }
    }
}

void BoardStateSpider::SwapTiles(const Ref<Slot>& spiderSlot, const Ref<Slot>& slotAbove) {
    // Both tiles are fetched before either is reassigned, as the first AssignSlot may change what
    // the other slot returns.
    const Ptr<Tile> spider = spiderSlot->GetTile();
    const Ptr<Tile> other = slotAbove->GetTile();
    spider->AssignSlot(slotAbove);
    other->AssignSlot(spiderSlot);
    if (spider->tileBehaviour) {
        spider->tileBehaviour->GetTransform()->SetPosition(slotAbove->WorldPosition());
    }
    LevelAnimations::OfLevel().AddBlockingAnimation(BoardAnimationSpider::Create(spider, other));
    PlayBoardSound("sound/sfx/sfx_spider_move_up/sfx_spider_move_up.wav", "spider_move_up");
}

REGISTER_BOARD_STATE(Spider);

} // namespace velmora
