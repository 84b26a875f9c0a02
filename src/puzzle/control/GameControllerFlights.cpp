/*
 * Hands floating match score texts for a set of slots to the level's LevelAnimations through
 * AddNonblockingAnimation; in Arctic mode both methods return without creating anything.
 */
#include "puzzle/control/GameController.h"

#include "engine/canvas/RectTransform.h"
#include "messages/puzzle/MessageHelpers.h"
#include "puzzle/animations/flights/BoardAnimationCollectibleResource.h"
#include "puzzle/animations/flights/BoardAnimationGardenRecipeItem.h"
#include "puzzle/animations/flights/BoardAnimationResource.h"
#include "puzzle/animations/flights/BoardAnimationResourceShadow.h"
#include "puzzle/animations/generic/BoardAnimationMatchScoreText.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/goals/GoalGlass.h"
#include "puzzle/screen/PuzzleRecipeView.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"

namespace velmora {

void GameController::AddFloatingMatchScoreTextForColored(const SlotSet& slots, float delay) {
    if (!PuzzleConfig::IsArctic()) {
        _animations->AddNonblockingAnimation(BoardAnimationMatchScoreText::CreateForColored(slots, delay), true);
    }
}

// Differs from the colored variant in the factory alone: the type goes to CreateForType, while the
// delay, the mode test and the way the text is added are the same, so a change to one of these
// belongs in both.
void GameController::AddFloatingMatchScoreTextForType(const SlotSet& slots, float delay, TilePropertyType type) {
    if (!PuzzleConfig::IsArctic()) {
        _animations->AddNonblockingAnimation(BoardAnimationMatchScoreText::CreateForType(slots, delay, type), true);
    }
}

} // namespace velmora
