#include "game/dialogs/LevelStartBoostTutorialView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "core/extensions/GameObjectExtensions.h"
#include "game/dialogs/LevelStartView.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/boosts/PuzzleBoostView.h"
#include "ui/behaviours/Fades.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void LevelStartBoostTutorialView::Hide() {
    _boostTutorialContainer->SetActive(false);
    _hasTutorial = false;
    _tutorial.reset();
    _boostView = {};
}

void LevelStartBoostTutorialView::Configure(const Ref<LevelStartView>& view, Tutorials tutorial, BonusType bonusType) {
    _view = view;
    Hide();
    if (App::User().IsTutorialCompleted(tutorial)) {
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
    _text->SetText(Localize("BOOST:BONUS_TYPE:" + std::to_string(static_cast<int>(bonusType)) + ":TUTORIAL"));
    _boostSpotlight->SetTargetTransform(_boostView->GetTransform());
}

void LevelStartBoostTutorialView::BoostIconTapped() {
    if (!_tutorial) {
        return;
    }
    App::User().CompleteTutorial(*_tutorial);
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
    HANDLER(BoostIconTapped);
    HANDLER(BoostPlayTapped);
}

} // namespace velmora
