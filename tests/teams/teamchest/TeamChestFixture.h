/*
 * Builds the state that team chest tests start from, using one chest id in both the manager's
 * event list and the player's saved record so that the two match. The base SetUp() runs first, and
 * the rest is written over it.
 */
#pragma once

#include "app/startup/AppHooks.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/SavedFields.h"
#include "support/PlayerFixture.h"
#include "teams/TeamListener.h"
#include "teams/teamchest/TeamChestManager.h"

namespace velmora::test {

/// A player of level 200 in team 12, enrolled in the running team chest 5.
class TeamChestFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        state->lastKnownServerTime = Clock::UnixSeconds();
        SetSavedLevel(200);
        auto team = New<TeamProfileJson>();
        team->id = 12;
        TeamListener::Instance().OnTeamUpdated(team);
        event = New<TeamChestEventMessage>();
        event->id = 5;
        event->levels = TeamChestManager::TeamChestLevels();
        // The list holds the same pointer as the fixture's event member.
        TeamChestManager::TeamChestEvents() = {event};
        kSavedTeamChest.Of(saved) = New<UserTeamChestEventMessage>();
        kSavedTeamChest.Of(saved)->id = 5;
        // The chest began 100 seconds ago and ends in a day, so the present falls well inside it.
        kSavedTeamChest.Of(saved)->startTime = static_cast<int>(Clock::UnixSeconds() - 100);
        kSavedTeamChest.Of(saved)->endTime = static_cast<int>(Clock::UnixSeconds() + 86400);
    }

    static TeamChestManager& Chest() { return TeamChestManager::Instance(); }

    Ptr<TeamChestEventMessage> event;
};

} // namespace velmora::test
