/*
 * Checks the rules of a season's life: building it from content rows, starting it, earning points,
 * collecting rewards, buying passes and handing over to the next season. The fixture supplies the
 * content, the simulated clock and the schedule helpers, and the tests often write the saved
 * record directly to reach a state quickly. StartNextEvent creates that record, so it must come
 * before points or purchases are set. A season that has ended has to be paid out before another
 * can start. Many expected amounts come from StandardSeason, with regular steps at 0, 50 and 100
 * points and premium steps at 50 and 80.
 */
#include "config/experiments/Experiments.h"
#include "config/player/PlayerWallet.h"
#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "events/survivalstreak/SurvivalStreakAPI.h"
#include "home/diy/RewardedFurniture.h"
#include "lte/diy/DIYManager.h"
#include "messages/content/DIYMessages.h"
#include "messages/events/SurvivalStreakJson.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/user/UserStateMessage.h"
#include "seasonpass/SeasonPassFixture.h"

#include <set>

namespace velmora::test {
namespace {

using namespace SeasonPassEvent;

class SeasonPassManagerTest : public SeasonPassFixture {};

// Gives the points at which the steps are reached, in track order, so that a test can check the
// order and the number of steps at once.
std::vector<int> Levels(const Track& track) {
    std::vector<int> levels;
    for (const Ptr<LevelRewardMessage>& step : track) {
        levels.push_back(step->level);
    }
    return levels;
}

TEST_F(SeasonPassManagerTest, ScheduleRowsOfOneLevelMakeOneStepWithTheirItemsInRowOrder) {
    // The rows come as 100, 0, 100. The steps must be sorted by points, while the two items at 100
    // keep the order of their rows.
    Step(5, 100, kCoins, 500);
    Step(5, 0, 1200, 1);
    Step(5, 100, 0, 1, 7001);
    const auto& schedules = Passes().SeasonPassRewardSchedules();
    ASSERT_TRUE(schedules.contains(5));
    const Track& track = schedules.at(5);
    EXPECT_EQ(Levels(track), (std::vector<int>{0, 100}));
    ASSERT_EQ(track[1]->items.size(), 2u);
    EXPECT_EQ(track[1]->items[0]->id, kCoins);
    EXPECT_EQ(track[1]->items[1]->diyItemId, 7001);
}

TEST_F(SeasonPassManagerTest, ASeasonWhoseSchedulesAreMissingNeverRuns) {
    // Only schedule 1 has rows. A deluxe schedule of 0 means that the season has none, but any
    // other id without rows rules the season out.
    Step(1, 0, kCoins, 1);
    Info(1, 50, 1, 1);
    Info(2, 51, 1, 1, 9);
    Info(3, 52, 1, 4);
    EXPECT_TRUE(Passes().SeasonPassEventInfos().contains(1)) << "no deluxe track";
    EXPECT_FALSE(Passes().SeasonPassEventInfos().contains(2)) << "deluxe schedule 9 has no rows";
    EXPECT_FALSE(Passes().SeasonPassEventInfos().contains(3)) << "premium schedule 4 has no rows";
    // Without its info, a schedule entry builds no event at all.
    EXPECT_FALSE(Schedule(2));
}

TEST_F(SeasonPassManagerTest, TheVersionIsTheNumberAfterThePrefixAndARowWithoutOneIsSkipped) {
    // A type without a version suffix, or of another kind, gives 0. A suffix that is not wholly
    // digits gives -1, so "2x" is not read as 2.
    const std::pair<const char*, int> cases[] = {
        {"season_pass_v21", 21}, {"season_pass_v7", 7},   {"season_pass", 0},     {"chest_v21", 0},
        {"season_pass_v", -1},   {"season_pass_v2x", -1}, {"season_pass_v-3", -1}};
    for (const auto& [type, version] : cases) {
        EXPECT_EQ(SeasonPassManager::GetEventVersion(type), version) << type;
    }
    Step(1, 0, kCoins, 1);
    Info(1, 50, 1, 1);
    EXPECT_FALSE(Schedule(1, "LD:2027-03-01", 28, "season_pass_vX")) << "a malformed version builds no season";
    const Ptr<SeasonPassEventMessage> event = Schedule(1, "LD:2027-03-01", 28, "season_pass_v21");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->version, 21);
    EXPECT_EQ(event->premiumProductId, "in.dovo.velmoraplus.seasonpass.5");
}

TEST_F(SeasonPassManagerTest, AWinEarnsFifteenTenThenFivePointsByAttemptAndAHardLevelDouble) {
    const Ptr<SeasonPassEventMessage> event = StandardSeason();
    ASSERT_TRUE(Passes().StartNextEvent());
    struct Case {
        int attempts;
        bool hard;
        bool won;
        int points;
    };
    // Before a win the coming attempt is one more than the saved count; after it the count already
    // includes the winning one. So 0 saved and not won, and 1 saved and won, both pay 15 as a
    // first attempt. The points stay at 5 from the third attempt on, and a hard level doubles
    // them.
    const Case cases[] = {{0, false, false, 15}, {0, true, false, 30},  {1, false, true, 15},
                          {1, true, true, 30},   {1, false, false, 10}, {2, false, true, 10},
                          {3, false, true, 5},   {5, false, true, 5},   {5, true, true, 10}};
    for (const Case& c : cases) {
        SetSavedAttempts(45, c.attempts);
        EXPECT_EQ(GetPointsForLevel(*event, 45, c.hard, c.won), c.points)
            << c.attempts << " attempts, hard " << c.hard << ", won " << c.won;
    }
    EXPECT_EQ(GetPointsForLevel(*event, 0, false, true), 0) << "no level";
}

TEST_F(SeasonPassManagerTest, TheWinThatCrossesTheMaximumKeepsItsPointsAndTheNextEarnsNone) {
    const Ptr<SeasonPassEventMessage> event = StandardSeason();
    ASSERT_TRUE(Passes().StartNextEvent());
    // The win starts below the maximum of 100 and adds 15 doubled to 30 for a hard level at the
    // first attempt. The total of 125 is kept and not cut to 100.
    kSavedSeasonPass.Of(saved)->points = 95;
    SetSavedAttempts(45, 1);
    Passes().LevelWon(*event, 45, true);
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->points, 125);
    const std::vector<std::string> events = Events("seasonPassPointsEarned");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0], testing::HasSubstr("d3=125 d4=0 d5=95 d6=30 d7=1 d8=45 d9=1 d10=1 d11=1"));
    // The points are now past the maximum, so this win adds nothing and sends no event either.
    Passes().LevelWon(*event, 45, true);
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->points, 125);
    EXPECT_EQ(Events("seasonPassPointsEarned").size(), 1u);
}

