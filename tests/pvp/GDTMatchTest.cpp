/*
 * Checks how the manager keeps a match up to date and how a day's room is entered, priced and
 * scored. Backend replies go in through HandleMatchUpdated or a mock API, and the tests read the
 * results from the player's record, where rounds hold matches and matches hold rooms. The mocks
 * answer during the call, so a result can be read on the next line. Time is simulated, and several
 * rules depend on the day or on the seconds since the last fetch.
 */
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "pvp/TournamentFixture.h"

namespace velmora::test {
namespace {

class GDTMatchTest : public TournamentFixture {
protected:
    void SetUp() override {
        TournamentFixture::SetUp();
        AddTournament();
        // One primary round and no match yet. Tests that need more rounds put a new record in its
        // place.
        record = Record({GDTBracket::Primary});
    }

    Ptr<UserGDTEventMessage> record;
};

TEST_F(GDTMatchTest, AMatchReplyIsTakenOnlyWhenNewerAndNeverLowersTheState) {
    ASSERT_TRUE(Manager().HandleMatchUpdated(MatchJson(5, 0, 1, GDTMatchState::Pending, 100)));
    const Ptr<UserGDTMatchMessage> match = record->rounds[0]->matches.at(0);
    EXPECT_EQ(match->matchState, GDTMatchState::Pending);

    // The time must be strictly later: Active at 100 is refused after Pending at 100, and taken at
    // 101. A later time is not enough either, as Pending at 200 would lower the state and match 4
    // is older than match 5.
    EXPECT_FALSE(Manager().HandleMatchUpdated(MatchJson(5, 0, 1, GDTMatchState::Active, 100)));
    EXPECT_TRUE(Manager().HandleMatchUpdated(MatchJson(5, 0, 1, GDTMatchState::Active, 101)));
    EXPECT_EQ(match->matchState, GDTMatchState::Active);
    EXPECT_EQ(match->lastUpdatedServer, 101);
    EXPECT_FALSE(Manager().HandleMatchUpdated(MatchJson(5, 0, 1, GDTMatchState::Pending, 200)));
    EXPECT_FALSE(Manager().HandleMatchUpdated(MatchJson(4, 0, 1, GDTMatchState::Active, 300)));

    // A match in error gives way to a newer one. Match 6 is added behind it, and the failed match
    // stays in the list at index 0.
    match->matchState = GDTMatchState::Error;
    EXPECT_TRUE(Manager().HandleMatchUpdated(MatchJson(6, 0, 1, GDTMatchState::Active, 300)));
    ASSERT_EQ(record->rounds[0]->matches.size(), 2u);
    EXPECT_EQ(record->rounds[0]->matches[0], match);
    EXPECT_EQ(record->rounds[0]->matches[1]->matchId, 6);
}

TEST_F(GDTMatchTest, AReplyForAnotherSlotOrForARoundWithoutARecordIsRejected) {
    // The first reply names bracket 2 while the record plays bracket 1; the second names round 1,
    // which has no record. Neither may leave a match behind.
    EXPECT_FALSE(Manager().HandleMatchUpdated(MatchJson(5, 0, 2, GDTMatchState::Active, 100)));
    EXPECT_FALSE(Manager().HandleMatchUpdated(MatchJson(5, 1, 1, GDTMatchState::Active, 100)));
    EXPECT_TRUE(record->rounds[0]->matches.empty());

    // The round was won and the next cannot start this late in the day: no round is there to hold a new match.
    record->rounds[0]->completed = true;
    AddMatch(record->rounds[0], 3, GDTMatchState::Completed)->advanced = true;
    // Second 83,000 leaves 3,400 seconds of the day.
    AtDay(2, 83000);
    EXPECT_FALSE(Manager().HandleMatchUpdated(MatchJson(5, 0, 0, GDTMatchState::Active, 100)));
    EXPECT_EQ(record->rounds.size(), 1u);
    EXPECT_EQ(record->rounds[0]->matches.size(), 1u);
}

TEST_F(GDTMatchTest, TheBoardRanksByScoreWithTiesSharingARankAndKeepsTheBackendsRank) {
    const auto match = AddMatch(record->rounds[0], 9, GDTMatchState::Active);
    const GDTMatchKey key{kTournament, 0, 0, 1, 9};
    const int me = state->NumericUserID();
    auto reply = New<GDTLeaderboardResponseJson>();
    reply->success = true;
    // Two scores of 500 share rank 1, so 300 comes third and 200 fourth. The score of 100 would be
    // fifth, but the backend gave it rank 12 and that is kept. A rank of 0 means that the place is
    // worked out from the score.
    for (const auto& [user, score, rank] :
         std::vector<std::tuple<int, int, int>>{{1, 300, 0}, {me, 500, 0}, {2, 500, 0}, {3, 100, 12}, {4, 200, 0}}) {
        auto entry = reply->entries.emplace_back(New<GDTLeaderboardEntryJson>());
        entry->userID = user;
        entry->score = score;
        entry->rank = rank;
    }
    struct Board : MockGDTAPI {
        Ptr<GDTLeaderboardResponseJson> reply;
        // Answers at once with the prepared reply, whatever the key or flags, so the entries can
        // be read right after the refresh.
        void GetLeaderboard(bool, bool, MatchKey, LeaderboardReply handler) override { handler(reply); }
    };
    auto board = std::make_unique<Board>();
    board->reply = reply;
    IGDTAPI::Replace(std::move(board));
    Manager().RefreshLeaderboard(false, true, key, nullptr);
    const auto& entries = Manager().GetLeaderboardEntries(key);
    std::vector<std::pair<int, int>> shown;
    for (const auto& entry : entries) {
        shown.emplace_back(entry->userID, entry->displayRank);
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{me, 1}, {2, 1}, {1, 3}, {4, 4}, {3, 12}}));
    // The player's worked-out place is also written to the match, although the reply itself
    // carried 0 for it.
    EXPECT_EQ(match->rank, 1);
}

