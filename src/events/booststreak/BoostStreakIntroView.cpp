#include "events/booststreak/BoostStreakIntroView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "events/booststreak/BoostStreakEvent.h"
#include "home/HomeController.h"
#include "messages/events/BoostStreakMessages.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tweens/TweenController.h"

namespace velmora {

void BoostStreakIntroView::Present(const Ptr<BoostStreakEventMessage>& streakEvent, bool fromLevelStart,
                                   const Action<>& completionHandler) {
    const std::string path = Concat(kTemplate, App::User().IsNewPuzzleEngineAndEconomy() ? "_Arctic" : "");
    BasicDialogViewController<BoostStreakIntroView>::Present(
        path, [streakEvent, fromLevelStart, completionHandler](Ref<BoostStreakIntroView> view) {
            view->_streakEvent = streakEvent;
            view->_fromLevelStart = fromLevelStart;
            view->_completionHandler = completionHandler;
            view->Configure();
        });
}

void BoostStreakIntroView::Configure() {
    if (!_streakEvent) {
        return;
    }
    const int level = BoostStreakEvent::Level(*_streakEvent);
    for (size_t i = 0; i < _highlights.size(); ++i) {
        const bool current = static_cast<int>(i) + 1 == level;
        _highlights[i]->SetActive(current);
        if (i < _stages.size() && _stages[i]) {
            _stages[i]->SetEnabled(current);
        }
    }
    const bool showBoost = BoostStreakEvent::UserEvent(*_streakEvent) && level > 0;
    _currentBoost->GetGameObject()->SetActive(showBoost);
    if (showBoost) {
        LoadSprite(_currentBoost, BoostStreakEvent::EventUIImage(*_streakEvent));
    }
    _animator->SetTrigger(_fromLevelStart ? "IsFromLevelStart" : "NotFromLevelStart");
    _playButtonText->SetText(Localize(_fromLevelStart ? "GENERIC_WORD:OKAY" : "LEVEL_START:PLAY"));
    if (GetGameObject()->ActiveInHierarchy() && !std::exchange(_timerRunning, true)) {
        StartCoroutine(Countdown());
    }
}

Routine BoostStreakIntroView::Countdown() {
    while (_streakEvent) {
        const int64_t remaining = BoostStreakEvent::EndTime(*_streakEvent) - TimeUtils::ServerTimeNow();
        if (remaining < 0) {
            HideDialog();
            break;
        }
        _timerText->SetText(TimeUtils::FormatTwoDigitDHMSString(remaining));
        co_yield WaitForSeconds(1);
    }
    _timerRunning = false;
}

void BoostStreakIntroView::HideDialog() {
    if (std::exchange(_closed, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    _completionHandler.InvokeIfSet();
}

void BoostStreakIntroView::EnterPressed() {
    const bool play = !_fromLevelStart && !_closed;
    HideDialog();
    if (const Ref<HomeController> home = HomeController::Instance(); play && home) {
        home->PlayButtonPressed();
    }
}

DESCRIBE(BoostStreakIntroView) {
    FIELD(_currentBoost);
    FIELD(_timerText);
    FIELD(_highlights);
    FIELD(_stages);
    FIELD(_playButtonText);
    FIELD(_animator);
    HANDLER(HideDialog);
    HANDLER(EnterPressed);
}

} // namespace velmora
