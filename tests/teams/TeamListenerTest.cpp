/*
 * A listener that is shared by the whole process is handed a team of two members and then fed team
 * updates, pushed socket messages and a load. SetUp subscribes to its member event and gives it
 * the team, so a test begins with a held team and an empty list of updated ids. The tests keep a
 * pointer to that same team object, which lets them see changes the listener makes in place.
 */
#include "teams/TeamListener.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "messages/app/SocketMessages.h"
#include "messages/teams/TeamMessages.h"
#include "support/PlayerFixture.h"
#include "teams/TeamsService.h"

namespace velmora::test {
namespace {

class TeamListenerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        team = New<TeamProfileJson>();
        team->id = 12;
        for (const int id : {1, 2}) {
            auto member = New<TeamMemberJson>();
            member->id = id;
            member->name = "Old";
            team->members.push_back(member);
        }
        // The subscription comes before the team is handed over. The list still holds just one id
        // after the first pushed message below, so the arrival of a whole team raises no member
        // event.
        Listener().MemberUpdated +=
            Action<Ptr<TeamMemberJson>>([this](Ptr<TeamMemberJson> member) { updated.push_back(member->id); });
        Listener().OnTeamUpdated(team);
    }

    static TeamListener& Listener() { return TeamListener::Instance(); }

    static Ptr<SocketTeamMemberUpdateMessage> MemberUpdate(int userID, int optOut) {
        auto update = New<SocketTeamMemberUpdateMessage>();
        update->userID = userID;
        update->name = "New";
        update->level = 300;
        update->role = 10;
        // The flag travels as a number while the member holds a bool: below, 1 turns it on and 2
        // turns it off.
        update->contestOptOut = optOut;
        return update;
    }

    Ptr<TeamProfileJson> team;
    std::vector<int> updated;
};

TEST_F(TeamListenerTest, AnArrivingTeamIsHeldAndItsIntroductionsAreDone) {
    EXPECT_EQ(Listener().Team(), team);
    // Holding a team is not the same as being ready: a team handed over directly leaves this
    // false.
    EXPECT_FALSE(Listener().Ready());
    EXPECT_EQ(PlayerTeam::TeamId(), 12);
    for (const Tutorials tutorial :
         {Tutorials::ExtendedTeamIntro, Tutorials::TeamFtue, Tutorials::TeamIntro, Tutorials::TeamPreview}) {
        EXPECT_TRUE(HasCompletedTutorial(tutorial));
    }
    Listener().OnTeamUpdated(nullptr);
    EXPECT_EQ(PlayerTeam::TeamId(), 0);
}

TEST_F(TeamListenerTest, PushedMembersChangeInPlaceAndStrangersAreSkipped) {
    auto message = New<SocketMessage>();
    // Member 2 is in the team and 99 is not, so one message covers both the change and the skip.
    message->teamMemberUpdate = {MemberUpdate(2, 1), MemberUpdate(99, 0)};
    auto contest = New<SocketTeamContestMemberUpdateMessage>();
    contest->id = 1;
    contest->teamWins = 4;
    message->teamContestMemberUpdate = {contest};
    Listener().OnMessageReceived(message);

    EXPECT_EQ(updated, std::vector<int>{2});
    EXPECT_EQ(team->members[1]->name, "New");
    EXPECT_EQ(team->members[1]->role, 10);
    EXPECT_TRUE(team->members[1]->contestOptOut);
    // The message also carries four contest wins for member 1, but they are not applied while it
    // has member updates. Once that list is cleared below, the same entry takes effect.
    EXPECT_EQ(team->members[0]->contestTeamWins, 0);

    message->teamMemberUpdate = {MemberUpdate(2, 2)};
    Listener().OnMessageReceived(message);
    EXPECT_FALSE(team->members[1]->contestOptOut);

    message->teamMemberUpdate.clear();
    Listener().OnMessageReceived(message);
    EXPECT_EQ(team->members[0]->contestTeamWins, 4);
    EXPECT_EQ(updated, (std::vector<int>{2, 2, 1}));
}

TEST_F(TeamListenerTest, AFailedFetchAnnouncesNoTeamButKeepsTheLastOne) {
    std::vector<Ptr<TeamProfileJson>> announced;
    Listener().TeamUpdated +=
        Action<Ptr<TeamProfileJson>>([&announced](Ptr<TeamProfileJson> team) { announced.push_back(team); });
    // Starts empty, so a callback that has not run can be told from one that reported failure.
    std::optional<bool> answer;
    Listener().Load(Action<bool, Ptr<TeamProfileJson>>([&](bool success, Ptr<TeamProfileJson>) { answer = success; }));
    EXPECT_EQ(answer, false);
    EXPECT_EQ(announced, std::vector<Ptr<TeamProfileJson>>{nullptr});
    EXPECT_EQ(Listener().Team(), team);
}

} // namespace
} // namespace velmora::test
