/*
 * Plays the opening of a question box with the revealed tile's own picture inside the clip.
 * Configure moves the picture into the animated container, Run plays the clip, and
 * RestoreTileParent gives the picture back. The picture must leave the box before the box is
 * destroyed, or it would go with it.
 */
#include "puzzle/animations/arctic/BoardAnimationArcticQuestionBox.h"

#include "engine/animation/Animator.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"

namespace velmora {

Ptr<IBoardAnimation> BoardAnimationArcticQuestionBox::Create(const Ref<Slot>&, const Ptr<Tile>& tile) {
    // The null result can be added to a BoardAnimationList, which ignores it.
    if (!tile || !tile->tileBehaviour) {
        return nullptr;
    }
    const auto box =
        InstantiatePath("puzzle/tiles/question_box/QuestionBoxAnimation", tile->tileBehaviour->GetTransform())
            ->GetComponent<Self>();
    box->Configure(tile);
    return box;
}

void BoardAnimationArcticQuestionBox::Configure(const Ptr<Tile>& tile) {
    _tile = tile;
    // Keeps the clip still until Run enables it.
    _animator->SetEnabled(false);
    if (const Ref<GameObject> picture = tile->Property()->ViewObject()) {
        if (const Ref<Animator> animator = picture->GetComponentInChildren<Animator>()) {
            // The picture's own animator must not lose its state when the move between parents
            // disables it.
            animator->SetKeepStateOnDisable(true);
        }
        picture->GetTransform()->SetParent(_tileContainer->GetTransform(), false);
    }
}

void BoardAnimationArcticQuestionBox::RestoreTileParent() {
    // Run and OnDisable both come here; clearing _tile first makes the second call do nothing.
    const Ref<Tile> tile = std::exchange(_tile, nullptr);
    const Ref<GameObject> picture = tile && tile->tileBehaviour ? tile->Property()->ViewObject() : nullptr;
    if (picture && tile->tileBehaviour->GetGameObject()->ActiveInHierarchy()) {
        // Its own placement is kept, since a clip that is cut short has left the container at any size.
        picture->GetTransform()->SetParent(tile->tileBehaviour->GetTransform(), false);
        picture->GetTransform()->SetAsFirstSibling();
    }
}

Routine BoardAnimationArcticQuestionBox::Run() {
    _animator->SetEnabled(true);
    co_yield WaitForAnimator(_animator);
    RestoreTileParent();
    // Done is held back until the frame in which the picture went home is over.
    co_yield WaitForEndOfFrame();
    Done = true;
}

DESCRIBE(BoardAnimationArcticQuestionBox) {
    FIELD(_animator);
    FIELD(_tileContainer);
}

} // namespace velmora