TEST_F(SeasonPassManagerTest, MilestonesJoinBothTracksAndALevelOfBothCountsOnce) {
    const Ptr<SeasonPassEventMessage> event = StandardSeason();
    EXPECT_EQ(GetHighestCompletedMilestone(*event), 0) << "without a record";
    EXPECT_EQ(GetPointsToNextMilestone(*event), -1) << "without a record";
    ASSERT_TRUE(Passes().StartNextEvent());
    // The steps of both tracks merge into milestones at 50, 80 and 100; the step at 0 is not one.
    // With 80 points two are done and the next is 20 away, and at 100 there is no next, which
    // gives -1.
    const std::tuple<int, int, int> cases[] = {{0, 0, 50}, {49, 0, 1}, {50, 1, 30}, {80, 2, 20}, {100, 3, -1}};
    for (const auto& [points, milestone, toNext] : cases) {
        kSavedSeasonPass.Of(saved)->points = points;
        EXPECT_EQ(GetHighestCompletedMilestone(*event), milestone) << points;
        EXPECT_EQ(GetPointsToNextMilestone(*event), toNext) << points;
    }
    EXPECT_EQ(GetMaxPoints(*event), 100);
}

TEST_F(SeasonPassManagerTest, AStepPaysOnceAndOnlyOnceReached) {
    const Ptr<SeasonPassEventMessage> event = StandardSeason();
    ASSERT_TRUE(Passes().StartNextEvent());
    // At 50 points the regular steps 0 and 1 are reached. The second argument is the index of a
    // step in its track, not its points.
    kSavedSeasonPass.Of(saved)->points = 50;
    const int coins = UserWallet().Coins();
    EXPECT_FALSE(CollectReward(*event, 2, RewardType::Regular)) << "100 points are not reached";
    ASSERT_TRUE(CollectReward(*event, 1, RewardType::Regular));
    EXPECT_FALSE(CollectReward(*event, 1, RewardType::Regular)) << "collected already";
    EXPECT_EQ(UserWallet().Coins(), coins + 50);
    // The premium track's step 0 lies at 50 points and is reached, so only the missing purchase
    // can refuse it.
    EXPECT_FALSE(CollectReward(*event, 0, RewardType::Premium)) << "the premium track is not bought";
    EXPECT_FALSE(CollectReward(*event, 7, RewardType::Regular)) << "no such step";
    EXPECT_EQ(Events("seasonPassRewardCollected").size(), 1u);
}

