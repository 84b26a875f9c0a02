/*
 * Checks the life of a PVP season through the manager: who may play, how schedule tables become
 * events, and how a player's saved record moves from one season to the next. The tests add events
 * to the manager or build them from tables, write the record straight into the save, move the
 * clock where the day matters, and read back the answers. Asking for the user's record is itself a
 * step that changes state, since it replaces one left from an earlier season. The later tests feed
 * in match updates and look at the record, the current match and the rooms together.
 */
#include "config/player/PlayerExpansions.h"
#include "events/EventsService.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/pvp/PVPReplies.h"
#include "messages/user/SavedFields.h"
#include "profile/LocalProfileViewData.h"
#include "pvp/MatchFixture.h"
#include "pvp/match/PVPMatch.h"
#include "pvp/match/PVPScore.h"

namespace velmora::test {
namespace {

class PVPSeasonTest : public MatchFixture {};

// Level and saved record are two separate ways in: level 49 without a record is refused, level 40
// with one passes, and level 50 passes with none.
TEST_F(PVPSeasonTest, PlayersFromLevelFiftyTakePartAndOneWhoOncePlayedStaysIn) {
    SetSavedLevel(49);
    EXPECT_FALSE(Manager().IsEligible());
    SetSavedLevel(40);
    kSavedPVP.Of(saved) = New<UserPVPEventMessage>();
    kSavedPVP.Of(saved)->pvpEventId = 5;
    EXPECT_TRUE(Manager().IsEligible());
    // The record goes before the level rises, or it alone would explain the last result.
    kSavedPVP.Of(saved) = nullptr;
    SetSavedLevel(50);
    EXPECT_TRUE(Manager().IsEligible());
}

TEST_F(PVPSeasonTest, ScheduleRowsBuildSeasonsOfTheirRulesVersionAndAMalformedVersionIsSkipped) {
    auto& tables = *context->autoRegisteredMessages;
    auto info = New<PVPEventInfoMessage>();
    info->id = 40;
    info->pvpEventId = 9;
    info->startCurrenctIndex = 2;
    info->expansionScheduleId = 1;
    info->rewardScheduleId = 1;
    tables.pvpEventInfo.push_back(info);
    for (const int64_t room : {5001, 5002}) {
        auto row = New<PVPExpansionScheduleMessage>();
        row->id = 1;
        row->expansionId = room;
        row->variant = room == 5002 ? 2 : 0;
        tables.pvpExpansionSchedule.push_back(row);
    }
    // The rows come unsorted and with 50 twice. The event should hold one reward per number of
    // points, in rising order, so three rows give two rewards: 10 first, then 50 with two items.
    for (const auto& [points, item] : std::vector<std::pair<int, int>>{{50, 1}, {10, 2}, {50, 3}}) {
        auto row = New<PVPRewardScheduleMessage>();
        row->id = 1;
        row->points = points;
        row->rewardItemId = item;
        row->rewardQuantity = 5;
        tables.pvpRewardSchedule.push_back(row);
    }
    EventSchedulerMessage entry;
    entry.id = 40;
    entry.localStartDate = "LD:2027-03-01";
    entry.localDays = 3;
    entry.globalStartTime = 100;
    entry.globalEndTime = 200;

    struct Case {
        const char* type;
        // No value means that the type must yield no event.
        std::optional<int> version;
    };
    // The number after "_v" becomes the version, and a bare "pvp" counts as version 0. A suffix
    // without digits gives null and does not fall back to 0.
    for (const Case c : {Case{"pvp_v2", 2}, Case{"pvp_v3", 3}, Case{"pvp", 0}, Case{"pvp_vx", std::nullopt},
                         Case{"pvp_v", std::nullopt}}) {
        entry.eventType = c.type;
        const Ptr<PVPEventMessage> event = Manager().ProcessPVPEvent(entry);
        ASSERT_EQ(event != nullptr, c.version.has_value()) << c.type;
        if (!event) {
            continue;
        }
        EXPECT_EQ(event->version, *c.version);
        EXPECT_EQ(event->pvpEventId, 9);
        EXPECT_EQ(event->startCurrencyIndex, 2);
        EXPECT_EQ(event->expansionSchedule, (std::vector<std::pair<int64_t, int>>{{5001, 0}, {5002, 2}}));
        ASSERT_EQ(event->rewards.size(), 2u);
        EXPECT_EQ(event->rewards[0]->levelReward->level, 10);
        EXPECT_EQ(event->rewards[1]->levelReward->items.size(), 2u);
    }

    // Version 1 takes its times from the local date and the number of days, so it ends three days
    // after 1 March. Version 2 takes the global times, so the same entry then ends at 200.
    entry.eventType = "pvp_v1";
    const Ptr<PVPEventMessage> local = Manager().ProcessPVPEvent(entry);
    EXPECT_EQ(GetStartTime(local), kMarch1);
    EXPECT_EQ(GetEndTime(local), kMarch1 + 3 * kDay);
    entry.eventType = "pvp_v2";
    EXPECT_EQ(GetEndTime(Manager().ProcessPVPEvent(entry)), 200);

    // Schedule 7 has no rows. The result is then null, not an event with an empty list of rewards.
    info->rewardScheduleId = 7;
    Manager().Reset();
    EXPECT_EQ(Manager().ProcessPVPEvent(entry), nullptr);
}

// The player ends season 29 at 400 points and starts season 30 at 300. Rewards up to 300 stay
// claimed, while 350 and 400, which now lie above the player's points, open again.
TEST_F(PVPSeasonTest, RollingOverFromAboveTheTopLeagueCapsThePointsAndReopensTheHigherRewards) {
    AddSeason(1, 30, {kRoom}, {50, 300, 350, 400});
    auto old = kSavedPVP.Of(saved) = New<UserPVPEventMessage>();
    old->pvpEventId = 29;
    old->points = old->highestPoints = 400;
    old->claimedRewards = {{50, true}, {300, true}, {350, true}, {400, true}};
    old->globalLeaderboardRank = 12;

    const Ptr<UserPVPEventMessage> record = Manager().UserEvent();
    // The roll-over makes a new record, so a pointer taken before it still refers to the finished
    // season.
    ASSERT_NE(record, old);
    EXPECT_EQ(record->pvpEventId, 30);
    EXPECT_EQ(record->points, 300);
    EXPECT_EQ(record->startingPoints, 300);
    EXPECT_EQ(record->highestPoints, 400);
    EXPECT_TRUE(record->shouldShowSeasonReset);
    EXPECT_EQ(record->lastDayIntroShown, -1);
    EXPECT_EQ(record->globalLeaderboardRank, 0);
    EXPECT_EQ(record->claimedRewards, (OrderedMap<int, bool>{{50, true}, {300, true}, {350, false}, {400, false}}));
    // An open reward is not yet a due one: 350 and 400 are unclaimed, but 300 points reach
    // neither.
    EXPECT_EQ(Manager().NumberOfUnclaimedRewards(), 0);
    EXPECT_EQ(Manager().UserEvent(), record) << "rolled over once";
    EXPECT_EQ(LocalProfileViewData().PVPPoints(), 300);
    EXPECT_EQ(LocalProfileViewData().PVPHighestPoints(), 400) << "the profile shows the best the player ever had";
}

// The top league starts above 350 points, so 351 counts and 350 does not. Rank 10000 is the last
// that counts, and 0 stands for no rank, so it must not pass as the best one.
TEST_F(PVPSeasonTest, FinishesAmongTheBestCountFromSeasonTwentyTwoAndAnUnrankedSeasonIsNoTopTenThousand) {
    struct Case {
        int season;
        int points;
        int rank;
        int topLeague;
        int top10k;
    };
    for (const Case c :
         {Case{21, 351, 5, 0, 0}, Case{22, 351, 0, 1, 0}, Case{22, 350, 10000, 0, 1}, Case{22, 351, 10001, 1, 0}}) {
        // Each case adds season 40 anew, so the one from the case before has to go first.
        Manager().Events().clear();
        AddSeason(1, 40, {kRoom}, {});
        auto old = kSavedPVP.Of(saved) = New<UserPVPEventMessage>();
        old->pvpEventId = c.season;
        old->points = c.points;
        old->globalLeaderboardRank = c.rank;
        old->topLeagueFinishes = old->top10kFinishes = 4;
        // The old record holds 4 of each finish. From season 22 on they are carried over, so one
        // more gives 5; from season 21 they are dropped and the count starts at 0.
        const int base = c.season >= 22 ? 4 : 0;
        const Ptr<UserPVPEventMessage> record = Manager().UserEvent();
        EXPECT_EQ(record->topLeagueFinishes, base + c.topLeague) << c.season << " " << c.points << " " << c.rank;
        EXPECT_EQ(record->top10kFinishes, base + c.top10k) << c.season << " " << c.points << " " << c.rank;
    }
}

// The seasons start a week apart. The player's 15 points reach the first season's reward at 10,
// and while that is unclaimed the second season does not become active.
TEST_F(PVPSeasonTest, AFinishedSeasonWithUnclaimedRewardsHoldsThePlayerUntilTheyAreClaimedAndRanked) {
    const Ptr<PVPEventMessage> first = AddSeason(1, 30, {kRoom}, {10}, kMarch1 - 7 * kDay);
    const Ptr<PVPEventMessage> second = AddSeason(2, 31, {kRoom}, {10, 20});
    auto record = kSavedPVP.Of(saved) = New<UserPVPEventMessage>();
    record->pvpEventId = 30;
    record->points = 15;
    record->globalLeaderboardRank = 40;
    EXPECT_EQ(Manager().ActiveEvent(), first);
    EXPECT_TRUE(IsPendingReset(first));

    // The claim alone does not release the player, and the rank of 40 written into the record does
    // not stand in for a fetched board.
    record->claimedRewards[10] = true;
    EXPECT_EQ(Manager().ActiveEvent(), first) << "the final board was never fetched";
    Manager().RefreshLeaderboard(false, true, PVPLeaderboardType::Global, nullptr);
    EXPECT_EQ(Manager().ActiveEvent(), second);
}

TEST_F(PVPSeasonTest, TheDayIndexIsCappedAtTheLastDayAndTheCurrencyPictureTurnsWithTheDays) {
    const Ptr<PVPEventMessage> event = AddSeason(1, 30, {kRoom}, {}, kMarch1, 3);
    // Keeps the season running at both clock readings below, which lie beyond its three local
    // days.
    event->globalEndTime += static_cast<int>(5 * kDay);
    event->startCurrencyIndex = 2;
    // Ten seconds into the fourth day the plain index would be 3; with three days the last valid
    // one is 2.
    At(kMarch1 + 3 * kDay + 10);
    EXPECT_EQ(Manager().DayIndex(), 2);
    event->localDays = 7;
    At(kMarch1 + 4 * kDay + 10);
    EXPECT_EQ(Manager().DayIndex(), 4);
    // Start index 2 plus day 4 makes 6, which wraps round to the first picture.
    EXPECT_EQ(Manager().ScheduledCurrencyIndex(), 0);

    auto match = New<UserPVPMatchMessage>();
    match->state = PVPMatchState::Active;
    match->currencyIndex = 2;
    // The index counts from 0 but the picture's number from 1, so 2 leads to 003.
    EXPECT_EQ(CurrencyImagePath(match), "eventArt/pvp/pvp_currency_ui_003");
}

TEST_F(PVPSeasonTest, AMatchUpdateMovesOnlyForwardAndOnlyAMatchThatArrivesActiveCountsAsPlayed) {
    AddNineCellRoom();
    AddSeason(1, 30, {kRoom}, {});
    // The record must exist before the first update, because the checks below read the save
    // through it.
    ASSERT_TRUE(Manager().UserEvent());

    EXPECT_TRUE(Manager().HandleMatchUpdated(MatchJson(7, 30, PVPMatchState::Pending, 100)));
    EXPECT_EQ(kSavedPVP.Of(saved)->matchesPlayed, 0);
    EXPECT_TRUE(Manager().HandleMatchUpdated(MatchJson(7, 30, PVPMatchState::Active, 101)));
    EXPECT_EQ(kSavedPVP.Of(saved)->matchesPlayed, 0) << "an update in place is no new match";
    // Four refusals, each for its own reason: the same time stamp again, a step back from active
    // to pending although the stamp is newer, a lower match id, and another season.
    EXPECT_FALSE(Manager().HandleMatchUpdated(MatchJson(7, 30, PVPMatchState::Active, 101)));
    EXPECT_FALSE(Manager().HandleMatchUpdated(MatchJson(7, 30, PVPMatchState::Pending, 102)));
    EXPECT_FALSE(Manager().HandleMatchUpdated(MatchJson(6, 30, PVPMatchState::Active, 200)));
    EXPECT_FALSE(Manager().HandleMatchUpdated(MatchJson(8, 29, PVPMatchState::Active, 200)));
    EXPECT_EQ(Manager().CurrentMatch()->lastUpdatedServer, 101);

    // Match 8 replaces match 7 and arrives active, so it is counted. The single start event below
    // also shows that match 7 reported none when it turned active.
    EXPECT_TRUE(Manager().HandleMatchUpdated(MatchJson(8, 30, PVPMatchState::Active, 200)));
    const Ptr<UserPVPMatchMessage> match = Manager().CurrentMatch();
    EXPECT_EQ(match->matchId, 8);
    EXPECT_EQ(kSavedPVP.Of(saved)->matchesPlayed, 1);
    EXPECT_EQ(kSavedPVP.Of(saved)->matchesPlayedFlags, 1u);
    EXPECT_EQ(Events("pvpMatchStart").size(), 1u);
}

TEST_F(PVPSeasonTest, ARoomThePlayerOwnsIsPlayedInACopyForTheWholeSeasonFromRulesVersionThree) {
    AddNineCellRoom();
    Hold(kRoom, true);
    const Ptr<PVPEventMessage> event = AddSeason(1, 30, {kRoom}, {});
    event->version = 3;
    ASSERT_TRUE(Manager().UserEvent());
    // The copy keeps the room's id in its last five digits, so the original can be found from it.
    // Asking again must give the same id, or the player would change rooms within the season.
    const int64_t copy = Manager().GetRepeatedExpansionId(3, kRoom);
    EXPECT_NE(copy, kRoom);
    EXPECT_EQ(copy % 100000, kRoom);
    EXPECT_TRUE(ExpansionMessage::IsPVP(copy));
    EXPECT_EQ(Manager().GetRepeatedExpansionId(3, kRoom), copy);
    EXPECT_EQ(Manager().GetRepeatedExpansionId(2, kRoom), kRoom);
    ASSERT_TRUE(Manager().ScheduledExpansion());
    EXPECT_EQ(Manager().ScheduledExpansion()->id, copy);
}

/// The rules version of a season: copies of owned rooms from 3 on.
class PVPReturningRoomTest : public MatchFixture, public testing::WithParamInterface<int> {};

// The content puts a room on more than one day of a season. The room bought out in the first match came back decorated
// for the next, whose score started at the full room's with nothing left to buy.
TEST_P(PVPReturningRoomTest, EveryMatchInARoomThatComesBackStartsFromItsUndecoratedCells) {
    AddNineCellRoom();
    const Ptr<PVPEventMessage> event = AddSeason(1, 30, {kRoom, 5002, kRoom}, {});
    event->version = GetParam();
    ASSERT_TRUE(Manager().HandleMatchUpdated(MatchJson(7, 30, PVPMatchState::Active, 100)));
    // Taken from the match and not from kRoom, so that the test holds for whichever id the rules
    // version yields.
    const int64_t room = Manager().CurrentMatch()->expansionId;
    ASSERT_TRUE(UserRooms().HasExpansion(room) || UserRooms().Expand(room, false));
    for (int number = 1; number <= 9; ++number) {
        Choose(room, number, 1);
    }
    ASSERT_EQ(UserRooms().GetExpansionCellCount(room), 9);
    const PVPScore full = GetPlayerScore(Manager().CurrentMatch());
    // Without a score above zero here, the zero expected in the later match would prove nothing.
    ASSERT_GT(full.MeterScore(), 0);

    // Day index 2 is the second kRoom in the schedule, after a day in 5002.
    At(kMarch1 + 2 * kDay + 3600);
    const Ptr<PVPMatchJson> later = MatchJson(9, 30, PVPMatchState::Active, 300, kMarch1 + 2 * kDay);
    later->dayIndex = 2;
    ASSERT_TRUE(Manager().HandleMatchUpdated(later));
    const Ptr<UserPVPMatchMessage> match = Manager().CurrentMatch();
    EXPECT_EQ(match->expansionId, room) << "the season's one room stays";
    EXPECT_FALSE(UserRooms().IsExpansionDone(room));
    EXPECT_EQ(UserRooms().GetExpansionCellCount(room), 0);
    EXPECT_EQ(GetPlayerScore(match).MeterScore(), 0);
    EXPECT_EQ(Manager().NumCellsCanBeCompleted(), 0) << "no currency yet";

    // The same match id with a newer stamp, 301 after 300, is an update in place. Only a new match
    // may clear the room.
    const Ptr<PVPMatchJson> again = MatchJson(9, 30, PVPMatchState::Active, 301, kMarch1 + 2 * kDay);
    again->dayIndex = 2;
    Choose(room, 1, 2);
    ASSERT_TRUE(Manager().HandleMatchUpdated(again));
    EXPECT_EQ(UserRooms().GetExpansionCellCount(room), 1) << "an update of the match keeps what was bought in it";
}

INSTANTIATE_TEST_SUITE_P(ByRulesVersion, PVPReturningRoomTest, testing::Values(2, 3));

} // namespace
} // namespace velmora::test
