/*
 * Fills the race's cell in the events tab and registers the race with that tab. The two free
 * functions supply the active and upcoming events through the shared race-cell helpers, and
 * Configure adds the round's button, body text, label and theme once the common part has
 * succeeded. The player's round is read from the record's league, which counts from zero.
 */
#include "leaderboards/races/threeroundstreak/ThreeRoundStreakEventItemView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "core/themes/ThemedObject.h"
#include "events/scheduler/EventsTabEvent.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

Ptr<IEventsTabEvent> ActiveTabEvent() {
    return LeaderboardEvent::AsTabEvent(RaceEventItemView::ChooseEvent(ThreeRoundStreakManager::Instance()));
}

std::vector<std::vector<Ptr<IEventsTabEvent>>> UpcomingTabEvents() {
    return RaceEventItemView::UpcomingEvents(ThreeRoundStreakManager::Instance());
}

} // namespace

RaceManager& ThreeRoundStreakEventItemView::Race() const {
    return ThreeRoundStreakManager::Instance();
}

bool ThreeRoundStreakEventItemView::CountsDownWhenCompleted(const LeaderboardEventMessage& event) const {
    // A player who has won the last round still races the clock for the others' places.
    return LeaderboardEvent::EndTime(event) > TimeUtils::ServerTimeNow();
}

void ThreeRoundStreakEventItemView::Configure() {
    // The event is dereferenced only after the common setup returns true; otherwise the
    // round-specific parts are left alone.
    if (ConfigureRaceCell()) {
        ConfigureThreeRoundStreakRace(*_event, LeaderboardEvent::UserEvent(*_event).Get());
    }
}

void ThreeRoundStreakEventItemView::ConfigureThreeRoundStreakRace(const LeaderboardEventMessage& event,
                                                                  const UserLeaderboardEventMessage* record) {
    // A player without a record is shown the first round.
    const int round = record ? record->league : 0;
    if (_buttonText) {
        _buttonText->SetText(Localize(ButtonKey(event, record, true)));
    }
    if (_bodyText) {
        _bodyText->SetText(LocalizeCount("THREE_ROUND_STREAK_RACE_EVENT_ITEM_VIEW:BODY",
                                         ThreeRoundStreakManager::GetMaxScore(round),
                                         ThreeRoundStreakManager::GetMaxScore(round)));
    }
    if (_currentStageText) {
        // League 0 is labelled round 1, and league 2 round 3.
        _currentStageText->SetText(Localize("3_ROUND_STREAK_RACE:ROUND_LABEL", round + 1));
    }
    // A round outside the theme list keeps the theme the cell already has. With three themes,
    // rounds 0 to 2 are accepted.
    if (round >= 0 && round < static_cast<int>(_stageThemes.size())) {
        ApplyThemeIfNotNull(_themedObject, _stageThemes[static_cast<size_t>(round)]);
    }
}

DESCRIBE(ThreeRoundStreakEventItemView) {
    OPTIONAL_FIELD(_currentStageText);
    OPTIONAL_FIELD(_stageThemes);
}

// Hands over function pointers, so the events are worked out when the tab asks for them and not at
// registration.
CONTRIBUTE(EventsTabEvents, 410, "three round streak", {.active = &ActiveTabEvent, .upcoming = &UpcomingTabEvents});

} // namespace velmora