TEST_F(SeasonPassManagerTest, TheWaitingCountSkipsTheFreeInitialStepButNotThePremiumOne) {
    Step(10, 0, kCoins, 10);
    Step(10, 50, kCoins, 50);
    Step(20, 0, kCoins, 20);
    Step(20, 50, kCoins, 500);
    Info(1, 56, 10, 20);
    const Ptr<SeasonPassEventMessage> event = Schedule(1);
    ASSERT_TRUE(Passes().StartNextEvent());
    // The free step at 0 points is left out of this count but still makes HasRewardToCollect true,
    // so the two must not be used for one another.
    EXPECT_EQ(GetRewardsToCollectCount(*event), 0);
    EXPECT_TRUE(HasRewardToCollect(*event)) << "the free level-0 step waits";
    kSavedSeasonPass.Of(saved)->premiumPurchased = true;
    // With no points, the one reward counted is the premium step at 0.
    EXPECT_EQ(GetRewardsToCollectCount(*event), 1);
    // The second argument counts as if the player had 50 points: the regular step at 50 and the
    // premium steps at 0 and 50 make three.
    EXPECT_EQ(GetRewardsToCollectCount(*event, 50), 3);
    ASSERT_TRUE(CollectInitialReward(*event, RewardType::Premium));
    EXPECT_FALSE(HasInitialRewardToCollect(*event, RewardType::Premium));
}

TEST_F(SeasonPassManagerTest, OnlyTheDeluxePassOpensThePremiumTrackToo) {
    const Ptr<SeasonPassEventMessage> event = StandardSeason();
    ASSERT_TRUE(Passes().StartNextEvent());
    kSavedSeasonPass.Of(saved)->points = 50;
    // Only the deluxe flag is set, and the premium step at 50 opens all the same. A season without
    // a deluxe track has nothing to collect there, even with the flag.
    kSavedSeasonPass.Of(saved)->deluxePurchased = true;
    EXPECT_TRUE(CanCollectReward(*event, 0, RewardType::Premium));
    EXPECT_FALSE(DeluxeRewards(*event)) << "this season has no deluxe track";
    EXPECT_FALSE(CanCollectReward(*event, 0, RewardType::Deluxe));
}

