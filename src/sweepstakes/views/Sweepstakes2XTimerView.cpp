/*
 * Fills the multiplier text and the countdown from the manager's active multiplier, with the time
 * left measured against the server's clock.
 */
#include "sweepstakes/views/Sweepstakes2XTimerView.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "services/time/TimeUtils.h"
#include "sweepstakes/SweepstakesManager.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void Sweepstakes2XTimerView::Configure() {
    const Ptr<SweepstakesMultiplierMessage> multiplier = SweepstakesManager::Instance().ActiveMultiplier();
    if (!multiplier) {
        return;
    }
    SetTextIfNotNull(_multiplierText, Localize("MULTIPLIER:X:APPEND", multiplier->multiplier));
    if (_timerText) {
        // An end already past gives a negative difference, so it is raised to 0: an end 30 seconds
        // ago yields -30 and counts from 0.
        const int64_t left = SweepstakesManager::TimeOf(multiplier->endTime) - TimeUtils::ServerTimeNow();
        _timerText->SetupCountdown(std::max<int64_t>(0, left));
    }
}

DESCRIBE(Sweepstakes2XTimerView) {
    OPTIONAL_FIELD(_multiplierText);
    OPTIONAL_FIELD(_timerText);
}

} // namespace velmora
