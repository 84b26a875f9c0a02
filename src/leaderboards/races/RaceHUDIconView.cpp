/*
 * Chooses the race event a home icon stands for and keeps its rank, timer, badge and theme in step
 * with the player's record. Refresh is the way in: it drops a held event that no longer qualifies,
 * picks another through ChooseEvent and calls RefreshView to draw it. RefreshView also starts the
 * fly-in of queued wins, a coroutine that ends in AddCurrencyAnimationComplete. The shared state
 * is _activeEvent, which a refresh can clear while a coroutine waits, so the delayed steps test it
 * again.
 */
#include "leaderboards/races/RaceHUDIconView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "events/EventsService.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardGates.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/user/SavedFields.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr float kFlyInSeconds = 3;

} // namespace

bool RaceHUDIconView::Refresh(bool shouldShow) {
    // Hiding for these reasons also forgets the event, so the next allowed refresh chooses afresh.
    if (!shouldShow || !LeaderboardGates::IsLeaderboard() || !Race().IsEnabled()) {
        _activeEvent = nullptr;
        _currencyAnimationInProgress = false;
        GetGameObject()->SetActive(false);
        return false;
    }
    // Letting go does not rule the event out: ChooseEvent runs next in the same call and may
    // return the same one, for instance a seen record under seenRecordsHoldRunningEvents.
    if (_activeEvent && !KeepsHeldEvent()) {
        _activeEvent = nullptr;
    }
    if (!_activeEvent) {
        _activeEvent = ChooseEvent(Race(), Rules());
    }
    if (!_activeEvent) {
        GetGameObject()->SetActive(false);
        return false;
    }
    Race().StartTrackingExperiments();
    // Activated before RefreshView, which may start the fly-in coroutine on this component.
    GetGameObject()->SetActive(true);
    RefreshView();
    return true;
}

void RaceHUDIconView::OnDisable() {
    // Clears the flag for a fly-in that hiding cuts short before its completion handler runs.
    _currencyAnimationInProgress = false;
}

bool RaceHUDIconView::JoinWindowClosed(const LeaderboardEventMessage& event) {
    // With a global end of 100000 and a minimum of 3600, the time tested is 96400, so the window
    // closes 3600 before the global end.
    return EventsService::IsCompleted(event.globalEndTime -
                                      LeaderboardEvent::MetaData(event).MinimumTimeRemainingToStart);
}

bool RaceHUDIconView::KeepsHeldEvent() const {
    const LeaderboardEventMessage& event = *_activeEvent;
    const Ptr<UserLeaderboardEventMessage> record = RaceManager::Record(event);
    if (record && record->seenCompleteFlow) {
        return false;
    }
    // A record without a bucket was not joined, so once the event stops being active it has no
    // result to wait for.
    if (!LeaderboardEvent::IsActive(event) && record && record->bucketID < 1) {
        return false;
    }
    if (!record && LeaderboardEvent::IsCompleted(event)) {
        return false;
    }
    // In the last hour the event is let go; a record whose end is still to be seen picks it up again.
    return !Rules().letsGoWhenJoinCloses || !JoinWindowClosed(event);
}

Ptr<LeaderboardEventMessage> RaceHUDIconView::ChooseEvent(const RaceManager& race, const RaceIconRules& rules) {
    if (const Ptr<LeaderboardEventMessage> held = EventFromRecords(race, rules)) {
        return held;
    }
    return EarliestOpenRace(race, rules);
}

Ptr<LeaderboardEventMessage> RaceHUDIconView::EventFromRecords(const RaceManager& race, const RaceIconRules& rules) {
    Ptr<LeaderboardEventMessage> held;
    const Ptr<UserStateMessage> user = LeaderboardManager::User();
    if (!user) {
        return nullptr;
    }
    for (const auto& [id, record] : OrderedMap<int, Ptr<UserLeaderboardEventMessage>>(kSavedLeaderboards.Of(user))) {
        const Ptr<LeaderboardEventMessage> event = LeaderboardManager::Instance().GetEvent(id);
        if (!event || !record || !race.IsRace(*event)) {
            continue;
        }
        const bool running = LeaderboardEvent::IsActive(*event);
        // An ended race whose end is unseen is held under the default rules, but not when
        // recordsHoldOnlyRunningEvents is set.
        const bool endUnseen = !record->seenCompleteFlow && (running || !rules.recordsHoldOnlyRunningEvents);
        if (endUnseen || (running && rules.seenRecordsHoldRunningEvents)) {
            // The loop goes on after a match: when several records qualify, the last in map order
            // wins.
            held = event;
        }
    }
    return held;
}

Ptr<LeaderboardEventMessage> RaceHUDIconView::EarliestOpenRace(const RaceManager& race, const RaceIconRules& rules) {
    Ptr<LeaderboardEventMessage> earliest;
    for (const Ptr<LeaderboardEventMessage>& event : race.ActiveRaces()) {
        if (!LeaderboardEvent::IsActive(*event) || LeaderboardEvent::IsCompleted(*event) ||
            (rules.letsGoWhenJoinCloses && JoinWindowClosed(*event))) {
            continue;
        }
        // The strict comparison keeps the first of equals: ends of 500, 300 and 300 yield the
        // second event.
        if (!earliest || LeaderboardEvent::EndTime(*event) < LeaderboardEvent::EndTime(*earliest)) {
            earliest = event;
        }
    }
    return earliest;
}