TEST_F(SeasonPassManagerTest, StepZeroRaisesNoCollectedEventAndStepOneDoes) {
    const Ptr<SeasonPassEventMessage> event = StandardSeason();
    ASSERT_TRUE(Passes().StartNextEvent());
    kSavedSeasonPass.Of(saved)->points = 50;
    std::vector<int> raised;
    auto listener = New<Object>();
    SeasonPassManager::OnSeasonPassRewardCollected() += BindOwning(
        listener, [&raised](Ptr<SeasonPassEventMessage>, int index, RewardType, Items) { raised.push_back(index); });
    CollectReward(*event, 0, RewardType::Regular);
    CollectReward(*event, 1, RewardType::Regular);
    // Both steps are reached at 50 points, so the list would hold 0 as well if collecting step 0
    // raised the event.
    EXPECT_EQ(raised, std::vector<int>{1});
}

TEST_F(SeasonPassManagerTest, AtTheSeasonsEndEveryReachedStepIsPaidOnceBeforeTheNextSeasonStarts) {
    const Ptr<SeasonPassEventMessage> first = StandardSeason(1, 56);
    Info(2, 57, 10, 20);
    const Ptr<SeasonPassEventMessage> second = Schedule(2, "LD:2027-03-29", 28);
    ASSERT_EQ(Passes().StartNextEvent(), first);
    kSavedSeasonPass.Of(saved)->points = 80;
    kSavedSeasonPass.Of(saved)->premiumPurchased = true;
    // Collected by hand before the end, so that the final payout has a step to leave out.
    ASSERT_TRUE(CollectReward(*first, 1, RewardType::Regular));
    // The first season covers 28 days from 1 March, and the second starts on the 29th. A day later
    // the second is running, but the first still owes rewards and blocks it.
    At(kMarch1 + 29 * 86'400);
    EXPECT_FALSE(Passes().GetActiveEvent());
    EXPECT_FALSE(Passes().StartNextEvent()) << "the ended season still has rewards";
    const int coins = UserWallet().Coins();
    Items basic;
    Items furniture;
    // The regular step at 0 pays 10 and the premium steps pay 500 and 800, 1310 in all. The
    // regular step at 100 is not reached with 80 points.
    const Items all = CollectAllUnclaimedRewards(*first, basic, furniture);
    EXPECT_EQ(all.size(), 3u) << "regular 0, premium 50 and 80";
    EXPECT_EQ(UserWallet().Coins(), coins + 10 + 500 + 800);
    EXPECT_TRUE(CollectAllUnclaimedRewards(*first, basic, furniture).empty()) << "paid once";
    EXPECT_EQ(UserWallet().Coins(), coins + 1310);
    EXPECT_EQ(Events("seasonPassEventOverRewardsCollected").size(), 2u);
    ASSERT_EQ(Passes().StartNextEvent(), second);
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->previousSeasonPassId, 1);
    // The premium flag was written into the record directly; the lifetime count did not follow
    // from it.
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->lifetimePremiumPurchases, 0);
}

