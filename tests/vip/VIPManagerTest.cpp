/*
 * Tests the VIP manager's rules on a small chapter made by the fixture: who is eligible, which
 * chapters and episodes are listed, what cells cost, when tickets fall and what a win, an unlock
 * or a finished room changes in the player's saved VIP state. Most tests begin with Started, then
 * alter rows, saved state or the clock. The manager caches what it reads from the rows, so a test
 * that changes chapters or episodes calls Reset before it asks again.
 */
#include "vip/VIPManager.h"

#include "config/game/AppConfig.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "messages/backend/EntryJson.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/picker/TileTable.h"
#include "services/time/TimeUtils.h"
#include "vip/VIPFixture.h"
#include "vip/VIPMessageExtensions.h"
#include "vip/VIPRewards.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int64_t kDay = 86400;

class VIPManagerTest : public VIPFixture {
protected:
    static VIPManager& Manager() { return VIPManager::Instance(); }

    /// A player past the introduction, at the chapter's start.
    void Started() {
        ReleasedChapter();
        UserTutorials().Complete(Tutorials::VIPIntro);
    }

    // Sets the flag straight in the saved game, making the room's entry if there is none. No cell
    // is completed, no ticket is spent and the manager is not told, so a test has to report a cell
    // itself.
    static void CompleteRoom(int64_t roomId) {
        auto& held = Saved().expansions[roomId];
        if (!held) {
            held = New<UserExpansionMessage>();
        }
        held->completedAllCells = true;
    }

    /// The ticket that the VIP event offers for the falling tile of that number, or none.
    static Ptr<TileMessage> OfferFor(int fallenTiles) {
        PuzzleMessage puzzle;
        TileTable table;
        table.Add(TileMessage::Of(TilePropertyType::Colored), 100);
        for (const auto& item : Contributions<CurrencyDrops>::All()) {
            // The VIP event is found among the registered currency drops by its name. A null
            // result can mean that no such entry exists as well as that it offers nothing, so a
            // test for no ticket needs another that gets one.
            if (item.name == std::string_view("vip")) {
                return item.entry.offer(FallingTile{puzzle, true, fallenTiles}, table);
            }
        }
        return nullptr;
    }
};

TEST_F(VIPManagerTest, EpisodesOpenAtLevel250OnceAChapterIsReleased) {
    Started();
    EXPECT_TRUE(Manager().IsEligible());
    // The level counts at once, without a Reset, whereas the cleared schedule further down needs
    // one because the chapters are cached.
    SetSavedLevel(VIPManager::kMinLevel - 1);
    EXPECT_FALSE(Manager().IsEligible());
    SetSavedLevel(VIPManager::kMinLevel);
    rows->vipChapterSchedule.clear();
    Manager().Reset();
    EXPECT_FALSE(Manager().IsEligible()) << "no chapter released";
}

TEST_F(VIPManagerTest, AChapterJoinsTheScheduleOnTheFirstReadAfterItsStart) {
    Started();
    // The start is a date without an hour, so it is taken a day ahead and the clock later moves
    // two days, which is past that date's beginning at any time of day.
    const std::string tomorrow =
        TimeUtils::FormatDate(TimeUtils::GetDateFromUnixTime(TimeUtils::ServerTimeNow() + kDay), "yyyy-MM-dd");
    Chapter(2, tomorrow);
    Episode(2, 4503, 5, 2);
    Manager().Reset();
    EXPECT_EQ(Manager().ChapterSchedule().size(), 1u);
    // The third episode is already among the rows, but it stays out of the list until its chapter
    // has started.
    EXPECT_EQ(Manager().AllEpisodes().size(), 2u);
    // There is no Reset after this on purpose: the manager has to notice by itself that a release
    // time has passed.
    SeenTheServerAt(Clock::UnixSeconds() + 2 * kDay);
    EXPECT_EQ(Manager().ChapterSchedule().size(), 2u) << "the release time dropped the caches";
    EXPECT_EQ(Manager().AllEpisodes().size(), 3u);
}

TEST_F(VIPManagerTest, TheLaterPortraitLayoutsListOnlyTheChaptersReleasedForThem) {
    struct Case {
        int portraitMode;
        size_t chapters;
    };
    for (const Case& layout : {Case{1, 2}, Case{5, 1}}) {
        LaunchOptions options = DefaultOptions();
        options.settings.emplace("DEBUG_PORTRAIT_MODE", Concat(layout.portraitMode));
        // The portrait mode is a launch setting, so each layout needs a new launch. Prepare then
        // has to run again, as it fetches the rows from the new game's context and empties them.
        Launch(options);
        Prepare();
        Started();
        Chapter(2)->readyToGoPortrait = false;
        Episode(2, 4503, 5, 2);
        Manager().Reset();
        EXPECT_EQ(Manager().ChapterSchedule().size(), layout.chapters) << "portrait mode " << layout.portraitMode;
    }
}