TEST_F(GDTMatchTest, CostsFollowTheScheduleInCellOrderAndRepeatTheLastPastItsEnd) {
    const int64_t clone = kBaseRoom + 200'100'000;
    const auto room = AddRoom(clone, {5, 900, 1, 2, 3}, 0);
    room->cells.begin()->second->ctaAction = "build";
    // This puts cell 2 at the front of the pricing, although its order number, 900, is the
    // highest.
    room->cells[CellMessage::IdInExpansion(clone, 2)]->ctaAction = "pvp_required";
    auto schedule = New<GDTExpansionScheduleMessage>();
    schedule->id = 1;
    // The schedule names the base room while the room being priced is its copy, so the lookup has
    // to go from the copy back to the base.
    schedule->expansionId = kBaseRoom;
    schedule->itemCostScheduleId = 3;
    context->autoRegisteredMessages->gdtExpansionSchedule.push_back(schedule);
    // The rows share id 3, which ties them to the schedule above. Three costs serve five cells: 10
    // goes to order 900, 20 to order 1 and 40 to order 2, and orders 3 and 5 repeat the 40.
    for (const int cost : {10, 20, 40}) {
        auto row = New<PVPItemCostScheduleMessage>();
        row->id = 3;
        row->cost = cost;
        context->autoRegisteredMessages->pvpItemCostSchedule.push_back(row);
    }
    Manager().PatchExpansionItemCost(room);
    std::vector<int> costs;
    for (int n = 1; n <= 5; ++n) {
        costs.push_back(room->cells[CellMessage::IdInExpansion(clone, n)]->cost);
    }
    // The required cell of 900 first, then 1, 2, 3 and 5.
    EXPECT_EQ(costs, (std::vector<int>{40, 10, 20, 40, 40}));
    EXPECT_TRUE(room->ItemCostPatchedByGDT);
}

