/*
 * Feeds odd replies, socket pushes and schedule entries through the JSON readers and checks what
 * the team chest makes of them. Loaded() sets the members' scores from a full reply, and Pushed()
 * then changes them as a socket message would, so a push is judged against a known total. The
 * schedule test takes another path: it fills the scheduler, clears the saved record and asks the
 * manager to start a chest.
 */
#include "messages/app/SocketMessages.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "services/time/TimeUtils.h"
#include "support/BackendReplies.h"
#include "teams/TeamListener.h"
#include "teams/teamchest/TeamChestAPI.h"
#include "teams/teamchest/TeamChestFixture.h"
#include "teams/teamchest/TeamChestManager.h"

namespace velmora::test {
namespace {

/// A player of level 200 in team 12, enrolled in the running team chest 5, whose teammate 31 has 20 keys.
class TeamChestHostileReplyTest : public TeamChestFixture {
protected:
    // The entries are pasted in as raw JSON, so the caller supplies the whole list with its
    // brackets. The reply is handed over directly, after the reload for the same chest id.
    static void Loaded(std::string_view entries) {
        TeamChestAPI::Instance().Reload(5);
        TeamChestAPI::Instance().ProgressArrived(ReplyFromBody<TeamChestResponseJson>(
            Concat(R"({"success":true,"teamChest":{"eventID":5,"teamID":12,"entries":)", entries, "}}")));
    }

