/*
 * Tests how the event manager picks another room when an event has one part only, or when the
 * player already holds its first room finished. The tests put events, records and held rooms
 * around one event on room 1001, dated by days before 1 March, and ask for a backup. The answer
 * can be a fresh room of an earlier event, an unfinished one last used long enough ago, or a copy
 * of an old one; 0 means that nothing fits. Starting the event saves the choice, with a note of
 * whether the room must be reset on its first entry.
 */
#include "config/player/PlayerExpansions.h"
#include "lte/LTE.h"
#include "lte/LTEFixture.h"
#include "lte/LTEManager.h"
#include "messages/content/CellMessage.h"
#include "messages/lte/LTEMessages.h"
#include "messages/user/UserStateMessage.h"

namespace velmora::test {
namespace {

constexpr int64_t kThisEvent = 7;
constexpr int64_t kThisRoom = 1001;

/// A one-part event that starts on 1 March, with the rooms of earlier events around it.
class LTEBackupRoomsTest : public LTEFixture {
protected:
    void SetUp() override {
        LTEFixture::SetUp();
        event = AddEvent(kThisEvent, kThisRoom, "LD:2027-03-01", 7);
        // Earlier events are dated back from this start, so it is set outright in seconds:
        // `daysBefore` 30 gives kMarch1 - 30 * 86,400.
        event->startTime = int(kMarch1);
    }

    /// An earlier event's definition on that room, begun `daysBefore` days before this one.
    Ptr<LTEMessage> AddPrior(int64_t id, int64_t room, int daysBefore, std::string season = "") {
        const Ptr<LTEMessage> prior = AddEvent(id, room, "", 0);
        prior->startTime = int(kMarch1 - daysBefore * kDay);
        context->GetExpansion(room)->lteSeason = std::move(season);
        return prior;
    }

    /// A room that an old event of the player's used `daysBefore` days before this one, left with a cell done.
    void AddPlayedRoom(int64_t lteId, int64_t room, int daysBefore, bool done = false) {
        if (!context->GetExpansion(room)) {
            AddRoom(room, {1, 1});
        }
        AddRecord(lteId, {room}, kMarch1 - daysBefore * kDay);
        // Options {1, 0} leave one cell done and one not, so the room is no longer fresh; whether
        // it counts as finished is up to `done`.
        Hold(room, done)->options = {1, 0};
    }

    // An LTE is made anew for each call and without a player's record, so a change to the event,
    // the rooms or the saved records shows in the next answer.
    int64_t Backup() const { return Manager().GetRandomBackupExpansion(LTE::Create(event, nullptr)); }

    Ptr<LTEMessage> event;
};

TEST_F(LTEBackupRoomsTest, AnUnplayedRoomOfAnEarlierEventOfTheSameSeasonIsTheSecondPart) {
    context->GetExpansion(kThisRoom)->lteSeason = "winter";
    AddPrior(2, kThisRoom, 30, "winter");
    AddPrior(3, 1011, 30);
    AddPrior(4, 1012, 20, "winter");
    AddPrior(5, 1013, 10, "summer");
    AddPrior(6, 2005, 10, "winter");
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(Backup(), 1012) << "its own room, another season and a furniture room are never chosen";
    }

    context->GetExpansion(1012)->lteSeason = "";
    // Two rooms without a season are left to draw from. Forty draws make it all but certain that
    // both turn up: with even chances, one is missed about once in 2^39 runs.
    std::set<int64_t> drawn;
    for (int draw = 0; draw < 40; ++draw) {
        drawn.insert(Backup());
    }
    EXPECT_EQ(drawn, (std::set<int64_t>{1011, 1012})) << "without a room of its season, one of none at random";

