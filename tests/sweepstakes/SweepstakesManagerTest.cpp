/*
 * Pins down the sums and the bookkeeping of the sweepstakes without opening a dialog: tickets per
 * level, syncs, meter tiers, ranks and prizes in gems. The setup puts an event into the user
 * config and a record with the same id into the saved data, and the manager singleton works on
 * both. The tests keep pointers to these two objects and change them between calls to reach the
 * next situation. Reward tiers come from the context's auto-registered messages, which start out
 * empty, so a test adds the tiers it needs.
 */
#include "sweepstakes/SweepstakesManager.h"
#include "app/startup/AppHooks.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/sweepstakes/SweepstakesReplies.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"
#include "support/DateText.h"
#include "support/PlayerFixture.h"

#include <cstdio>
#include <ctime>

namespace velmora::test {
namespace {

/// A level-30 player in the United States who holds 20 tickets of the running sweepstakes 7.
class SweepstakesManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        const int64_t now = Clock::UnixSeconds();
        // The server time and the event's dates derive from one reading of the clock, so the event
        // is running by either.
        state->lastKnownServerTime = now;
        SetSavedLevel(30);
        UserTutorials().Complete(Tutorials::SweepstakesV2FTUE);
        state->userConfig = New<UserConfigMessage>();
        // The fixture's pointer and the config share one object, so a change made through message
        // is what the manager sees.
        message = state->userConfig->sweepstakes = New<SweepstakesMessage>();
        message->id = 7;
        message->startTime = DateText(now - 3600);
        message->endTime = DateText(now + 5 * 86400);
        message->secondPrizeGems = 50;
        message->thirdPrizeGems = 20;
        record = kSavedSweepstakes.Of(saved) = New<UserSweepstakesMessage>();
        record->id = 7;
        record->pendingTicketCount = 20;
        // There are as many numbered tickets as the count says, so nothing is waiting for a sync
        // at the start.
        for (int64_t ticket = 1; ticket <= 20; ++ticket) {
            record->ticketIds.push_back(ticket);
        }
        context->autoRegisteredMessages = New<RemoteContextAutoMessage>();
    }

    static SweepstakesManager& Sweepstakes() { return SweepstakesManager::Instance(); }

    // Levels count from 1 and the vector from 0, so level 40 is stored at index 39. The vector
    // only grows, which keeps attempts set for other levels.
    void SetAttempts(int level, int attempts) {
        saved->attempts.resize(std::max<size_t>(saved->attempts.size(), level));
        saved->attempts[level - 1] = attempts;
    }

    // The period runs from a minute ago to an hour ahead, so it applies at once. Periods add up in
    // the list, and a caller that wants just one clears it first.
    void AddMultiplier(int factor) {
        auto period = New<SweepstakesMultiplierMessage>();
        period->startTime = DateText(Clock::UnixSeconds() - 60);
        period->endTime = DateText(Clock::UnixSeconds() + 3600);
        period->multiplier = factor;
        message->multipliers.push_back(period);
    }

    // The level is the number of tickets that reaches the tier. Claims go by index, so the order
    // of these calls decides which tier a claim means.
    void AddMeterTier(int level, std::vector<std::pair<int, int>> items) {
        auto tier = New<SweepstakesMeterRewardMessage>();
        tier->level = level;
        for (const auto& [id, quantity] : items) {
            tier->items.push_back(New<RewardItemMessage>(id, quantity));
        }
        context->autoRegisteredMessages->sweepstakesMeterRewards.push_back(tier);
    }

    Ptr<SweepstakesMessage> message;
    Ptr<UserSweepstakesMessage> record;
};

TEST_F(SweepstakesManagerTest, WonLevelsGiveTicketsByAttemptHardnessAndMultiplier) {
    struct Case {
        int attempts;
        bool hard;
        bool newEconomy;
        // Zero stands for no multiplier period at all, not for a factor of 0.
        int multiplier;
        int tickets;
    };
    // A first, second or later attempt gives 3, 2 or 1 tickets; in the new economy the first gives
    // 2 and the second 1. A hard level triples that and the multiplier applies on top: 3 x 3 x 2 =
    // 18, or 2 x 3 x 2 = 12 in the new economy.
    for (const Case& c : {Case{1, false, false, 0, 3}, Case{2, false, false, 0, 2}, Case{5, false, false, 0, 1},
                          Case{5, true, false, 0, 3}, Case{1, true, false, 2, 18}, Case{1, true, true, 2, 12},
                          Case{1, false, false, 2, 6}, Case{1, false, true, 2, 4}, Case{2, true, true, 0, 3}}) {
        message->multipliers.clear();
        if (c.multiplier) {
            AddMultiplier(c.multiplier);
        }
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, c.newEconomy);
        SetAttempts(40, c.attempts);
        EXPECT_EQ(Sweepstakes().GetTicketsForLevel(40, c.hard, true), c.tickets)
            << c.attempts << " attempts, hard " << c.hard << ", new economy " << c.newEconomy << ", x" << c.multiplier;
    }
    // With false as the last argument the attempt still to come is counted, so 1 made attempt
    // means the second. The last case left the new economy on and no multiplier, hence 1 ticket
    // and not 2.
    SetAttempts(40, 1);
    EXPECT_EQ(Sweepstakes().GetTicketsForLevel(40, false, false), 1) << "the coming attempt is the second";
    EXPECT_EQ(Sweepstakes().GetTicketsForLevel(0, false, true), 0) << "no level";
}