// Season ids come round again: a player who missed the seasons between kept the old record of the returning id, whose
// dates held the new round inactive for all its days.
TEST_F(SeasonPassManagerTest, ASeasonWhoseIdComesRoundAgainAfterItsRecordEndedIsANewSeasonOnceTheOldOneIsPaid) {
    const Ptr<SeasonPassEventMessage> first = StandardSeason(1, 56);
    ASSERT_EQ(Passes().StartNextEvent(), first);
    kSavedSeasonPass.Of(saved)->points = 80;
    kSavedSeasonPass.Of(saved)->premiumPurchased = true;
    kSavedSeasonPass.Of(saved)->lifetimePremiumPurchases = 1;
    // Three rounds of 28 days lead from 1 March to 24 May, the start of the new round.
    constexpr int64_t kThreeSeasons = 84 * 86'400;
    // Only the schedule is forgotten here. The saved record of the first round stays, with the
    // same id as the event scheduled next.
    SeasonPassManager::SeasonPassEvents().clear();
    Passes().Reset();
    const Ptr<SeasonPassEventMessage> again = Schedule(1, "LD:2027-05-24", 28);
    At(kMarch1 + kThreeSeasons + 7200);
    EXPECT_FALSE(Passes().GetActiveEvent()) << "the old round's record is no running season";
    EXPECT_FALSE(Passes().StartNextEvent()) << "the old round still owes its rewards";
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->points, 80);

    const int coins = UserWallet().Coins();
    Items basic;
    Items furniture;
    // The new event is passed in, but its id finds the old record. That record's 80 points and
    // premium pass decide the payout: 10 + 50 + 500 + 800 = 1360.
    CollectAllUnclaimedRewards(*again, basic, furniture);
    EXPECT_EQ(UserWallet().Coins(), coins + 10 + 50 + 500 + 800) << "paid by the old round's record";
    ASSERT_EQ(Passes().StartNextEvent(), again);
    EXPECT_EQ(Passes().GetActiveEvent(), again);
    // The record must take the dates of the new round; with the old ones the season would count as
    // ended from its first moment.
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->startTime, kMarch1 + kThreeSeasons);
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->endTime, kMarch1 + kThreeSeasons + 28 * 86'400);
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->points, 0);
    EXPECT_FALSE(kSavedSeasonPass.Of(saved)->premiumPurchased);
    // The lifetime count passes on to the new record, while the points and the purchase flag start
    // afresh.
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->lifetimePremiumPurchases, 1);
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->previousSeasonPassId, 1);
    // The new round has no points and no premium pass, so only the regular step at 0 is left to
    // pay, for 10 coins.
    EXPECT_EQ(CollectAllUnclaimedRewards(*again, basic, furniture).size(), 1u) << "only the new round's first step";
    EXPECT_EQ(UserWallet().Coins(), coins + 1360 + 10);
}

// Eleven hours west, the schedule's round of the same season ends after the record's: it is the round that ended.
TEST_F(SeasonPassManagerTest, ARecordThatEndedIsNoReasonToStartItsOwnRoundAgainInAnotherTimeZone) {
    const Ptr<SeasonPassEventMessage> first = StandardSeason(1, 56);
    ASSERT_EQ(Passes().StartNextEvent(), first);
    kSavedSeasonPass.Of(saved)->points = 40;
    Items basic;
    Items furniture;
    // Everything owed is paid first, so that unpaid rewards cannot be the reason why nothing
    // starts below.
    CollectAllUnclaimedRewards(*first, basic, furniture);
    Clock::SetTimeZone("Pacific/Pago_Pago");
    At(kSavedSeasonPass.Of(saved)->endTime + 3600);
    EXPECT_FALSE(Passes().StartNextEvent());
    // A round started again would have put the points back to 0.
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->points, 40);
}

TEST_F(SeasonPassManagerTest, ANewEconomySeasonWhoseArtIsMissingStartsNothingElse) {
    NameTheme("missing", "nosuchtheme");
    Step(10, 0, kCoins, 10);
    Info(1, 56, 10, 10, 0, "missing");
    Info(2, 57, 10, 10);
    Schedule(1);
    // Season 2 has its art and is in its first day, so it could start on its own. The older
    // version and the overlap with season 1 must still not let it in as a substitute.
    Schedule(2, "LD:2027-03-02", 28, "season_pass_v20");
    EXPECT_FALSE(Passes().StartNextEvent());
    // No record either: a refused start leaves nothing behind in the save.
    EXPECT_FALSE(kSavedSeasonPass.Of(saved));
}

