/*
 * Swaps a copycat tile for the coloured piece it stands for, in step with an animator clip.
 * `Create` readies the clip over the slot, `Run` starts it and destroys the old tile, and
 * `TransitionToNonblocking` puts the new tile in the slot. That last step is called by the clip
 * and again by `Run` once the clip is over; the `_tileMade` flag lets just the first call act.
 */
#include "puzzle/animations/obstacles/BoardAnimationCopycat.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/pieces/TilePropertyCopycat.h"

namespace velmora {

Ptr<IBoardAnimation> BoardAnimationCopycat::Create(const Ref<Slot>& slot) {
    const auto copycat = slot ? slot->TileProperty<TilePropertyCopycat>() : nullptr;
    if (!copycat) {
        return nullptr;
    }
    const auto animation = InstantiatePath(kTemplatePath)->GetComponent<Self>();
    animation->_slot = slot;
    // Copied now, because `Run` destroys the copycat tile before the new piece is made.
    animation->_color = copycat->replacementColor;
    // Held still until `Run` enables it, so that the clip does not start ahead of its turn.
    animation->_animator->SetEnabled(false);
    animation->_newTileRenderer->SetSharedMaterial(TilePropertyColored::MaterialForColor(animation->_color));
    animation->GetTransform()->SetPosition(slot->WorldPosition());
    return animation;
}

Routine BoardAnimationCopycat::Run() {
    _animator->SetEnabled(true);
    PlayBoardSound("sound/sfx/sfx_copycat_reveal/sfx_copycat_reveal.wav", "copycat_reveal");
    if (_slot) {
        // This has to come before the transition, which makes no piece while the slot still holds
        // a tile.
        _slot->DestroyTile(0, false, false, LevelBoardController());
    }
    co_yield WaitForAnimator(_animator);
    // A clip that was cut short still leaves a piece in the cell.
    TransitionToNonblocking();
    co_yield WaitForEndOfFrame();
    Done = true;
}

void BoardAnimationCopycat::TransitionToNonblocking() {
    if (std::exchange(_tileMade, true)) {
        return;
    }
    LevelAnimations::OfLevel().MakeBlockingAnimationNonBlocking(Ptr<IBoardAnimation>(this));
    if (!_slot || _slot->HasTile()) {
        return;
    }
    const Ptr<Tile> tile = LevelBoard().GetTileFactory().Create(TileMessage::Colored(_color), _slot);
    if (tile && tile->tileBehaviour) {
        // The rest of the clip now hangs on the new piece's view, and so follows it if the board
        // moves the piece.
        GetTransform()->SetParent(tile->tileBehaviour->GetTransform(), true);
    }
}

DESCRIBE(BoardAnimationCopycat) {
    FIELD(_animator);
    FIELD(_newTileRenderer);
    HANDLER(TransitionToNonblocking);
}

} // namespace velmora