TEST_F(SweepstakesManagerTest, NoTicketsBeforeTheTutorialOrOutsideTheEvent) {
    SetAttempts(40, 1);
    saved->tutorials.clear();
    EXPECT_EQ(Sweepstakes().GetTicketsForLevel(40, false, true), 0) << "tutorial not done";
    UserTutorials().Complete(Tutorials::SweepstakesV2FTUE);

    // The event has id 7, so this record belongs to a different one. It is set back afterwards so
    // that the next check fails for its own reason only.
    record->id = 6;
    EXPECT_FALSE(Sweepstakes().IsActive()) << "the record of another sweepstakes";
    EXPECT_EQ(Sweepstakes().GetTicketsForLevel(40, false, true), 0);
    record->id = 7;

    message->endTime = DateText(Clock::UnixSeconds() - 1);
    EXPECT_FALSE(Sweepstakes().IsActive()) << "ended";
    // The end moves into the future again, so the id of 0 alone makes the event inactive.
    message->endTime = DateText(Clock::UnixSeconds() + 3600);
    message->id = 0;
    EXPECT_FALSE(Sweepstakes().Message()) << "id 0 is no sweepstakes";
    EXPECT_FALSE(Sweepstakes().IsActive());
}

TEST_F(SweepstakesManagerTest, AWinEarnsAndQueuesTheTicketsAndReportsThem) {
    SetAttempts(40, 1);
    AddMultiplier(2);
    SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, true);
    record->initialLevel = 25;
    // A hard level won at the first attempt in the new economy with a factor of 2 gives 2 x 3 x 2
    // = 12 tickets, and 20 + 12 = 32.
    Sweepstakes().LevelWon(40, true);
    EXPECT_EQ(Sweepstakes().TicketCount(), 32);
    // In the event, d2 is the gain and d4 the new total. The 15 in d3 is level 40 less the initial
    // level 25.
    EXPECT_EQ(Events("sweepstakes_earned"),
              (std::vector<std::string>{"d1=7 d2=12 d3=15 d4=32 d5=1 d6=40 d7=1 d8=2 notes=" + AppConfig::VERSION()}));
}

TEST_F(SweepstakesManagerTest, ASyncReplyKeepsTheTicketsEarnedWhileItWasOut) {
    record->pendingTicketCount = 26;
    record->totalRewardedTickets = 4;
    // These three come after the sync went out with 26, so the reply cannot know of them.
    Sweepstakes().EarnTickets(3);
    std::vector<int64_t> reply;
    // The numbers run downwards, so the sorted list checked below must be the manager's work.
    for (int64_t ticket = 26; ticket >= 1; --ticket) {
        reply.push_back(ticket);
    }
    // The new count is the reply's 26 plus what was earned since sending, 29 - 26 = 3, which makes
    // 29.
    Sweepstakes().TicketsSynced(reply, 30, 26, 4);
    EXPECT_EQ(record->pendingTicketCount, 29) << "the three earned meanwhile stay for the next sync";
    EXPECT_EQ(record->ticketIds.size(), 26u);
    EXPECT_TRUE(std::ranges::is_sorted(record->ticketIds));
    EXPECT_EQ(record->serverSyncLevel, 30);
    EXPECT_EQ(record->syncTotalRewardedTickets, 4);

    reply.resize(24);
    // This sync was sent with 29 and nothing was earned since, so the count falls to the 24
    // tickets of the reply.
    Sweepstakes().TicketsSynced(reply, 31, 29, 4);
    EXPECT_EQ(record->pendingTicketCount, 24) << "the backend's count wins";
}