    // Starting the event draws once more, so either room may become the second part. A fresh room
    // holds nothing to clear, hence the reset state None.
    ASSERT_TRUE(Manager().StartNextLTERoom());
    const Ptr<UserLTEMessage> record = kSavedLTEs.Of(saved).at(kThisEvent);
    ASSERT_EQ(record->expansions.size(), 2u);
    EXPECT_TRUE(drawn.contains(record->expansions[1]));
    EXPECT_EQ(record->part2ResetState, LTEExpansionResetState::None);
}

TEST_F(LTEBackupRoomsTest, ARoomThatALaterEventNamesIsNotTheSecondPart) {
    AddPrior(3, 1011, 30);
    AddPrior(4, 1012, 20);
    const Ptr<LTEMessage> later = AddEvent(8, 1012, "", 0);
    later->startTime = int(kMarch1 + 10 * kDay);
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(Backup(), 1011) << "the later event's room stays its own";
    }
}

TEST_F(LTEBackupRoomsTest, AnEnteredRoomWithoutACellDoneIsStillFresh) {
    AddPrior(3, 1011, 30);
    Hold(1011);
    EXPECT_EQ(Backup(), 1011);
    Hold(1011)->options = {1};
    EXPECT_EQ(Backup(), 0);
}

TEST_F(LTEBackupRoomsTest, AnUnfinishedRoomIsReusedOnlyOnceItsLastEventLiesThreeMonthsBack) {
    AddPlayedRoom(3, 1020, 89);
    EXPECT_EQ(Backup(), 0) << "89 days";
    // The limit is inclusive: the same record moved from 89 to 90 days turns the answer from 0 to
    // 1020.
    kSavedLTEs.Of(saved).at(3)->startTime = int(kMarch1 - 90 * kDay);
    EXPECT_EQ(Backup(), 1020) << "90 days";

    AddPlayedRoom(4, 1020, 20);
    EXPECT_EQ(Backup(), 0) << "its latest use counts";
    kSavedLTEs.Of(saved).erase(4);

    AddPlayedRoom(5, 1021, 120);
    EXPECT_EQ(Backup(), 1021) << "the one used longest ago";
    kSavedLTEs.Of(saved).at(5)->startTime = int(kMarch1 - 90 * kDay);
    EXPECT_EQ(Backup(), 1020) << "a tie goes to the first in the player's rooms";

    auto replacement = kSavedLTEReplacements.Of(saved)[40] = New<UserLTEReplacementMessage>();
    replacement->expansionId = 1020;
    EXPECT_EQ(Backup(), 1021) << "a room that stands in for another event's first part is left alone";

    AddPlayedRoom(6, 1022, 200, true);
    kSavedLTEReplacements.Of(saved).clear();
    // Both unfinished rooms move to 100 days while the finished 1022 lies 200 back. Age alone
    // would pick 1022; without it, the tie at 100 goes to 1020.
    kSavedLTEs.Of(saved).at(3)->startTime = kSavedLTEs.Of(saved).at(5)->startTime = int(kMarch1 - 100 * kDay);
    EXPECT_EQ(Backup(), 1020) << "a finished room is not reused";
}

TEST_F(LTEBackupRoomsTest, AReusedSecondPartIsResetOnItsFirstEntryOnly) {
    AddPlayedRoom(3, 1020, 100);
    ASSERT_TRUE(Manager().StartNextLTERoom());
    const Ptr<UserLTEMessage> record = kSavedLTEs.Of(saved).at(kThisEvent);
    EXPECT_EQ(record->expansions, (std::vector<int64_t>{kThisRoom, 1020}));
    EXPECT_EQ(record->part2ResetState, LTEExpansionResetState::ResetNeeded);

    const Ptr<LTE> lte = Manager().GetLTE(kThisEvent);
    EXPECT_FALSE(Manager().ResetExpansionIfNeeded(lte, kThisRoom));
    EXPECT_TRUE(Manager().ResetExpansionIfNeeded(lte, 1020));
    EXPECT_EQ(UserRooms().GetExpansionCellCount(1020), 0);
    EXPECT_EQ(record->part2ResetState, LTEExpansionResetState::ResetComplete);
    EXPECT_FALSE(Manager().ResetExpansionIfNeeded(lte, 1020));
    EXPECT_EQ(Events("lte_progress_reset"), (std::vector<std::string>{"d1=1020 d2=1 d3=1 d20=7 d21=2"}));

    record->part2ResetState = LTEExpansionResetState::ResetNeeded;
    // With ResetNeeded put back by hand, the third room in the record is what holds the reset off.
    record->expansions.push_back(1030);
    EXPECT_FALSE(Manager().ResetExpansionIfNeeded(lte, 1020)) << "only a record of exactly two rooms";
}