TEST_F(SeasonPassManagerTest, ARunningPaidSeasonWhoseArtIsMissingIsNeverReplacedByAnOverlappingOne) {
    NameTheme("missing", "nosuchtheme");
    Step(10, 0, kCoins, 10);
    Info(1, 56, 10, 10, 0, "missing");
    Info(2, 57, 10, 10);
    // The overlapping season is scheduled first, so it also comes first in the list of events.
    Schedule(2, "LD:2027-03-02", 28);
    const Ptr<SeasonPassEventMessage> paid = Schedule(1);
    // StartEvent is called directly because StartNextEvent does not start a season whose art is
    // missing. It stands for a season that was already running.
    Passes().StartEvent(*paid);
    kSavedSeasonPass.Of(saved)->premiumPurchased = true;
    kSavedSeasonPass.Of(saved)->points = 40;
    EXPECT_FALSE(Passes().GetActiveEvent()) << "its art is missing";
    // No active event is reported, yet the record is still within its days. Starting season 2 here
    // would overwrite the purchase and the points.
    EXPECT_FALSE(Passes().StartNextEvent());
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->id, 1);
    EXPECT_TRUE(kSavedSeasonPass.Of(saved)->premiumPurchased);
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->points, 40);
}

TEST_F(SeasonPassManagerTest, ANewSeasonCarriesTheLifetimeCountsAndTheTeamGifts) {
    const Ptr<SeasonPassEventMessage> first = StandardSeason(1, 56);
    Info(2, 57, 10, 20);
    Schedule(2, "LD:2027-03-29", 28);
    ASSERT_TRUE(Passes().StartNextEvent());
    // The purchase goes through HandlePurchase, which also raises the lifetime count; writing the
    // flag alone would not.
    ASSERT_TRUE(HandlePurchase(*first, PurchaseType::Premium, "test"));
    kSavedSeasonPass.Of(saved)->teamGiftsClaimed[56] = 2;
    At(kMarch1 + 29 * 86'400);
    Items basic;
    Items furniture;
    // The ended season must be paid out before the next one can start.
    CollectAllUnclaimedRewards(*first, basic, furniture);
    ASSERT_TRUE(Passes().StartNextEvent());
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->id, 2);
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->lifetimePremiumPurchases, 1);
    // The purchase belongs to one season only, unlike the lifetime count and the gifts, which are
    // kept by season id.
    EXPECT_FALSE(kSavedSeasonPass.Of(saved)->premiumPurchased);
    EXPECT_EQ(kSavedSeasonPass.Of(saved)->teamGiftsClaimed[56], 2);
}

TEST_F(SeasonPassManagerTest, DeluxeComesFromSeason48OrEarlierThroughItsExperiment) {
    Step(1, 0, kCoins, 1);
    Step(9, 0, kCoins, 9);
    Info(1, 46, 1, 1, 9);
    Info(2, 48, 1, 1, 9);
    Info(3, 48, 1, 1);
    const Ptr<SeasonPassEventMessage> early = Schedule(1);
    const Ptr<SeasonPassEventMessage> deluxe = Schedule(2);
    const Ptr<SeasonPassEventMessage> plain = Schedule(3);
    // Season 46 names a deluxe schedule with rows, but it is too early to be deluxe without the
    // experiment.
    EXPECT_FALSE(IsDeluxe(*early));
    EXPECT_TRUE(IsDeluxe(*deluxe));
    EXPECT_FALSE(IsDeluxe(*plain)) << "no deluxe schedule";
    auto experiment = New<ExperimentMessage>();
    experiment->id = kDeluxeExperimentId;
    experiment->variant = 1;
    saved->experiments[kDeluxeExperimentId] = experiment;
    EXPECT_FALSE(IsDeluxe(*early));
    // The player's experiments hold this same object, so changing it is enough. Variant 1 leaves
    // the early season as it is, and variant 2 makes it deluxe.
    experiment->variant = 2;
    EXPECT_TRUE(IsDeluxe(*early));
}