TEST_F(SweepstakesManagerTest, TheMeterCountsReachedTiersWithItemsAndPaysEachOnce) {
    AddMeterTier(0, {});
    AddMeterTier(10, {{RewardItemMessage::SweepstakesItemId, 5}});
    AddMeterTier(15, {{RewardItemMessage::CoinItemId, 100}, {RewardItemMessage::SweepstakesItemId, 2}});
    AddMeterTier(30, {{RewardItemMessage::CoinItemId, 300}});
    // With 20 tickets the tiers at 0, 10 and 15 are reached and the one at 30 is not. The first
    // holds no items, which leaves two to count.
    EXPECT_EQ(Sweepstakes().GetNumberOfUnclaimedRewards(false), 2);
    EXPECT_EQ(Sweepstakes().GetNumberOfUnclaimedRewards(true), 1) << "a tier of tickets only is left out";
    // Equal items are added up across tiers: 5 + 2 = 7 tickets, then 100 coins. The tier at 30
    // adds nothing yet.
    const auto grouped = Sweepstakes().GetGroupedUnclaimedRewards(false);
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_EQ(grouped[0]->id, RewardItemMessage::SweepstakesItemId);
    EXPECT_EQ(grouped[0]->quantity, 7);
    EXPECT_EQ(grouped[1]->quantity, 100);
    // The next tier stands at 30, 10 tickets away, and a distance equal to the limit counts as
    // within it.
    EXPECT_TRUE(Sweepstakes().UserWithinXOfNextReward(10));
    EXPECT_FALSE(Sweepstakes().UserWithinXOfNextReward(9));

    const int coins = UserWallet().Coins();
    // Index 2 is the tier at 15, which pays 100 coins and 2 tickets and takes the count to 22.
    // That is still short of 30, so index 3 pays nothing, and the tier at 10 stays unclaimed.
    Sweepstakes().ClaimReward(2, false);
    Sweepstakes().ClaimReward(2, false);
    Sweepstakes().ClaimReward(3, false);
    EXPECT_EQ(UserWallet().Coins() - coins, 100) << "once, and not before it is reached";
    EXPECT_EQ(Sweepstakes().TicketCount(), 22);
    EXPECT_EQ(Sweepstakes().GetNumberOfUnclaimedRewards(false), 1);
}

TEST_F(SweepstakesManagerTest, EqualTicketsShareARankWithThePlayerFirst) {
    const int me = state->NumericUserID();
    std::vector<Ptr<SweepstakesLeaderboardEntryJson>> entries;
    // Ids are offsets from the player's own, and a rank of 0 means that none was given, so it has
    // to be worked out from the points.
    for (const auto& [user, points, rank] : std::vector<std::tuple<int, int, int>>{
             {me + 1, 10, 0}, {me + 2, 50, 0}, {me, 10, 0}, {me + 3, 5, 0}, {me + 4, 1, 9000}}) {
        auto entry = New<SweepstakesLeaderboardEntryJson>();
        entry->userID = user;
        entry->points = points;
        entry->rank = rank;
        entries.push_back(entry);
    }
    Sweepstakes().RankLeaderboard(entries);
    std::vector<std::pair<int, int>> ranked;
    for (const auto& entry : Sweepstakes().LeaderboardEntries()) {
        ranked.emplace_back(entry->userID - me, entry->displayRank);
    }
    // The two rows with 10 points share rank 2, the player first, and the next row gets 4 because
    // the tie uses up 3. The last row keeps its given 9000.
    EXPECT_EQ(ranked, (std::vector<std::pair<int, int>>{{2, 1}, {0, 2}, {1, 2}, {3, 4}, {4, 9000}}));

    // Each level is the last rank its tier covers: 1, then 2 to 3, then 4 to 10.
    for (int level : {1, 3, 10}) {
        auto tier = New<SweepstakesLeaderboardRewardMessage>();
        tier->level = level;
        context->autoRegisteredMessages->sweepstakesLeaderboardRewards.push_back(tier);
    }
    ASSERT_TRUE(Sweepstakes().GetMyLeaderboardReward());
    // The level of the returned reward is the tier's index from 0, not the configured bound of 3.
    EXPECT_EQ(Sweepstakes().GetMyLeaderboardReward()->level, 1) << "rank 2 is in the second tier";
    // The returned entry is the manager's own, so raising its rank to 11 affects the next reward
    // lookup.
    Sweepstakes().MyLeaderboardEntry()->displayRank = 11;
    EXPECT_FALSE(Sweepstakes().GetMyLeaderboardReward()) << "no tier covers rank 11";
}

TEST_F(SweepstakesManagerTest, APrizeInGemsIsPaidOnceAndTheGrandPrizeNotInGame) {
    for (const auto& [prize, gems] : std::vector<std::pair<int, int>>{{0, 0}, {1, 50}, {2, 20}}) {
        // The flag blocks a second payment, so it is cleared to let each prize be granted afresh.
        record->rewardClaimed = false;
        record->claimInstructions = New<ClaimInstructionsMessage>();
        record->claimInstructions->prizeIndex = prize;
        const int before = UserWallet().Gems();
        Sweepstakes().GrantReward();
        // The repeated call must add nothing; the difference in gems below covers both calls.
        Sweepstakes().GrantReward();
        // The expected amount goes through the gem experiment's own adjustment, so the check does
        // not depend on whether that changes the 50 or 20.
        EXPECT_EQ(UserWallet().Gems() - before, Experiment809_NewGemEconomy::GetModifiedGems(gems))
            << "prize " << prize;
        // The grand prize, index 0, adds no gems here but is still marked as claimed.
        EXPECT_TRUE(record->rewardClaimed);
    }
}

} // namespace
} // namespace velmora::test