TEST_F(VIPManagerTest, EpisodesKnowTheirPlaceInTheirChapterAndAnUnlockedOnePlaysTheRoomItWasGiven) {
    Started();
    Episode(3, 4511, 5, 1);
    Episode(3, 4512, 5, 1);
    Episode(4, 4513, 5, 1);
    Manager().Reset();
    // An episode's index counts from 0 within its own chapter, in the order of the rows: 4511 and
    // 4512 are 0 and 1 of chapter 3, and 4513 starts again at 0 in chapter 4.
    EXPECT_EQ(Manager().GetEpisode(3, 1)->expansionId, 4512);
    EXPECT_EQ(Manager().GetEpisode(4, 0)->expansionId, 4513);
    EXPECT_EQ(Manager().GetEpisode(4, 1), nullptr);

    const Ptr<VIPEpisodeMessage> episode = Manager().GetEpisode(3, 0);
    // The saved map goes from chapter to episode index to room. An entry marks the episode as
    // unlocked, and its room wins over the one in the row, here 4512 over 4511.
    VIP().chapterExpansions[3][0] = 4512;
    EXPECT_TRUE(VIPMessageExtensions::IsUnlocked(*episode));
    EXPECT_EQ(VIPMessageExtensions::GetExpansionId(*episode), 4512);
}

TEST_F(VIPManagerTest, CellsArePricedFromTheScheduleAndPastItsEndAtItsLastCost) {
    Started();
    struct Case {
        std::vector<int> schedule;
        std::vector<int> costs;
    };
    // Five cells meet three steps, so the fourth and fifth repeat the last cost of 15. The empty
    // case points its episode at schedule 3, which gets no rows.
    const Case kCases[] = {{{5, 10, 15}, {5, 10, 15, 15, 15}}, {{}, {1, 1, 1, 1, 1}}};
    for (const Case& priced : kCases) {
        rows->vipItemCostSchedule.clear();
        Costs(1, priced.schedule);
        Costs(2, {1});
        Episode(1, 4520, 0, 5)->itemCostScheduleId = priced.schedule.empty() ? 3 : 1;
        Manager().Reset();
        Costs(3, {});
        const Ptr<ExpansionMessage> room = App::Context()->expansions[4520];
        if (priced.schedule.empty()) {
            // A schedule without rows is no schedule: the room keeps what it had.
            Manager().PatchExpansionItemCost(room);
            for (const auto& [id, cell] : room->cells) {
                EXPECT_EQ(cell->cost, 1);
            }
            continue;
        }
        Manager().PatchExpansionItemCost(room);
        std::vector<int> costs;
        for (const auto& [id, cell] : room->cells) {
            costs.push_back(cell->cost);
        }
        EXPECT_EQ(costs, priced.costs);
        // The next case adds an episode for the same room 4520, so this one is taken away first.
        rows->vipEpisodes.pop_back();
    }
}

TEST_F(VIPManagerTest, ANewPlayersThirteenthFallingTileIsATicketAndNoneFallsAtRandomBeforeIt) {
    Started();
    Manager().HandleGameStart();
    EXPECT_EQ(OfferFor(12), nullptr);
    EXPECT_NE(OfferFor(13), nullptr);
    EXPECT_FLOAT_EQ(Manager().GetTicketDropProbability(100), 0) << "while the first ticket is due";

    // The first number is the tickets collected in the level and the second those that fell. One
    // collected ticket ends the new player's promise of a thirteenth tile.
    Manager().HandleGameWon(1, 1);
    Manager().HandleGameStart();
    EXPECT_EQ(OfferFor(13), nullptr) << "once a ticket was earned";
    const float chance = Manager().TicketDropChance();
    // This is the weight that, added to a table of 100, gives the wanted chance: for 20 percent it
    // is 100 / 0.8 - 100 = 25, and 25 of 125 is 20 percent.
    EXPECT_NEAR(Manager().GetTicketDropProbability(100), 100 / (1 - chance / 100) - 100, 1e-4);
}

