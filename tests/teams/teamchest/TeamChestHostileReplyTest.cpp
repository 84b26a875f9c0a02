#include "app/startup/AppHooks.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "support/BackendReplies.h"
#include "support/PlayerFixture.h"
#include "teams/TeamListener.h"
#include "teams/teamchest/TeamChestAPI.h"
#include "teams/teamchest/TeamChestManager.h"

namespace velmora::test {
namespace {

/// A player of level 200 in team 12, enrolled in the running team chest 5 without keys of their own yet.
class TeamChestHostileReplyTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        state->lastKnownServerTime = Clock::UnixSeconds();
        saved->level = 200;
        auto team = New<TeamProfileJson>();
        team->id = 12;
        TeamListener::Instance().OnTeamUpdated(team);
        auto event = New<TeamChestEventMessage>();
        event->id = 5;
        event->levels = TeamChestManager::TeamChestLevels();
        TeamChestManager::TeamChestEvents() = {event};
        saved->teamChest = New<UserTeamChestEventMessage>();
        saved->teamChest->id = 5;
        saved->teamChest->startTime = static_cast<int>(Clock::UnixSeconds() - 100);
        saved->teamChest->endTime = static_cast<int>(Clock::UnixSeconds() + 86400);
    }

    static TeamChestManager& Chest() { return TeamChestManager::Instance(); }

    static std::string Progress(std::string_view team, std::string_view entries) {
        return Concat(R"({"success":true,"teamChest":{"eventID":5,"teamID":)", team, R"(,"entries":)", entries, "}}");
    }
};

TEST_F(TeamChestHostileReplyTest, TheTeamsKeysCountEachMemberOnceFromNoneToFortyEight) {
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
        TeamChestAPI::Instance().Reload(5);
        TeamChestAPI::Instance().ProgressArrived(ReplyFromBody<TeamChestResponseJson>(c.body));
        EXPECT_EQ(Chest().Progress() != nullptr, c.loaded) << c.what;
        EXPECT_EQ(Chest().TotalScore(), c.total) << c.what;
        EXPECT_EQ(saved->teamChest->userScore, 0) << c.what;
        EXPECT_FALSE(CanBeClaimed(*TeamChestManager::TeamChestEvents()[0])) << c.what;
    }
}

} // namespace
} // namespace velmora::test