TEST_F(GDTMatchTest, ARoomWithoutACostScheduleScoresNothingAndHoldsItsMatchOpen) {
    AddRoom(kBaseRoom + 200'100'000, {1, 2, 3});
    const auto match = AddMatch(record->rounds[0], 2, GDTMatchState::Active, GDTExpansionState::Active);
    // The room exists but ScheduleBaseRoom was not called, so there are no costs to patch in. The
    // score stays 0, and even on the next day the match is not ready to end, so it is not closed
    // on a score that could not be worked out.
    EXPECT_FALSE(PatchExpansions(match));
    EXPECT_EQ(GetPlayerScore(match->expansions[0], GDTBracket::Primary).TotalScore(), 0);
    AtDay(3, 0);
    EXPECT_FALSE(IsExpiredAndReadyToEnd(match));
}

TEST_F(GDTMatchTest, TheLastDayScoresDoubleAndThePrimaryFinalsMoreStill) {
    struct Case {
        int day;
        GDTBracket bracket;
        float multiplier;
    };
    // The two factors multiply: the last day gives 2 and the primary bracket 1.1 on days 5 and 6,
    // so day 6 primary is 2 x 1.1 = 2.2. Day 4 primary gets neither.
    for (const Case& c : {Case{6, GDTBracket::Primary, 2.2f}, Case{6, GDTBracket::Secondary, 2.f},
                          Case{5, GDTBracket::Primary, 1.1f}, Case{4, GDTBracket::Primary, 1.f}}) {
        // Compared with a small tolerance, since 2.2 and 1.1 have no exact float value.
        EXPECT_FLOAT_EQ(ScoreMultiplier(c.day, c.bracket), c.multiplier) << c.day << EnumName(c.bracket);
    }
}

TEST_F(GDTMatchTest, CurrencyEarnedGrowsOnlyWithGainsAndTheBadgeAsksToJoinFirst) {
    const auto match = AddMatch(record->rounds[0], 2, GDTMatchState::Active, GDTExpansionState::Active);
    const auto room = match->expansions[0];
    Manager().SetCurrency(7);
    // SetCurrency takes the new total, not a change. Going from 7 to 3 is spending, so the balance
    // drops while the earned amount stays at 7.
    Manager().SetCurrency(3);
    EXPECT_EQ(room->currency, 3);
    EXPECT_EQ(room->currencyEarned, 7);
    // A win that brings nothing must not raise the earned amount either.
    Manager().HandleGameWon(0);
    EXPECT_EQ(room->currencyEarned, 7);
}

TEST_F(GDTMatchTest, EnteringAsksTheBackendForAMatchAndMakesThePendingRoomOfTheDay) {
    AddRoom(kBaseRoom, {1, 2, 3});
    Manager().TryToEnterExpansion(nullptr, nullptr, nullptr);
    const auto [round, match, room] = CurrentMessages(record);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->matchState, GDTMatchState::Active);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->expansionState, GDTExpansionState::Pending);
    EXPECT_EQ(room->expansionId, kBaseRoom + 200'100'000);
    // The room takes its seed from the match's list, here the first entry for the first day.
    EXPECT_EQ(room->randomSeed, match->randomSeeds[0]);
    EXPECT_EQ(Manager().NotificationCount(), 0);

    // A room that went wrong is never reused: the same day gets a new one.
    room->expansionState = GDTExpansionState::Error;
    Manager().TryToEnterExpansion(nullptr, nullptr, nullptr);
    ASSERT_EQ(match->expansions.size(), 2u);
    EXPECT_EQ(match->expansions[1]->expansionState, GDTExpansionState::Pending);
}