TEST_F(VIPManagerTest, AWinCountsItsTicketsAndTheLevelsSinceOneFellOrWasCollected) {
    Started();
    // Starting from 4 tells a counter that was cleared, 0, from one that counted the win, 5.
    VIP().gameStartsSinceTicketDrop = VIP().gameWinsSinceTicketDrop = 4;
    VIP().gameStartsSinceTicketCollect = VIP().gameWinsSinceTicketCollect = 4;
    // A ticket fell but none was collected, so the drop counter is cleared while the collect
    // counter goes on.
    Manager().HandleGameWon(0, 1);
    EXPECT_EQ(VIP().gameWinsSinceTicketDrop, 0);
    EXPECT_EQ(VIP().gameWinsSinceTicketCollect, 5);
    Manager().HandleGameWon(2, 2);
    EXPECT_EQ(VIP().tickets, 2);
    EXPECT_EQ(VIP().lifetimeTickets, 2);
    EXPECT_EQ(VIP().gameStartsSinceTicketDrop + VIP().gameWinsSinceTicketDrop + VIP().gameStartsSinceTicketCollect +
                  VIP().gameWinsSinceTicketCollect,
              0);
}

TEST_F(VIPManagerTest, TicketsStopFallingOnceTheyPayForEverythingLeft) {
    Started();
    // The cells still have the fixture's cost of 1 here, three to a room. Once priced they cost 5
    // + 10 + 15 = 30 a room, which brings the total from 36 to 90.
    EXPECT_EQ(Manager().RemainingTicketCost(), 10 + 3 + 20 + 3) << "the unlocks, and the cells at their first price";
    for (const int64_t room : {4501, 4502}) {
        Manager().PatchExpansionItemCost(App::Context()->expansions[room]);
    }
    EXPECT_EQ(Manager().RemainingTicketCost(), 10 + 30 + 20 + 30);
    EXPECT_TRUE(Manager().CanCollectTickets());
    // Exactly the remaining cost is enough to stop the tickets; no surplus is needed.
    Manager().EarnTickets(90);
    EXPECT_FALSE(Manager().CanCollectTickets());
    Manager().HandleGameStart();
    EXPECT_EQ(OfferFor(13), nullptr);
}

TEST_F(VIPManagerTest, UnlockingSpendsTheEpisodesPriceAndTheLastRoomOfAChapterOwesItsReward) {
    Started();
    Manager().EarnTickets(12);
    const Ptr<VIPEpisodeMessage> first = Manager().ActiveEpisode();
    ASSERT_TRUE(VIPMessageExtensions::CanUnlock(*first));
    Manager().UnlockEpisode(*first);
    EXPECT_EQ(VIP().tickets, 2);
    EXPECT_TRUE(VIPMessageExtensions::IsUnlocked(*first));
    EXPECT_FALSE(VIPMessageExtensions::CanUnlock(*Manager().GetEpisode(1, 1))) << "not yet the active one";

    // Both rooms are marked complete before the cell is reported, as the chapter's end is judged
    // during that call.
    CompleteRoom(4501);
    CompleteRoom(4502);
    const Ptr<CellMessage> last = App::Context()->expansions[4502]->cells.begin()->second;
    Manager().CellCompleted(last);
    // A reward is owed only if the chapter rewards are not empty, so the expected value follows
    // the content instead of being fixed at true.
    EXPECT_EQ(VIP().pendingChapterReward, !VIPRewards::ChapterRewards().empty());
    EXPECT_TRUE(VIP().wasFinished);
    EXPECT_TRUE(Manager().IsFinished());
}

TEST_F(VIPManagerTest, TheTrackingRowHoldsTheTicketsTheActiveEpisodeAndTheCounters) {
    Started();
    Manager().EarnTickets(7);
    VIP().gameWinsSinceTicketCollect = 3;
    // This local hides the fixture's rows of the same name, so below it the name means the
    // tracking entries.
    const std::vector<Ptr<EntryJson>> rows = Manager().EncodeEntries();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->k1, "vip");
    EXPECT_EQ(rows[0]->v2, "7");
    EXPECT_EQ(rows[0]->v3, "7");
    EXPECT_EQ(rows[0]->v4, "1");
    // Nothing is unlocked yet, so the active episode is the chapter's first, whose room is 4501.
    EXPECT_EQ(rows[0]->v6, "4501");
    EXPECT_EQ(rows[0]->v10, "3");
    UserTutorials().Forget(Tutorials::VIPIntro);
    EXPECT_TRUE(Manager().EncodeEntries().empty()) << "before the introduction";
}

} // namespace
} // namespace velmora::test
