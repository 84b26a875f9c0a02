/*
 * Pins the tournament's rules to a simulated clock: which round and bracket a day and a record
 * give, when rooms close, and what a player may join. Tests set the clock with At or AtDay, build
 * a record of rounds, matches and rooms by hand, and then ask the free rule functions or the
 * manager. The records are live objects, so a changed field shows in the next answer.
 */
#include "config/player/PlayerExpansions.h"
#include "pvp/TournamentFixture.h"

namespace velmora::test {
namespace {

class GDTRulesTest : public TournamentFixture {
protected:
    void SetUp() override {
        TournamentFixture::SetUp();
        event = AddTournament();
    }

    Ptr<GDTEventMessage> event;
};

// Days count from 0: the rounds cover days 0 to 2, 3 to 4 and 5 to 6, so day 7 belongs to none. A
// round ends 300 seconds before the day after it begins.
TEST_F(GDTRulesTest, RoundsOfThreeTwoAndTwoDaysTileTheWeekAndCloseAtTheNextDay) {
    const std::vector<GDTRoundInfo>& rounds = GDTRoundInfos::RoundInfos();
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[1].StartDayIndex, 3);
    EXPECT_EQ(rounds[1].TotalDays, 2);
    EXPECT_EQ(GDTRoundInfos::GetRoundInfoForDayIndex(4)->RoundIndex, 1);
    EXPECT_EQ(GDTRoundInfos::GetMatchInfoForDayIndex(5)->RoundIndex, 2);
    EXPECT_EQ(GDTRoundInfos::GetRoundInfoForDayIndex(7), nullptr);
    EXPECT_EQ(EndTime(&rounds[1]), kStart + 5 * kDay - 300);