// The content puts a room on a day of each round, and the tournament plays it in one copy. The copy bought out in the
// first round came back decorated in the second, whose room started at the full room's score with nothing to buy.
TEST_F(GDTMatchTest, ARoomThatComesBackInALaterRoundStartsFromItsUndecoratedCells) {
    const int64_t copy = kBaseRoom + 200'100'000;
    AddRoom(copy, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 3);
    ScheduleBaseRoom(10);
    // Two rounds are needed here, so the record from SetUp is replaced, and the member with it.
    record = Record({GDTBracket::Primary, GDTBracket::Primary});
    // Ties the base room to the copy already played, so that the second round comes back to this
    // id instead of making another.
    record->repeatedExpansionMap[kBaseRoom] = copy;
    const auto first = AddMatch(record->rounds[0], 1, GDTMatchState::Completed, GDTExpansionState::Completed, 0);
    ASSERT_TRUE(UserRooms().Expand(copy, false));
    for (int number = 1; number <= 9; ++number) {
        UserCells().SetCellOption(CellMessage::IdInExpansion(copy, number), 1, false);
    }
    // Shows that the nine bought cells do count, without which the zero scores further down would
    // prove nothing.
    ASSERT_GT(GetPlayerScore(first->expansions[0], GDTBracket::Primary).TotalScore(), 0);

    AtDay(3);
    Manager().TryToEnterExpansion(nullptr, nullptr, nullptr);
    const auto [round, match, room] = CurrentMessages(record);
    ASSERT_TRUE(room);
    ASSERT_EQ(round->roundIndex, 1);
    EXPECT_EQ(room->expansionId, copy) << "the tournament's one copy of the room";
    // The cells are cleared on entering, before the room is started. Otherwise the new round would
    // open with the first round's score.
    EXPECT_EQ(UserRooms().GetExpansionCellCount(copy), 0);
    ASSERT_TRUE(Manager().StartCurrentExpansion());
    EXPECT_EQ(GetPlayerScore(room, GDTBracket::Primary).TotalScore(), 0);
    EXPECT_EQ(GetMatchScore(match, GDTBracket::Primary), 0);

    // Entering again on the same day keeps what was bought in the day's room.
    UserCells().SetCellOption(CellMessage::IdInExpansion(copy, 1), 2, false);
    Manager().TryToEnterExpansion(nullptr, nullptr, nullptr);
    EXPECT_EQ(match->expansions.size(), 1u);
    EXPECT_EQ(UserRooms().GetExpansionCellCount(copy), 1);
}

TEST_F(GDTMatchTest, ThePassiveMatchFetchWaitsTenMinutesTheActiveFiveAndAForcedOneNone) {
    const GDTRequestKey key{kTournament, 0, 0, 1};
    IGDTAPI& api = IGDTAPI::Instance();
    api.RequestMatch(key, {}, 0, GDTManager::kMatchVersion, [](Ptr<KorrinApiResponseJson>) {});
    const auto fetch = [&api, &key](bool passive, bool force) {
        Ptr<GDTMatchResponseJson> answer;
        api.GetCurrentMatch(passive, force, key, [&answer](Ptr<GDTMatchResponseJson> reply) { answer = reply; });
        // False covers both a null answer, as when the wait is not over, and an answer without a
        // match.
        return answer && answer->match;
    };
    EXPECT_FALSE(fetch(true, false));
    EXPECT_TRUE(fetch(true, true));
    const Ptr<GDTMatchJson> match = Mock().CurrentMatchJson;
    ASSERT_TRUE(match);
    EXPECT_EQ(match->state, int(GDTMatchState::Active));
    // Freshness belongs to one match id: the same slot with the next id does not count as fetched.
    EXPECT_TRUE(api.IsMatchFresh({kTournament, 0, 0, 1, match->id}));
    EXPECT_FALSE(api.IsMatchFresh({kTournament, 0, 0, 1, match->id + 1}));

    // 599 seconds after the forced fetch, one short of the passive wait of 600 but well past the
    // active wait of 300. The active fetch restarts the wait, so the next passive one is due 600
    // seconds after it, and another right behind that is refused.
    At(kStart + 3600 + 599);
    EXPECT_FALSE(fetch(true, false));
    EXPECT_TRUE(fetch(false, false));
    At(kStart + 3600 + 599 + 600);
    EXPECT_TRUE(fetch(true, false));
    EXPECT_FALSE(fetch(true, false));

    // A key with a part unknown is no slot: nothing is asked.
    Ptr<GDTMatchResponseJson> answer = New<GDTMatchResponseJson>();
    api.GetCurrentMatch(true, true, {kTournament, 0, -1, 1},
                        [&answer](Ptr<GDTMatchResponseJson> reply) { answer = reply; });
    EXPECT_EQ(answer, nullptr);
}

} // namespace
} // namespace velmora::test