TEST_F(LTEBackupRoomsTest, AnOldRoomWithoutASeasonIsCopiedOnceAYearAndASecondHasPassed) {
    AddPlayedRoom(3, 1020, 365, true);
    // 365 days are 365 * 86,400 = 31,536,000 seconds, and that is still too recent; one second
    // more gives the copy, whose id is 1020 + 100,000.
    kSavedLTEs.Of(saved).at(3)->startTime = int(kMarch1 - 31'536'000);
    EXPECT_EQ(Backup(), 0);
    kSavedLTEs.Of(saved).at(3)->startTime = int(kMarch1 - 31'536'001);
    EXPECT_EQ(Backup(), 101'020);
    EXPECT_TRUE(context->GetExpansion(101'020)) << "the copy is in the content";

    context->GetExpansion(1020)->lteSeason = "winter";
    EXPECT_EQ(Backup(), 0) << "a room of a season is never copied";
}

class LTEReplacementTest : public LTEBackupRoomsTest {};

TEST_F(LTEReplacementTest, AnEventWhoseRoomThePlayerHasGetsAnotherThatIsResetOnItsFirstEntry) {
    AddPlayedRoom(3, 1020, 100);
    Hold(kThisRoom, true);
    // FindUpcoming does more than look: it writes the backup into the event's own definition and
    // saves a replacement, which the checks below read.
    const Ptr<LTEMessage> upcoming = Manager().FindUpcoming(0);
    ASSERT_EQ(upcoming, event);
    EXPECT_EQ(event->expansionId, 1020);
    const Ptr<UserLTEReplacementMessage> replacement = Manager().GetPart1Replacement(kThisEvent);
    ASSERT_TRUE(replacement);
    EXPECT_EQ(replacement->expansionId, 1020);
    EXPECT_TRUE(replacement->resetNeeded);
    EXPECT_EQ(Events("lte_replacement"), (std::vector<std::string>{"d1=7 d2=1020 d3=1"}));

    ASSERT_TRUE(Manager().StartNextLTERoom());
    const Ptr<LTE> lte = Manager().GetLTE(kThisEvent);
    EXPECT_EQ(lte->expansionId, 1020);
    EXPECT_TRUE(Manager().ResetExpansionIfNeeded(lte, 1020));
    EXPECT_FALSE(replacement->resetNeeded);
    EXPECT_FALSE(Manager().ResetExpansionIfNeeded(lte, 1020)) << "the second entry resets nothing";
}

TEST_F(LTEReplacementTest, TheReplacementIsWrittenIntoTheContentAgainUntilItsEventHasEnded) {
    auto replacement = kSavedLTEReplacements.Of(saved)[kThisEvent] = New<UserLTEReplacementMessage>();
    replacement->expansionId = 1020;
    auto unknown = kSavedLTEReplacements.Of(saved)[99] = New<UserLTEReplacementMessage>();
    unknown->expansionId = 1021;

    Manager().ApplyReplacementsToContext();
    EXPECT_EQ(event->expansionId, 1020);

    // The event ran seven days from 1 March, so on 9 March it is over and reading the replacements
    // drops its entry. Event 99 has no definition to tell an end by.
    At(kMarch1 + 8 * kDay);
    EXPECT_EQ(Manager().GetPart1Replacements(), (std::vector{unknown})) << "an unknown event's entry is kept";
    EXPECT_FALSE(kSavedLTEReplacements.Of(saved).contains(kThisEvent));
}

TEST_F(LTEReplacementTest, WithoutABackupRoomAnEventThePlayerCannotEnterIsNotOffered) {
    Hold(kThisRoom, true);
    EXPECT_FALSE(Manager().FindUpcoming(0));
    EXPECT_TRUE(kSavedLTEReplacements.Of(saved).empty());
}

} // namespace
} // namespace velmora::test
