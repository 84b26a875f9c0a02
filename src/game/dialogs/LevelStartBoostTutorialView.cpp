/*
 * Picks a boost in the level-start dialog, points a spotlight at it and keeps an explanation
 * placed beside it until the icon is tapped. `Configure` resets everything through `Hide` and then
 * sets the state that `LateUpdate` and the tap handlers read.
 */
#include "game/dialogs/LevelStartBoostTutorialView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "game/dialogs/LevelStartView.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/boosts/PuzzleBoostView.h"
#include "ui/behaviours/Fades.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// Between the explanation and the overlay's sides.
constexpr float kExplanationMargin = 16;
/// How far the tail may go towards the explanation's ends.
constexpr float kTailReach = 0.15f;

} // namespace

// Repeats the placement while part one is active, so the explanation follows a boost that moves,
// even during the fade.
void LevelStartBoostTutorialView::LateUpdate() {
    if (_boostView && _boostTutorialPart1->ActiveInHierarchy()) {
        PlaceExplanation();
    }
}

void LevelStartBoostTutorialView::PlaceExplanation() {
    const RectTransform& area = RectTransform::Of(*_boostTutorialContainer->GetTransform());
    const float boostX = area.InverseTransformPoint(_boostView->GetTransform()->Position()).x;
    const float width = _explanation->RectSize().x;
    const float room = area.RectSize().x / 2 - kExplanationMargin;
    // The pivot sits over the boost; it is the share of the explanation that lies to the boost's left.
    const float mostLeft = (boostX + room) / width;
    // With an overlay 640 wide and an explanation 400 wide, `room` is 304. A boost at 200 gives
    // limits 0.74 and 1.26, so the pivot is 0.74 and the right edge lands on 304.
    const float leastLeft = 1 - (room - boostX) / width;
    // The `max` keeps the bounds in order, as `std::clamp` requires, when the explanation is wider
    // than the room. The tail limit is applied last and so outranks the margin.
    const float pivot =
        std::clamp(std::clamp(0.5f, leastLeft, std::max(leastLeft, mostLeft)), kTailReach, 1 - kTailReach);
    _explanation->SetPivot({pivot, _explanation->Pivot().y});
    // Measured from the explanation's middle: a pivot of 0.74 at width 400 moves the tail by 96.
    _explanationTail->SetX((pivot - 0.5f) * width);
}

void LevelStartBoostTutorialView::Hide() {
    _boostTutorialContainer->SetActive(false);
    _hasTutorial = false;
    _tutorial.reset();
    _boostView = {};
}

void LevelStartBoostTutorialView::Configure(const Ref<LevelStartView>& view, Tutorials tutorial, BonusType bonusType) {
    _view = view;
    // Comes before the early returns, so nothing of a former tutorial stays visible.
    Hide();
    if (HasCompletedTutorial(tutorial)) {
        return;
    }
    BoostController& boosts = BoostController::Instance();
    for (const Ref<PuzzleBoostView>& boostView : view->GetComponentsInChildren<PuzzleBoostView>(true)) {
        const Ptr<Boost> boost = boostView->GetBoost();
        if (boost && (bonusType == BonusType::InfiniteBoost ? boosts.HasInfiniteBoost(boost)
                                                            : boost->GetBonusType() == bonusType)) {
            _boostView = boostView;
            break;
        }
    }
    if (!_boostView) {
        return;
    }
    _hasTutorial = true;
    _tutorial = tutorial;
    _boostTutorialContainer->SetActive(true);
    _boostTutorialPart1->SetActive(true);
    _boostTutorialPart2->SetActive(false);
    // The enum's number is part of the text key, so renumbering `BonusType` would select other
    // texts.
    _text->SetText(Localize("BOOST:BONUS_TYPE:" + std::to_string(static_cast<int>(bonusType)) + ":TUTORIAL"));
    _boostSpotlight->SetTargetTransform(_boostView->GetTransform());
}

// Completes the tutorial, yet `HasTutorial` stays true until the next `Hide`.
void LevelStartBoostTutorialView::BoostIconTapped() {
    if (!_tutorial) {
        return;
    }
    UserTutorials().Complete(*_tutorial);
    // A second tap while it fades must not complete it again.
    _tutorial.reset();
    _boostTutorialPart1->AddComponent<FadeOutAndDeactivate>();
}

void LevelStartBoostTutorialView::BoostPlayTapped() {
    if (_view) {
        _view->LevelStartButtonPressed();
    }
}

DESCRIBE(LevelStartBoostTutorialView) {
    FIELD(_boostTutorialContainer);
    FIELD(_boostTutorialPart1);
    FIELD(_boostTutorialPart2);
    FIELD(_boostSpotlight);
    FIELD(_text);
    FIELD(_explanation);
    FIELD(_explanationTail);
    HANDLER(BoostIconTapped);
    HANDLER(BoostPlayTapped);
}

} // namespace velmora
