/*
 * Sends malformed and extreme backend replies through JSON parsing into the SweepstakesManager and
 * checks what remains of the player's tickets and of the leaderboard. A ticket reply is taken
 * whole or not at all, so a single bad number leaves the record as it was. A board is handled row
 * by row: elements that are not objects are dropped, and rows with unusable fields stay, with
 * values brought into range. The fixture holds the same record that the manager changes, so
 * results can be read straight from it.
 */
#include "config/player/PlayerTutorials.h"
#include "messages/base/Json.h"
#include "messages/sweepstakes/SweepstakesReplies.h"
#include "support/BackendReplies.h"
#include "support/PlayerFixture.h"
#include "support/RunningSweepstakes.h"
#include "sweepstakes/SweepstakesAPI.h"
#include "sweepstakes/SweepstakesManager.h"

namespace velmora::test {
namespace {

/// A player who holds tickets 1 to 20 of the running sweepstakes and has earned 3 more since, and the backend's answer
/// to their sync.
class SweepstakesHostileReplyTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        record = RunSweepstakes();
        UserTutorials().Complete(Tutorials::SweepstakesV2FTUE);
        for (int64_t ticket = 1; ticket <= 20; ++ticket) {
            record->ticketIds.push_back(ticket);
        }
        // The count includes the 20 numbered tickets: 20 plus the 3 without a number make 23.
        record->pendingTicketCount = 23;
    }

    static SweepstakesManager& Sweepstakes() { return SweepstakesManager::Instance(); }

    /// Hands the sync's reply to the manager as its callback does: only readable ticket numbers arrive.
    static void Synced(std::string_view body) {
        // The result is empty when the reply is refused or its list is unusable. An empty list is
        // still a result and does reach the manager.
        const auto tickets = SweepstakesAPI::TicketsOf(ReplyFromBody<SweepstakesTicketsResponseJson>(body));
        if (tickets) {
            // The 23 is the count the sync was sent with. The manager adds what was earned since,
            // here 23 - 23 = 0, so a reply of 10 tickets leaves exactly 10.
            Sweepstakes().TicketsSynced(*tickets, 30, 23, 0);
        }
    }

    // Both ends are included and no comma leads or trails: 1 to 3 gives "1,2,3". A first number
    // above the last gives an empty text.
    static std::string Numbers(int64_t first, int64_t last) {
        std::string text;
        for (int64_t ticket = first; ticket <= last; ++ticket) {
            text += Concat(text.empty() ? "" : ",", ticket);
        }
        return text;
    }

    Ptr<UserSweepstakesMessage> record;
};