    const auto record = Record({GDTBracket::Primary});
    const auto match = AddMatch(record->rounds[0], 4, GDTMatchState::Active, GDTExpansionState::Active, 2);
    const auto room = match->expansions[0];
    EXPECT_EQ(EndTime(room), kStart + 2 * kDay + 86100);
    // The room closed at 86100, but it is ready to end only when the next day begins; this is the
    // last second before that.
    AtDay(2, 86100 + 299);
    EXPECT_FALSE(IsExpiredAndReadyToEnd(room));
    AtDay(3, 0);
    EXPECT_TRUE(IsExpiredAndReadyToEnd(room));
    room->expansionState = GDTExpansionState::Completed;
    // The clock is back before the closing time, so the zero comes from the completed state and
    // not from the hour.
    AtDay(2);
    EXPECT_EQ(TimeRemaining(room), 0);
}

// The day index is held between 0 and 6, and a null event gives 0.
TEST_F(GDTRulesTest, TheEventDayStaysWithinTheTournament) {
    At(kStart - 5 * kDay);
    EXPECT_EQ(DayIndex(event), 0);
    At(kStart + 30 * kDay);
    EXPECT_EQ(DayIndex(event), 6);
    EXPECT_EQ(DayIndex(Ptr<GDTEventMessage>()), 0);
}

TEST_F(GDTRulesTest, EachDemotedRoundDropsTheBracketAndAnotherTournamentsRecordHasNone) {
    // Day 5 lies in the third round, yet a record holding one round still answers with that
    // round's bracket: the rounds held decide, not the day.
    AtDay(5);
    struct Case {
        std::vector<GDTBracket> rounds;
        GDTBracket expected;
    };
    for (const Case& c :
         {Case{{GDTBracket::Primary}, GDTBracket::Primary},
          Case{{GDTBracket::Primary, GDTBracket::Secondary}, GDTBracket::Secondary},
          Case{{GDTBracket::Primary, GDTBracket::Secondary, GDTBracket::Eliminated}, GDTBracket::Eliminated}}) {
        EXPECT_EQ(CurrentBracket(Record(c.rounds)), c.expected) << c.rounds.size();
    }
    EXPECT_EQ(CurrentBracket(Record({GDTBracket::Primary}, kTournament + 1)), GDTBracket::None);
}

TEST_F(GDTRulesTest, ARoundStaysActiveUntilItIsDecidedAndIsDemotedOnceDecidedWithoutAdvancing) {
    const auto record = Record({GDTBracket::Primary});
    const auto round = record->rounds[0];
    // Day 4 is past the first round's days 0 to 2; time alone does not decide a round.
    AtDay(4);
    EXPECT_EQ(GetState(round), GDTRoundState::Active);
    round->completed = true;
    EXPECT_EQ(GetState(round), GDTRoundState::Demoted);
    AddMatch(round, 3, GDTMatchState::Completed)->advanced = true;
    EXPECT_EQ(GetState(round), GDTRoundState::Advanced);
    // While its results show, a round counts as active again, even though it is completed and
    // advanced.
    round->showingCompletionFlow = true;
    EXPECT_EQ(GetState(round), GDTRoundState::Active);
}

TEST_F(GDTRulesTest, TheNextRoundsMatchInTheSameCopyOfTheRoomKeepsABalanceOfItsOwnAndSaysSo) {
    AtDay(3);
    const auto record = Record({GDTBracket::Primary, GDTBracket::Primary});
    const auto last = AddMatch(record->rounds[0], 1, GDTMatchState::Completed, GDTExpansionState::Completed, 2);
    const auto next = AddMatch(record->rounds[1], 2, GDTMatchState::Active, GDTExpansionState::Active, 3);
    // Both matches use the same room id, so the id alone cannot tell their balances apart.
    ASSERT_EQ(last->expansions[0]->expansionId, next->expansions[0]->expansionId);
    next->expansions[0]->currency = 1;
    const std::string today = Manager().CurrencyAccount();
    EXPECT_EQ(Manager().Currency(), 1);

    // While the last round's results show, its room is the current one again, and so is its spent balance.
    record->rounds[0]->showingCompletionFlow = last->showingCompletionFlow =
        last->expansions[0]->showingCompletionFlow = true;
    EXPECT_EQ(Manager().Currency(), 0);
    EXPECT_NE(Manager().CurrencyAccount(), today);

    record->rounds[0]->showingCompletionFlow = last->showingCompletionFlow =
        last->expansions[0]->showingCompletionFlow = false;
    EXPECT_EQ(Manager().Currency(), 1);
    EXPECT_EQ(Manager().CurrencyAccount(), today);
}

TEST_F(GDTRulesTest, MatchesOfAnotherRulesVersionAreNotPlayedAndAnErroredMatchIsNoLongerCurrent) {
    const auto record = Record({GDTBracket::Primary});
    const auto match = AddMatch(record->rounds[0], 1, GDTMatchState::Active);
    EXPECT_TRUE(IsSupported(match));
    match->version = 1;
    EXPECT_FALSE(IsSupported(match));
    // No match at all counts as supported; only a match with another version is refused.
    EXPECT_TRUE(IsSupported(Ptr<UserGDTMatchMessage>()));
    match->matchState = GDTMatchState::Error;
    EXPECT_EQ(CurrentMatch(record->rounds[0]), nullptr);
    // The completion flow outranks the error state, so the match stays current while its results
    // show.
    match->showingCompletionFlow = true;
    EXPECT_EQ(CurrentMatch(record->rounds[0]), match);
}

TEST_F(GDTRulesTest, ANewcomerGetsTheMissedRoundsAsFillersAndPlaysOnlyWhileABracketIsLeft) {
    AddRoom(kBaseRoom, {1, 2, 3});
    AtDay(3);
    const auto late = Record();
    // The missed first round stands as a completed filler in Primary. It has no advanced match, so
    // the round of day 3 starts one bracket lower, in Secondary.
    const Ptr<UserGDTRoundMessage> round = CurrentRound(late);
    ASSERT_EQ(late->rounds.size(), 2u);
    EXPECT_TRUE(late->rounds[0]->completed);
    EXPECT_EQ(late->rounds[0]->bracket, GDTBracket::Primary);
    ASSERT_TRUE(round);
    EXPECT_EQ(round->roundIndex, 1);
    EXPECT_EQ(round->bracket, GDTBracket::Secondary);

    // By day 5 two rounds were missed, in Primary and Secondary. That leaves Eliminated, so no
    // third round is added.
    AtDay(5);
    const auto later = Record();
    EXPECT_EQ(CurrentRound(later), nullptr);
    EXPECT_EQ(later->rounds.size(), 2u);
    EXPECT_EQ(CurrentBracket(later), GDTBracket::Eliminated);
}

TEST_F(GDTRulesTest, TheDaysRoomCanBeJoinedUntilAnHourBeforeItCloses) {
    // The room closes at 86100, and an hour earlier is 82500: the second before it still allows
    // joining, that second itself does not.
    AtDay(2, 82499);
    EXPECT_TRUE(Manager().CanScheduledExpansionBeJoined());
    AtDay(2, 82500);
    EXPECT_FALSE(Manager().CanScheduledExpansionBeJoined());
    const auto record = Record();
    // Once joining is over, a new record gets no round for the day.
    EXPECT_EQ(CurrentRound(record), nullptr);
}

TEST_F(GDTRulesTest, APlayerBelowLevelFiftyHasNoTournament) {
    SetSavedLevel(49);
    StepFrames(1);
    EXPECT_FALSE(Manager().IsEligible());
    EXPECT_EQ(Manager().ActiveEvent(), nullptr);
    EXPECT_EQ(Manager().UserEvent(), nullptr);
    EXPECT_TRUE(Manager().EncodeEntries().empty());
    EXPECT_EQ(Manager().SocialDataJson(), nullptr);
}

TEST_F(GDTRulesTest, AnOlderTournamentsRecordIsReplacedKeepingOnlyTheLifetimeFinishes) {
    const auto old = Record({GDTBracket::Primary}, kTournament - 1);
    old->top1kDiamondFinishes = 2;
    old->top1kGoldFinishes = 1;
    old->daysPlayed = 3;
    // Asking for the player's record is what swaps the old one for a new one.
    const Ptr<UserGDTEventMessage> fresh = Manager().UserEvent();
    ASSERT_NE(fresh, old);
    EXPECT_EQ(fresh->gdtEventId, kTournament);
    EXPECT_EQ(fresh->top1kDiamondFinishes, 2);
    EXPECT_EQ(fresh->top1kGoldFinishes, 1);
    EXPECT_EQ(fresh->daysPlayed, 0);
    // Day indices start at 0, so -1 means that not even the first day's intro was shown.
    EXPECT_EQ(fresh->lastDayIntroShown, -1);
    // The swap happens once: asking again gives the same object.
    EXPECT_EQ(Manager().UserEvent(), fresh);
}

TEST_F(GDTRulesTest, AScheduledMatchRoomIsClonedOnceForThePlayer) {
    AddRoom(5012, {1, 2, 3});
    AddRoom(5012 + 200'100'000, {1, 2, 3});
    AddRoom(5012 + 200'200'000, {1, 2, 3});
    UserRooms().Expand(5012 + 200'100'000, false);
    UserRooms().Expand(5012 + 200'200'000, false);
    Record();
    // Copies lie 100,000 apart above the base id plus 200,000,000. The player already has those at
    // 100,000 and 200,000, so the next is 5012 + 200,300,000 = 200,305,012.
    EXPECT_EQ(Manager().GetRepeatedExpansionId(5012), 200'305'012);
    // A second request returns that same copy instead of moving on to 200,405,012.
    EXPECT_EQ(Manager().GetRepeatedExpansionId(5012), 200'305'012);
}

} // namespace
} // namespace velmora::test
