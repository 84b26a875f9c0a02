/*
 * Puts the player's id in the state and then hands the team listener a team without members, so
 * that derived tests start from a known membership.
 */
#pragma once

#include "messages/teams/TeamMessages.h"
#include "support/PlayerFixture.h"
#include "teams/TeamListener.h"

namespace velmora::test {

/// The player, user 7, in team 12.
class TeamMemberFixture : public PlayerFixture {
protected:
    static constexpr int kMe = 7;
    static constexpr int kTeam = 12;

    void SetUp() override {
        PlayerFixture::SetUp();
        state->userID = Concat("u", kMe);
        auto team = New<TeamProfileJson>();
        team->id = kTeam;
        TeamListener::Instance().OnTeamUpdated(team);
    }
};

} // namespace velmora::test
