/*
 * Lets a newly made tile's own picture take part in the merge clip. MakeTile must come first, then
 * BorrowPicture, which moves the picture into the template; Run or Destroy gives it back.
 */
#include "puzzle/animations/creation/NewTileMerge.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/board/TileFactory.h"

namespace velmora {

void NewTileMerge::MakeTile(const Ptr<TileMessage>& message, const Ref<Slot>& slot, TileFactory& tileFactory) {
    _newTileView = tileFactory.Create(message, slot)->tileBehaviour->GetTransform();
    GetTransform()->SetParent(_newTileView, false);
}

void NewTileMerge::BorrowPicture(int raiseSortingOrderBy) {
    // The animation is itself a child of the tile's view; when it is the first, there is no
    // picture to borrow.
    if (_newTileView->GetChild(0) == GetTransform()) {
        return;
    }
    _newTileContents = _newTileView->GetChild(0);
    _newTileContents->SetParent(_newTileContainer, false);
    // Cancels the template's turn, so that must be set before.
    _newTileContents->SetAngle(-GetTransform()->Angle());
    _raisedBy = raiseSortingOrderBy;
    ShiftSortingOrder(_raisedBy);
}

void NewTileMerge::ReturnPicture() {
    // Makes a second return harmless, as Destroy calls this after Run has done so.
    if (!_newTileContents || !_newTileView) {
        return;
    }
    _newTileContents->SetParent(_newTileView, false);
    // BorrowPicture looks for the picture at child 0.
    _newTileContents->SetAsFirstSibling();
    _newTileContents->SetAngle(0);
    // Must precede the reset below, as it reads _newTileContents.
    ShiftSortingOrder(-_raisedBy);
    _newTileContents = nullptr;
}

void NewTileMerge::ShiftSortingOrder(int by) const {
    for (const Ref<Renderer>& part : _newTileContents->GetComponentsInChildren<Renderer>(true)) {
        part->SetSortingOrder(part->SortingOrder() + by);
    }
}

Routine NewTileMerge::Run() {
    if (_newTileContents) {
        if (_delay > 0) {
            _animator->SetEnabled(false);
            co_yield WaitForSeconds(_delay);
        }
        co_yield MergeAnimation::Run();
        ReturnPicture();
    }
    Done = true;
}

void NewTileMerge::Destroy() {
    ReturnPicture();
    MergeAnimation::Destroy();
}

DESCRIBE(NewTileMerge) {
    FIELD(_newTileContainer);
}

} // namespace velmora
