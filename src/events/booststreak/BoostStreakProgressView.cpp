/*
 * Shows a boost streak by firing animator triggers named after a stage number, such as Fill_2, and
 * by rewriting a countdown text once a second. Configure stores the event that the countdown, the
 * info button and both animations read later, so it has to run first. After a win the strip starts
 * at the stage recorded earlier, and AnimateProgress then moves it to the present one.
 */
#include "events/booststreak/BoostStreakProgressView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "events/booststreak/BoostStreakEvent.h"
#include "events/booststreak/BoostStreakManager.h"
#include "messages/events/BoostStreakMessages.h"
#include "services/time/TimeUtils.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void BoostStreakProgressView::Configure(Ptr<BoostStreakEventMessage> activeEvent, Ref<GameObject> characterContainer,
                                        bool fromLevelWin, Action<Ptr<BoostStreakEventMessage>> showInfoHandler) {
    _activeEvent = std::move(activeEvent);
    _characterContainer = std::move(characterContainer);
    _showInfoHandler = std::move(showInfoHandler);
    SetActiveIfNotNull(_infoButton, static_cast<bool>(_showInfoHandler));
    if (!_activeEvent) {
        return;
    }
    const Ptr<UserBoostStreakEventMessage> record = BoostStreakEvent::UserEvent(*_activeEvent);
    // With lastLevel 1 and a present stage of 2, a win shows State_1 so that Fill_2 has something
    // to fill; elsewhere, or with no record, State_2 shows at once.
    const int shown = fromLevelWin && record ? record->lastLevel : BoostStreakEvent::Level(*_activeEvent);
    _animator->SetTrigger(Concat("State_", shown));
    // The active check comes first, so an inactive strip leaves the flag unset and a later
    // Configure can still start the countdown. Once set, it keeps repeated calls from starting a
    // second one.
    if (GetGameObject()->ActiveInHierarchy() && !std::exchange(_timerRunning, true)) {
        StartCoroutine(Countdown());
    }
}

Routine BoostStreakProgressView::Countdown() {
    if (BoostStreakManager::AlwaysOn()) {
        _timerContainer->SetActive(false);
        co_return;
    }
    while (_activeEvent) {
        const int64_t remaining = BoostStreakEvent::EndTime(*_activeEvent) - TimeUtils::ServerTimeNow();
        // Exactly 0 seconds left still shows as time; the strip and the character go on the first
        // tick below 0.
        if (remaining < 0) {
            SetActiveIfNotNull(_characterContainer, false);
            GetGameObject()->SetActive(false);
            co_return;
        }
        _timerText->SetText(TimeUtils::FormatTwoDigitDHMSString(remaining));
        co_yield WaitForSeconds(1);
    }
    _timerRunning = false;
}

void BoostStreakProgressView::InfoButtonPressed() {
    if (_activeEvent && _showInfoHandler) {
        _showInfoHandler(_activeEvent);
    }
}

void BoostStreakProgressView::AnimateProgress() {
    if (_activeEvent) {
        _animator->SetTrigger(Concat("Fill_", BoostStreakEvent::Level(*_activeEvent)));
    }
}

void BoostStreakProgressView::AnimateDemotion(int level) {
    _animator->SetTrigger(Concat("Unfill_", level));
    // The trigger fires even without an event. Only the record needs one: levelling lastLevel with
    // level keeps a later win from starting at the stage already lost.
    if (const Ptr<UserBoostStreakEventMessage> record =
            _activeEvent ? BoostStreakEvent::UserEvent(*_activeEvent) : nullptr) {
        record->lastLevel = record->level;
    }
}

void BoostStreakProgressIconView::Configure(const Ptr<BoostStreakEventMessage>& activeEvent, int level) {
    // No event counts as stage 0, which ticks and lights nothing from stage 1 up. With stage 2
    // held, icons 1 and 2 are ticked and only 2 is lit.
    const int held = activeEvent ? BoostStreakEvent::Level(*activeEvent) : 0;
    _completed->SetActive(held >= level);
    _highlight->SetActive(level == held);
    LoadSprite(_currentBoost,
               Concat("eventArt/booststreak/BoostEvent_TenStages_Icon_0", BoostStreakEvent::BoxIDForLevel(level)));
    _arrow->SetActive(level > 1);
}

DESCRIBE(BoostStreakProgressView) {
    FIELD(_timerContainer);
    FIELD(_timerText);
    FIELD(_animator);
    OPTIONAL_FIELD(_infoButton);
    HANDLER(InfoButtonPressed);
}

DESCRIBE(BoostStreakProgressIconView) {
    FIELD(_currentBoost);
    FIELD(_highlight);
    FIELD(_arrow);
    FIELD(_completed);
}

} // namespace velmora