    /// A push of the socket, its updates read from JSON as the socket's own messages are.
    static void Pushed(std::string_view updates) {
        // The updates are pasted in unquoted, which lets a case send an object where a list
        // belongs.
        auto message = New<SocketMessage>();
        Json::Parse(Concat(R"({"teamChestMemberUpdate":)", updates, "}")).ReadInto(*message);
        TeamChestAPI::Instance().OnMessageReceived(message);
    }
};

TEST_F(TeamChestHostileReplyTest, AFloodOfMembersIsAddedUpInAMomentEachOnce) {
    std::string entries = "[";
    for (int i = 0; i < 1'000'000; ++i) {
        // The ids run from 1 to 500,000 twice: i = 0 and i = 500,000 both give id 1. A member
        // counted twice would bring the total to 1,000,000 instead of 500,000.
        entries += Concat(i == 0 ? "" : ",", R"({"userID":)", 1 + i % 500'000, R"(,"score":1})");
    }
    Loaded(entries + "]");
    ASSERT_TRUE(Chest().Progress());
    EXPECT_EQ(Chest().TotalScore(), 500'000);

    std::string updates = "[";
    for (int i = 0; i < 100'000; ++i) {
        // Ids 1 to 100,000 are already loaded with score 1. A pushed score replaces the old one,
        // so 2 adds just 1 for each of them, and the total grows by 100,000, not 200,000.
        updates += Concat(i == 0 ? "" : ",", R"({"eventID":5,"userID":)", 1 + i, R"(,"score":2})");
    }
    Pushed(updates + "]");
    EXPECT_EQ(Chest().TotalScore(), 500'000 + 100'000);
    EXPECT_EQ(kSavedTeamChest.Of(saved)->userScore, 0);
}

TEST_F(TeamChestHostileReplyTest, ATeammatesPushedKeysCountFromNoneToFortyEight) {
    // Expected totals start from teammate 31's 20 keys. A push for 31 replaces them, so 30 gives
    // 30, while 5 from newcomer 32 adds up to 25. Scores are held between 0 and 48, and a word
    // counts as 0. Updates without a usable member, for another chest or of the wrong type are
    // passed over, but a good one in the same list still counts, hence 40.
    const BodyCase<int> kCases[] = {
        {"a teammate's new keys", R"([{"eventID":5,"userID":31,"score":30}])", 30},
        {"a newcomer's keys", R"([{"eventID":5,"userID":32,"score":5}])", 25},
        {"keys below zero", R"([{"eventID":5,"userID":31,"score":-100}])", 0},
        {"keys beyond the most a member gives", R"([{"eventID":5,"userID":31,"score":2147483647}])", 48},
        {"keys beyond every integer", R"([{"eventID":5,"userID":32,"score":1e300}])", 20},
        {"keys as words", R"([{"eventID":5,"userID":31,"score":"many"}])", 0},
        {"no member", R"([{"eventID":5,"score":48},{"eventID":5,"userID":0,"score":48}])", 20},
        {"another chest's", R"([{"eventID":6,"userID":31,"score":48},{"userID":31,"score":48}])", 20},
        {"updates that are none", R"([null,7,"keys",{"eventID":5,"userID":31,"score":40}])", 40},
        {"updates that are no list", R"({"eventID":5,"userID":31,"score":40})", 20},
    };
    for (const auto& c : kCases) {
        // Reloading in each case puts the total back to 20, so no case depends on the one before.
        Loaded(R"([{"userID":31,"score":20}])");
        Pushed(c.body);
        EXPECT_EQ(Chest().TotalScore(), c.expected) << c.what;
        EXPECT_EQ(kSavedTeamChest.Of(saved)->userScore, 0) << c.what;
        EXPECT_FALSE(CanBeClaimed(*TeamChestManager::TeamChestEvents()[0])) << c.what;
    }
}

TEST_F(TeamChestHostileReplyTest, AChestThatTheScheduleGarblesIsNoneToJoin) {
    // Yesterday is used so that a chest of three days covers yesterday, today and tomorrow, and is
    // running whenever the test is run.
    const std::string yesterday =
        TimeUtils::FormatDate(TimeUtils::GetDateFromUnixTime(Clock::UnixSeconds() - 86400), "LD:yyyy-MM-dd");
    // A number written as text is accepted, other text is not. The largest day count comes to
    // about 1.86e14 seconds, far beyond a 32-bit time, and so must be refused rather than wrap
    // around.
    const BodyCase<bool> kCases[] = {
        {"a chest of three days from yesterday", Concat(R"({"localStartDate":")", yesterday, R"(","localDays":3})"),
         true},
        {"days as text", Concat(R"({"localStartDate":")", yesterday, R"(","localDays":"3"})"), true},
        {"days beyond a saved time", Concat(R"({"localStartDate":")", yesterday, R"(","localDays":2147483647})"),
         false},
        {"days below zero", Concat(R"({"localStartDate":")", yesterday, R"(","localDays":-5})"), false},
        {"no days", Concat(R"({"localStartDate":")", yesterday, R"("})"), false},
        {"days as words", Concat(R"({"localStartDate":")", yesterday, R"(","localDays":"long"})"), false},
        {"a day that no month has", R"({"localStartDate":"LD:2026-13-45","localDays":3})", false},
        {"a date that is no date", R"({"localStartDate":"yesterday","localDays":3})", false},
        {"a start at the end of time", R"({"localStartDate":"LD:9999-12-31","localDays":3})", false},
    };
    for (const auto& c : kCases) {
        auto entry = New<EventSchedulerMessage>();
        Json::Parse(c.body).ReadInto(*entry);
        // Set after the JSON is read, so the cases need to give only the dates. Id 6 differs from
        // the fixture's chest 5.
        entry->id = 6;
        entry->eventType = "team_chest_v2";
        EventSchedulerManager::Instance().Populate({entry});
        // Removes the record left by the fixture or the previous case, so that one found
        // afterwards can only come from this start.
        kSavedTeamChest.Of(saved) = nullptr;
        const Ptr<TeamChestEventMessage> started = Chest().GetCurrentOrStartNextEvent();
        EXPECT_EQ(started != nullptr, c.expected) << c.what;
        if (c.expected) {
            ASSERT_TRUE(kSavedTeamChest.Of(saved)) << c.what;
            // Holds for both accepted cases, which shows that "3" as text gives the same length as
            // the number, 259,200 seconds.
            EXPECT_EQ(kSavedTeamChest.Of(saved)->endTime - kSavedTeamChest.Of(saved)->startTime, 3 * 86400) << c.what;
            EXPECT_GT(kSavedTeamChest.Of(saved)->endTime, Clock::UnixSeconds()) << c.what;
        } else {
            // A refused chest must leave nothing saved, besides returning null.
            EXPECT_FALSE(kSavedTeamChest.Of(saved)) << c.what;
        }
    }
}

} // namespace
} // namespace velmora::test