TEST_F(SweepstakesHostileReplyTest, OnlyALegibleListOfTicketNumbersReplacesThePlayersTickets) {
    // The expected number is the ticket count afterwards. A list of ten lowers it to 10 and an
    // empty list to 0, while a rejected reply keeps 23. The limit is a signed 64-bit number, which
    // 18446744073709551615 exceeds, and a repeated ticket spoils the whole list.
    const BodyCase<int> kCases[] = {
        {"every ticket numbered", Concat(R"({"success":true,"tickets":[)", Numbers(1, 23), "]}"), 23},
        {"fewer, as the backend counts them", Concat(R"({"success":true,"tickets":[)", Numbers(1, 10), "]}"), 10},
        {"no tickets at all", R"({"success":true,"tickets":[]})", 0},
        {"cut short", R"({"success":true,"tickets":[1,2,)", 23},
        {"no JSON", "<html>", 23},
        {"a refusal with numbers", Concat(R"({"success":false,"tickets":[)", Numbers(1, 99), "]}"), 23},
        {"no list", R"({"success":true})", 23},
        {"a null list", R"({"success":true,"tickets":null})", 23},
        {"a count for a list", R"({"success":true,"tickets":23})", 23},
        {"a text for a list", R"({"success":true,"tickets":"1,2,3"})", 23},
        {"an object for a list", R"({"success":true,"tickets":{"1":2}})", 23},
        {"a number below one", R"({"success":true,"tickets":[1,2,-3]})", 23},
        {"a ticket 0", R"({"success":true,"tickets":[0,1,2]})", 23},
        {"a number beyond 64 bits", R"({"success":true,"tickets":[1,2,18446744073709551615]})", 23},
        {"a number beyond every integer", R"({"success":true,"tickets":[1,2,1e300]})", 23},
        {"a fraction", R"({"success":true,"tickets":[1,2.5]})", 23},
        {"a number as text", R"({"success":true,"tickets":[1,"2"]})", 23},
        {"a null among them", R"({"success":true,"tickets":[1,null,3]})", 23},
        {"a ticket twice", R"({"success":true,"tickets":[4,1,4]})", 23},
    };
    for (const auto& c : kCases) {
        // An accepted reply rewrites the record, so each case starts again from the same 20
        // tickets and count of 23.
        record->ticketIds.clear();
        for (int64_t ticket = 1; ticket <= 20; ++ticket) {
            record->ticketIds.push_back(ticket);
        }
        record->pendingTicketCount = 23;
        // This differs from the 30 that Synced passes on, so a rejected reply that still stored
        // its level would show up in the JSON comparison.
        record->serverSyncLevel = 25;
        const std::string before = Json::ToJson(*record);
        Synced(c.body);
        EXPECT_EQ(Sweepstakes().TicketCount(), c.expected) << c.what;
        EXPECT_TRUE(std::ranges::is_sorted(record->ticketIds)) << c.what;
        EXPECT_TRUE(std::ranges::all_of(record->ticketIds, [](int64_t ticket) { return ticket >= 1; })) << c.what;
        // A count of 23 can also come from an accepted list of 23, which does change the record,
        // so a body with that run of numbers is kept out of the comparison.
        if (c.expected == 23 && c.body.find(Numbers(1, 23)) == std::string::npos) {
            EXPECT_EQ(Json::ToJson(*record), before) << c.what << ": the saved sweepstakes is untouched";
        }
    }
}

TEST_F(SweepstakesHostileReplyTest, ABoardOfImpossibleRowsRanksEveryoneWithoutNegativeTickets) {
    const int me = App::State()->NumericUserID();
    // Eight elements: four objects with negative, huge, textual or largest-int fields, and four
    // values that are no objects at all. Only the objects can become rows.
    const std::string body = Concat(R"({"success":true,"entries":[)",                   //
                                    R"({"userID":)", me, R"(,"points":-7,"rank":-1},)", //
                                    R"({"userID":2,"points":1e300,"rank":1e300},)",     //
                                    R"({"userID":3,"points":"many","rank":"first"},)",  //
                                    R"(null,7,"row",[1],)",                             //
                                    R"({"userID":4,"points":2147483647,"rank":2147483647}]})");
    const auto reply = ReplyFromBody<SweepstakesLeaderboardResponseJson>(body);
    // Bad rows do not make the reply a failure, so the readable part of the board still gets
    // ranked.
    ASSERT_TRUE(Success(reply));
    Sweepstakes().RankLeaderboard(reply->entries);
    const auto& entries = Sweepstakes().LeaderboardEntries();
    ASSERT_EQ(entries.size(), 4u) << "what is not a row is left out";
    for (const auto& entry : entries) {
        EXPECT_GE(entry->points, 0) << entry->userID;
        EXPECT_GE(entry->displayRank, 1) << entry->userID;
    }
    EXPECT_EQ(entries[0]->userID, 4);
    const Ptr<SweepstakesLeaderboardEntryJson> mine = Sweepstakes().MyLeaderboardEntry();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->points, 0);
    // Only row 4 has usable points. The player's -7, the 1e300 and the text all count as 0, so
    // three rows share rank 2.
    EXPECT_EQ(mine->displayRank, 2) << "tied with the two rows of no readable points, and first among them";
    // Rank 2 alone earns nothing, since a prize needs a configured tier that covers the rank.
    EXPECT_EQ(Sweepstakes().GetMyLeaderboardReward(), nullptr) << "no prize tiers";
}

} // namespace
} // namespace velmora::test
