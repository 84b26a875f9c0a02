#include "app/App.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "events/EventsService.h"
#include "hud/RewardPickups.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardGates.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/PlayerLeaderboards.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/ProfileManager.h"

// The boards' part in the home's pickups: the event's tickets score on the boards, and a landing score may qualify.

namespace velmora {

namespace {

void TicketsFlown(int amount) {
    if (LeaderboardGates::IsLeaderboard() && !PlayerLeaderboards::ActiveEvents().empty()) {
        Locate<RewardsQueue>().QueueLeaderboardScore(amount);
    }
}

/// A running board sits in the events tab, whose button the tickets fly to as well while the tab is there.
bool TicketsScoreInEventsTab() {
    return EventsService::TabShows() && LeaderboardGates::IsLeaderboard() &&
           !PlayerLeaderboards::ActiveEvents().empty();
}

/// A landing score may have qualified the player for a board that starts by itself: with a name to show, it is joined.
void JoinQualifiedLeaderboards() {
    const Ptr<ProfileMessage> profile = Locate<ProfileManager>().Profile();
    if (!profile || !profile->isNameSet) {
        return;
    }
    for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::Instance().ActiveEvents()) {
        const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
        if (record && record->bucketID == 0 && LeaderboardEvent::MetaData(*event).UsesLegacyAutoJoin &&
            LeaderboardEvent::CanJoinBucket(*event)) {
            LeaderboardManager::Instance().JoinLeaderboard(event, nullptr);
        }
    }
}

CONTRIBUTE(RewardPickups, 100, "leaderboards",
           {.ticketsFlown = &TicketsFlown,
            .landed = &JoinQualifiedLeaderboards,
            .ticketsScoreInEventsTab = &TicketsScoreInEventsTab});

} // namespace

} // namespace velmora
