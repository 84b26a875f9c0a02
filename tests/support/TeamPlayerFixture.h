#pragma once

#include "app/backend/WebSocketManager.h"
#include "config/player/AppUser.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"
#include "store/LoggedInFixture.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/teamchest/TeamChestManager.h"

#include <string>

namespace velmora::test {

/// A player old enough for teams, of level 250 unless a test says otherwise, logged in with the socket up.
class TeamPlayerFixture : public LoggedInFixture {
protected:
    explicit TeamPlayerFixture(int level = 250) : _level(level) {}

    void SetUp() override {
        LoggedInFixture::SetUp();
        Saved().level = _level;
        WebSocketManager::Instance().ReconnectIfNeeded(true);
        driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    }

    /// A new team with the player as its only member.
    void CreateTeam(const std::string& name) {
        TeamAPI::Instance().CreateTeam(name, "", "cat", 200, false, "FR", 0, [](bool) {});
        driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the new team");
    }

    /// Schedules a team chest that started a little while ago and runs for a day; the player has not entered it yet.
    static Ptr<TeamChestEventMessage> ScheduleTeamChest(int id) {
        EventSchedulerMessage entry;
        entry.id = id;
        entry.eventType = "team_chest_v2";
        entry.localDays = 4;
        const Ptr<TeamChestEventMessage> event = EventSchedulerManager::ProcessTeamChestEvent(entry);
        const int now = static_cast<int>(TimeUtils::ServerTimeNow());
        event->_debug_startTime = now - 100;
        event->_debug_endTime = now + 86400;
        TeamChestManager::TeamChestEvents() = {event};
        Saved().teamChest = nullptr;
        return event;
    }

private:
    int _level;
};

} // namespace velmora::test
