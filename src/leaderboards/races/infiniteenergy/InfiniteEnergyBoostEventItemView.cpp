#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostEventItemView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "events/scheduler/EventsTabEvent.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/RaceEventItemView.h"
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostHUDIconView.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

Ptr<IEventsTabEvent> ActiveTabEvent() {
    return InfiniteEnergyBoostManager::Instance().IsEnabled()
               ? AsTabEvent(InfiniteEnergyBoostHUDIconView::ChooseEvent())
               : nullptr;
}

std::vector<std::vector<Ptr<IEventsTabEvent>>> UpcomingTabEvents() {
    return RaceEventItemView::UpcomingEvents(InfiniteEnergyBoostManager::Instance());
}

} // namespace

void InfiniteEnergyBoostEventItemView::Configure() {
    _event = InfiniteEnergyBoostHUDIconView::ChooseEvent();
    if (!_event) {
        RemoveMissing("InfiniteEnergyBoostHUDIconView.ChooseEvent() is null");
        return;
    }
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*_event);
    const int rank = LeaderboardAPI::Instance().GetRankForScore(*_event);
    if (_progressText) {
        _progressText->SetText(record && record->bucketID > 0 && rank > 0 ? Localize("LEADERBOARD:PLACE", rank)
                                                                          : Localize("INF_ENERGY_BOOST:PROMPT_JOIN"));
    }
    SetupCountdown(EndTime(*_event));
}

void InfiniteEnergyBoostEventItemView::OnEnterPressed() {
    CloseTab();
    InfiniteEnergyBoostHUDIconView::Open(_event);
}

DESCRIBE(InfiniteEnergyBoostEventItemView) {
    OPTIONAL_FIELD(_progressText);
}

CONTRIBUTE(EventsTabEvents, 400, "infinite energy boost", {.active = &ActiveTabEvent, .upcoming = &UpcomingTabEvents});

} // namespace velmora
