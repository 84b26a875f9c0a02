#pragma once

#include "app/App.h"
#include "app/backend/WebSocketManager.h"
#include "config/player/AppUser.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "messages/app/SocketMessages.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/events/TeamChestMessages.h"
#include "services/time/TimeUtils.h"
#include "store/LoggedInFixture.h"
#include "support/SaveAccess.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/teamchest/TeamChestAPI.h"
#include "teams/teamchest/TeamChestManager.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace velmora::test {

/// Puts a team chest that started a little while ago and runs for a day in the place of the schedule's, as the
/// scheduler reads one; an enrolment in it is kept.
inline Ptr<TeamChestEventMessage> ScheduleTeamChestEvent(int id) {
    EventSchedulerMessage entry;
    entry.id = id;
    entry.eventType = "team_chest_v2";
    entry.localDays = 4;
    const Ptr<TeamChestEventMessage> event = TeamChestManager::ScheduledEvent(entry);
    const int now = static_cast<int>(TimeUtils::ServerTimeNow());
    event->_debug_startTime = now - 100;
    event->_debug_endTime = now + 86400;
    TeamChestManager::TeamChestEvents() = {event};
    return event;
}

/// The same, for a player who has not entered it yet.
inline Ptr<TeamChestEventMessage> ScheduleTeamChest(int id) {
    const Ptr<TeamChestEventMessage> event = ScheduleTeamChestEvent(id);
    App::User().Saved(kSavedTeamChest) = nullptr;
    return event;
}

/// Teammates' keys to a team chest, each user's with their score, as the team's socket brings them.
inline void TeammatesGaveKeys(int event, std::initializer_list<std::pair<int, int>> keys) {
    auto message = New<SocketMessage>();
    for (const auto& [user, score] : keys) {
        auto update = New<SocketTeamChestMemberUpdateMessage>();
        update->eventID = event;
        update->userID = user;
        update->score = score;
        message->teamChestMemberUpdate.push_back(update);
    }
    TeamChestAPI::Instance().OnMessageReceived(message);
}

/// A player old enough for teams, of level 250 unless a test says otherwise, logged in with the socket up.
class TeamPlayerFixture : public LoggedInFixture {
protected:
    explicit TeamPlayerFixture(int level = 250) : _level(level) {}

    void SetUp() override {
        LoggedInFixture::SetUp();
        SetSavedLevel(_level);
        WebSocketManager::Instance().ReconnectIfNeeded(true);
        driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    }

    /// A new team with the player as its only member.
    void CreateTeam(const std::string& name) {
        TeamAPI::Instance().CreateTeam(name, "", "cat", 200, false, "FR", 0, [](bool) {});
        driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the new team");
    }

private:
    int _level;
};

} // namespace velmora::test