void RaceHUDIconView::RefreshView() {
    if (!_activeEvent) {
        return;
    }
    const LeaderboardEventMessage& event = *_activeEvent;
    const Ptr<UserLeaderboardEventMessage> record = RaceManager::Record(event);
    const bool joined = record && record->bucketID > 0;
    const int rank = LeaderboardAPI::Instance().GetRankForScore(event);
    if (_rankContainer) {
        if (_rankText) {
            // A bare figure on the icon did not say that it is the player's place.
            _rankText->SetText(Locate<LocalizationManager>().GetOrdinalForNumber(rank));
        }
        _rankContainer->SetActive(rank > 0 && joined);
    }
    // The count is copied before the queue is cleared, and clearing it keeps the next refresh from
    // flying the same wins in again.
    if (const int queued = QueuedWins(); queued > 0) {
        AddScore(_activeEvent, queued);
        ClearQueuedWins();
    }
    // Clamped so that a race past its end reads zero: an end 90 seconds ahead gives 90, one 10
    // seconds past gives 0.
    const int secondsLeft =
        static_cast<int>(std::max<int64_t>(0, LeaderboardEvent::EndTime(event) - TimeUtils::ServerTimeNow()));
    const std::string countdown = TimeUtils::FormatTwoDigitDHMSTwoPartCountdownString(secondsLeft);
    if (!joined) {
        ShowTimer(Localize("GENERIC_WORD:START"));
    } else if (!LeaderboardEvent::IsCompleted(event)) {
        // With no time left the last countdown stays until the race is seen to end.
        if (secondsLeft > 0) {
            ShowTimer(countdown);
        }
    } else {
        // Reached only when joined, so record is non-null here.
        switch (TimerOfCompletedRace(rank, *record)) {
        case JoinedTimer::Countdown: ShowTimer(countdown); break;
        case JoinedTimer::Ended: ShowTimer(Localize("GENERIC_WORD:ENDED")); break;
        case JoinedTimer::Open:
            ShowTimer(Localize("GENERIC_WORD:OPEN"));
            ApplyThemeIfNotNull(_theme, _winningTheme);
            break;
        }
    }
    // The badge shows when time is up, the player has no rank or the record has no bucket; without
    // a record, time and rank alone decide.
    SetActiveIfNotNull(_badge, secondsLeft <= 0 || rank == 0 || (record && record->bucketID == 0));
    // Runs after the switch, so with rank 0 it replaces the winning theme that Open applied. Other
    // cases leave the theme as it is.
    if (!(rank != 0 && record && record->bucketID != 0)) {
        ApplyThemeIfNotNull(_theme, _nonWinningTheme);
    }
}

void RaceHUDIconView::ShowTimer(const std::string& text) {
    if (_timer) {
        _timer->SetText(text);
    }
}

void RaceHUDIconView::AddScore(const Ptr<LeaderboardEventMessage>&, int score) {
    if (_currencyText) {
        _currencyText->SetText(Concat("+", Locate<LocalizationManager>().GetStringForNumber(score)));
    }
    StartCoroutine(FlyIn());
}

Routine RaceHUDIconView::FlyIn() {
    _currencyAnimationInProgress = true;
    co_yield WaitForSeconds(kFlyInSeconds);
    if (_animator) {
        // The animator path does not finish the fly-in here; AddCurrencyAnimationComplete is
        // registered as a handler below, to be called from outside.
        _animator->SetTrigger(AddCurrencyHash);
    } else {
        AddCurrencyAnimationComplete();
    }
}

// The event may have been dropped during the wait; FlyInLanded is then skipped, but the flag is
// still cleared.
void RaceHUDIconView::AddCurrencyAnimationComplete() {
    const Ptr<UserLeaderboardEventMessage> record = _activeEvent ? RaceManager::Record(*_activeEvent) : nullptr;
    if (record) {
        FlyInLanded(*record);
    }
    _currencyAnimationInProgress = false;
}

void RaceHUDIconView::ShowResultSoon() {
    ShowTimer(Localize("GENERIC_WORD:OPEN"));
    StartCoroutine(ShowResultAfterDelay());
}

Routine RaceHUDIconView::ShowResultAfterDelay() {
    co_yield WaitForSeconds(_delayBeforeShowingWinningLeaderboard);
    // Read after the wait, so the result belongs to the event held now, and nothing opens if
    // Refresh has cleared it.
    if (_activeEvent) {
        LeaderboardManager::Instance().ShowResult(_activeEvent->id, false, {});
    }
}

void RaceHUDIconView::ShowFTUESpotlight() {
    SetActiveIfNotNull(_ftueSpotlight, true);
    // The HUD may have taken its buttons away meanwhile; the press on this one ends the first showing.
    SetButtonsEnabled(GetGameObject(), true);
}

bool RaceHUDIconView::IsSpotlit() const {
    return _ftueSpotlight && _ftueSpotlight->ActiveSelf();
}

void RaceHUDIconView::OnTap() {
    // The first showing's spotlight and note go with the tap, even when the race is no longer running: they hold the
    // rest of the home until then.
    SetActiveIfNotNull(_ftueSpotlight, false);
    HideTutorialOverlay();
    // The local pointer keeps the event for Enter even if a refresh clears _activeEvent meanwhile.
    if (const Ptr<LeaderboardEventMessage> event = _activeEvent) {
        Enter(event);
    }
}

DESCRIBE(RaceHUDIconView) {
    OPTIONAL_FIELD(_rankContainer);
    FIELD(_timer);
    OPTIONAL_FIELD(_rankText);
    OPTIONAL_FIELD(_animator);
    OPTIONAL_FIELD(_ftueSpotlight);
    OPTIONAL_FIELD(_badge);
    OPTIONAL_FIELD(_theme);
    OPTIONAL_FIELD(_winningTheme);
    OPTIONAL_FIELD(_nonWinningTheme);
    OPTIONAL_FIELD(_currencyText);
    OPTIONAL_FIELD(_delayBeforeShowingWinningLeaderboard);
    HANDLER(OnTap);
    HANDLER(AddCurrencyAnimationComplete);
}

} // namespace velmora
