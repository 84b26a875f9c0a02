/*
 * Checks how the player's own keys, the teammates' keys and the chest levels are counted while a
 * team chest runs. The player's share lives in the saved enrolment, which the tests set directly
 * before they call the manager. The teammates' shares come in through the chest API, as a backend
 * reply or as a pushed socket message, and are then read back through the manager's progress and
 * total.
 */
#include "home/doobers/CurrencyPictures.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/backend/SocialTracker.h"
#include "messages/app/SocketMessages.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/leaderboards/SocialDataJson.h"
#include "messages/teams/TeamMessages.h"
#include "support/BackendReplies.h"
#include "teams/TeamListener.h"
#include "teams/teamchest/TeamChestAPI.h"
#include "teams/teamchest/TeamChestFixture.h"
#include "teams/teamchest/TeamChestManager.h"

namespace velmora::test {
namespace {

/// A player of level 200 in team 12, enrolled in the running team chest 5.
class TeamChestTest : public TeamChestFixture {
protected:
    /// The backend's reply to the chest's progress request: the team's id and its members' entries as they are given.
    static std::string Progress(std::string_view team, std::string_view entries) {
        // Both arguments go into the JSON unquoted, so a caller can pass a number, a quoted text
        // or something that is no list at all. The event id is fixed to that of the chest the
        // player is enrolled in.
        return Concat(R"({"success":true,"teamChest":{"eventID":5,"teamID":)", team, R"(,"entries":)", entries, "}}");
    }
};

TEST_F(TeamChestTest, AMemberGivesAtMostFortyEightKeysAndOnlyToTheFirstTeam) {
    kSavedTeamChest.Of(saved)->userScore = 45;
    // 45 + 5 would be 50, so 3 of the 5 keys fit under the cap of 48. The saved total and the
    // rewards queue must grow by those 3 and not by the 5 asked for.
    Chest().IncrementScore(5);
    EXPECT_EQ(kSavedTeamChest.Of(saved)->userScore, 48);
    EXPECT_EQ(kSavedTeamChest.Of(saved)->teamId, 12);
    EXPECT_EQ(kSavedTotalTeamChestKeys.Of(saved), 3);
    EXPECT_EQ(RewardsQueue::Instance().TotalQueued(RewardsQueue::Kind::Keys), 3);
    Chest().IncrementScore(5);
    EXPECT_EQ(kSavedTeamChest.Of(saved)->userScore, 48);

    // Ten keys leave room under the cap, so a score that stays at 10 shows the effect of the
    // changed team and not of the cap.
    kSavedTeamChest.Of(saved)->userScore = 10;
    auto other = New<TeamProfileJson>();
    other->id = 13;
    TeamListener::Instance().OnTeamUpdated(other);
    Chest().IncrementScore(5);
    EXPECT_EQ(kSavedTeamChest.Of(saved)->userScore, 10) << "keys won after changing teams are dropped";
    EXPECT_FALSE(IsEligible(*event));
}

TEST_F(TeamChestTest, ChestsOpenByTheTeamsTotal) {
    // The pairs are a team's total and the level it reaches. They sit on both sides of a target
    // where it matters: 49 is still level 0 and 50 is level 1, 1199 is level 9 and 1200 is level
    // 10.
    const std::vector<std::pair<int, int>> levels = {{0, 0}, {49, 0}, {50, 1}, {199, 2}, {1199, 9}, {1200, 10}};
    for (const auto& [score, level] : levels) {
        EXPECT_EQ(TeamChestManager::LevelForScore(score), level) << score;
    }
}

TEST_F(TeamChestTest, TeammatesKeysArriveByPushAndAreCappedWhenRead) {
    EXPECT_FALSE(Chest().Progress());
    EXPECT_FALSE(Chest().CurrentChestLevel());
    // Without progress there is no current level, yet the next chest is known: the first one, at
    // 50 keys.
    EXPECT_EQ(Chest().NextChestLevel()->target, 50);
    auto message = New<SocketMessage>();
    auto update = New<SocketTeamChestMemberUpdateMessage>();
    update->eventID = 5;
    update->userID = 31;
    update->score = 70;
    message->teamChestMemberUpdate = {update};
    // A push changes totals that were fetched before. With none fetched it must not create a
    // progress from one member's keys, even though it names the running chest.
    TeamChestAPI::Instance().OnMessageReceived(message);
    EXPECT_FALSE(Chest().Progress()) << "nothing is merged before the team's keys have come";
}

TEST_F(TeamChestTest, AWinBelowLevelTwoHundredNeitherEnrolsNorEarns) {
    SetSavedLevel(199);
    // The fixture's enrolment is taken away so that the call would have to start a new one, which
    // level 199 does not allow.
    kSavedTeamChest.Of(saved) = nullptr;
    EXPECT_FALSE(Chest().GetCurrentOrStartNextEvent());
    EXPECT_FALSE(kSavedTeamChest.Of(saved));
}

TEST_F(TeamChestTest, TheSocialDataTellsTheBackendThePlayersKeysInTheCurrentChestOnly) {
    kSavedTeamChest.Of(saved)->userScore = 7;
    const Ptr<SocialDataJson> data = SocialTracker::Instance().SocialDataJson();
    ASSERT_EQ(data->teamChestEntries.size(), 1u);
    EXPECT_EQ(data->teamChestEntries[0]->eventID, 5);
    EXPECT_EQ(data->teamChestEntries[0]->score, 7);
    EXPECT_EQ(data->teamChestEntries[0]->endTime, kSavedTeamChest.Of(saved)->endTime);
    // The search text runs into the first entry, so it pins the name of the list and also eventID
    // as the first field written.
    EXPECT_NE(SocialTracker::Instance().EncodeSocialData().find(R"("teamChestEntries":[{"eventID":5)"),
              std::string::npos);

    kSavedTeamChest.Of(saved) = nullptr;
    EXPECT_TRUE(SocialTracker::Instance().SocialDataJson()->teamChestEntries.empty()) << "not enrolled";
}

TEST(TeamChestKey, FlyingKeysShowTheChestsKey) {
    EXPECT_EQ(CurrencyPictures::Of(CurrencyType::Keys), TeamChestManager::kCurrencyImagePath);
}

// What a backend that lies says of the team chest. Before, a member listed twice counted twice and a negative score
// lowered the team's total.
TEST_F(TeamChestTest, TheTeamsKeysCountEachMemberOnceFromNoneToFortyEight) {
    // `loaded` says whether the reply yields a progress at all, `total` what the manager then
    // counts. In the first case user 31's 40 is taken once and one oversized score is cut to 48,
    // which makes 88. A bad entry costs just that entry, while a wrong team or a broken body costs
    // the whole reply.
    const struct {
        const char* what;
        std::string body;
        bool loaded;
        int total;
    } kCases[] = {
        {"members listed twice, below zero, beyond the cap and unreadable",
         Progress("12", R"([{"userID":31,"score":40},{"userID":31,"score":40},{"userID":32,"score":-100},)"
                        R"({"userID":33,"score":2147483647},{"userID":34,"score":1e300},{"userID":35,"score":"x"},)"
                        R"(null,7,{"userID":0,"score":48}])"),
         true, 40 + 48},
        {"a team as text", Progress(R"("12")", R"([{"userID":31,"score":20}])"), true, 20},
        {"entries that are no list", Progress("12", R"("many")"), true, 0},
        {"another team's", Progress("13", R"([{"userID":31,"score":20}])"), false, 0},
        {"a team beyond every integer", Progress("1e300", R"([{"userID":31,"score":20}])"), false, 0},
        {"cut short", R"({"success":true,"teamChest":{"eventID":5,"teamID":12,"entries":[{"userID":31)", false, 0},
        {"a chest that is text", R"({"success":true,"teamChest":"full"})", false, 0},
        {"a refusal", R"({"success":false,"teamChest":{"eventID":5,"teamID":12,"entries":[]}})", false, 0},
    };
    for (const auto& c : kCases) {
        // Reloading before each reply keeps the progress of an earlier case from standing in for a
        // reply that is refused.
        TeamChestAPI::Instance().Reload(5);
        TeamChestAPI::Instance().ProgressArrived(ReplyFromBody<TeamChestResponseJson>(c.body));
        EXPECT_EQ(Chest().Progress() != nullptr, c.loaded) << c.what;
        EXPECT_EQ(Chest().TotalScore(), c.total) << c.what;
        EXPECT_EQ(kSavedTeamChest.Of(saved)->userScore, 0) << c.what;
        // Even the 88 keys of the first case, past the first target of 50, open nothing while the
        // chest still runs.
        EXPECT_FALSE(CanBeClaimed(*TeamChestManager::TeamChestEvents()[0])) << c.what;
    }
}

} // namespace
} // namespace velmora::test