TEST_F(SeasonPassManagerTest, APassIsRecordedByTheRulesOfItsSeason) {
    Step(10, 0, kCoins, 10);
    Step(9, 0, kCoins, 9);
    // Schedule 9 has rows, but the season does not name it, so this is not a deluxe season.
    Info(1, 56, 10, 10);
    const Ptr<SeasonPassEventMessage> event = Schedule(1);
    ASSERT_TRUE(Passes().StartNextEvent());
    EXPECT_FALSE(HandlePurchase(*event, PurchaseType::Deluxe, "test")) << "not a deluxe season";
    EXPECT_FALSE(HandlePurchase(*event, PurchaseType::Upgrade, "test"));
    EXPECT_FALSE(kSavedSeasonPass.Of(saved)->deluxePurchased);
    // A refused purchase must leave no trace: neither a flag in the record nor an event.
    EXPECT_TRUE(Events("seasonPassPurchased").empty());
    EXPECT_EQ(PurchaseRefusal(*event, PurchaseType::Upgrade), "not a deluxe season");
    ASSERT_TRUE(HandlePurchase(*event, PurchaseType::Premium, "test"));
    EXPECT_EQ(PurchaseRefusal(*event, PurchaseType::Premium), "a pass is bought");
    // The product id alone gives the type, even in a season that would refuse the purchase. An
    // ending that is not known gives None.
    EXPECT_EQ(GetPurchaseTypeForProductId(*event, "in.dovo.velmoraplus.seasonpass.deluxe.9"), PurchaseType::Deluxe);
    EXPECT_EQ(GetPurchaseTypeForProductId(*event, "in.dovo.velmoraplus.seasonpass.other_web"), PurchaseType::None);
}

TEST_F(SeasonPassManagerTest, ADamagedThumbnailIsNoSpriteAndTheBundlesPictureServes) {
    auto piece = New<DIYItemMessage>();
    piece->id = 7001;
    piece->expansionId = 24100;
    const std::string path = RewardedFurniture::SmallThumbnailPath(*piece);
    EXPECT_THAT(path, testing::EndsWith("/DIYThumbnailSmall_24100.png"));
    // The id is padded to three digits, so 7 becomes 007, while 24100 above is longer and stays
    // whole. The paths below follow the new id.
    piece->expansionId = 7;
    EXPECT_THAT(RewardedFurniture::LargeThumbnailPath(*piece), testing::EndsWith("/DIYThumbnail_007.png"));
    ASSERT_TRUE(Files::WriteUnflushed(RewardedFurniture::SmallThumbnailPath(*piece), AsBytes("not a picture")));
    // The check only finds that a file is there; the broken content shows when the sprite is asked
    // for, and the result is then null.
    EXPECT_TRUE(RewardedFurniture::HasSmallThumbnail(*piece));
    EXPECT_FALSE(RewardedFurniture::SmallThumbnail(*piece));
    bool answered = false;
    // The flag turns true only if the callback runs and gets no sprite. It is read right after the
    // call, so the answer has to come before the call returns.
    RewardedFurniture::LoadFirstThumbnail(piece, true, [&answered](Ptr<Sprite> sprite) { answered = !sprite; });
    EXPECT_TRUE(answered) << "without a bundled room, the caller hears of no picture rather than a broken one";
}

TEST_F(SeasonPassManagerTest, EveryThirdPlayerOfAMadeUpSurvivalStreakWearsTheRunningSeason) {
    // Gives the distinct season ids worn by the made-up players; 0 stands for a player without
    // one. The reply must arrive within the call, as the set is returned straight after it.
    const auto seasonsWorn = [] {
        std::set<int> worn;
        MockSurvivalStreakAPI().StartStreak(1, 45, 0, 0, 0, [&worn](const Ptr<StartStreakResponseJson>& reply) {
            for (const Ptr<SurvivalStreakEntryJson>& player : reply->players) {
                worn.insert(player->latestPurchasedSeasonID);
            }
        });
        return worn;
    };
    EXPECT_EQ(seasonsWorn(), std::set<int>{0}) << "no season runs";
    StandardSeason(1, 56);
    ASSERT_TRUE(Passes().StartNextEvent());
    // Both ids must occur: the running season 56 on some players and none on others.
    EXPECT_EQ(seasonsWorn(), (std::set<int>{0, 56}));
}

} // namespace
} // namespace velmora::test
