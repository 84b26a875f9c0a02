/*
 * Fills the total-wins race's cell in the events tab and registers the race with that tab.
 * Configure lets the shared cell code run first and adds this race's button and body texts only if
 * that succeeds, while two free functions supply the tab with the active and upcoming events.
 */
#include "leaderboards/races/totalwins/TotalWinsEventItemView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "events/scheduler/EventsTabEvent.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

Ptr<IEventsTabEvent> ActiveTabEvent() {
    return LeaderboardEvent::AsTabEvent(RaceEventItemView::ChooseEvent(TotalWinsManager::Instance()));
}

std::vector<std::vector<Ptr<IEventsTabEvent>>> UpcomingTabEvents() {
    return RaceEventItemView::UpcomingEvents(TotalWinsManager::Instance());
}

} // namespace

RaceManager& TotalWinsEventItemView::Race() const {
    return TotalWinsManager::Instance();
}

// An existing record is kept, so calling this again does not replace the player's progress.
void TotalWinsEventItemView::CreateUserLeaderboardEventMessageIfNeeded(const Ptr<LeaderboardEventMessage>& event) {
    if (!RaceManager::Record(*event)) {
        TotalWinsManager::Instance().CreateUserLeaderboardEventMessage(*event, 0);
    }
}

void TotalWinsEventItemView::Configure() {
    if (ConfigureRaceCell()) {
        // The Ptr returned by UserEvent lives until this statement ends, so the raw pointer holds
        // for the call but must not be stored by ConfigureTotalWinsRace.
        ConfigureTotalWinsRace(*_event, LeaderboardEvent::UserEvent(*_event).Get());
    }
}

void TotalWinsEventItemView::ConfigureTotalWinsRace(const LeaderboardEventMessage& event,
                                                    const UserLeaderboardEventMessage* record) {
    if (_buttonText) {
        _buttonText->SetText(Localize(ButtonKey(event, record, false)));
    }
    if (_bodyText) {
        _bodyText->SetText(LocalizeCount("TOTAL_WINS_RACE_EVENT_ITEM_VIEW:BODY", TotalWinsManager::kMaxScore,
                                         TotalWinsManager::kMaxScore));
    }
}

DESCRIBE(TotalWinsEventItemView) {}

CONTRIBUTE(EventsTabEvents, 420, "total wins", {.active = &ActiveTabEvent, .upcoming = &UpcomingTabEvents});

} // namespace velmora
