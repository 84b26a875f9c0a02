/*
 * Fills and opens the dialog that explains the boost streak. Present picks the template for the
 * player's economy, hands the event to the view once it exists, and then calls Configure, which
 * lights the current stage, shows its boost picture and starts the countdown. EventEndTime
 * supplies the end of the event to the countdown dialog that this view extends.
 */
#include "events/booststreak/BoostStreakIntroView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerAccount.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "events/booststreak/BoostStreakEvent.h"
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
    const std::string path = Concat(kTemplate, UserAccount().IsNewPuzzleEngineAndEconomy() ? "_Arctic" : "");
    BasicDialogViewController<BoostStreakIntroView>::Present(
        path, [streakEvent, fromLevelStart, completionHandler](Ref<BoostStreakIntroView> view) {
            // The event must be set before Configure, which returns at once without it and would
            // leave the template as it was loaded.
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
        // Index 0 stands for stage 1: at level 2 only index 1 lights up, and at level 0 none does.
        const bool current = static_cast<int>(i) + 1 == level;
        _highlights[i]->SetActive(current);
        // The tween list may be shorter than the highlights or have gaps, so both are checked
        // before use.
        if (i < _stages.size() && _stages[i]) {
            _stages[i]->SetEnabled(current);
        }
    }
    // Before the first stage there is no boost to picture, so the image is hidden and no sprite is
    // loaded.
    const bool showBoost = BoostStreakEvent::UserEvent(*_streakEvent) && level > 0;
    _currentBoost->GetGameObject()->SetActive(showBoost);
    if (showBoost) {
        LoadSprite(_currentBoost, BoostStreakEvent::EventUIImage(*_streakEvent));
    }
    ShowWhereOpened();
    // The permanent streak never ends: its end is always a day ahead, and a countdown stuck at one day would mislead.
    const bool endless = BoostStreakEvent::IsAlwaysOn(*_streakEvent);
    _timerContainer->SetActive(!endless);
    if (!endless) {
        StartTimer();
    }
}

// Follows the player's record once joined, so the countdown runs to the same end that decides
// whether the streak is active.
std::optional<int64_t> BoostStreakIntroView::EventEndTime() const {
    return _streakEvent ? std::optional(BoostStreakEvent::EndTime(*_streakEvent)) : std::nullopt;
}

DESCRIBE(BoostStreakIntroView) {
    FIELD(_currentBoost);
    FIELD(_timerContainer);
    FIELD(_highlights);
    FIELD(_stages);
}

} // namespace velmora
