/*
 * Calls the endless-lives race's manager directly on events and records made in the test, and
 * checks who gets points, when a record may be made again, which layouts offer the race and how an
 * ended race closes. A record's bucketID decides much of this: above 0 the player has joined, at 0
 * the record only exists. The portrait layout is a setting in AppConfig, which the fixture sets
 * and puts back.
 */
#include "leaderboards/races/InfiniteEnergyBoostManager.h"

#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "engine/scene/GameObject.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardFixture.h"
#include "leaderboards/races/InfiniteEnergyBoostPuzzleCounter.h"

namespace velmora::test {
namespace {

/// A tablet-shaped player of level 55 on the new engine, who can race for endless lives.
class InfiniteEnergyBoostTest : public LeaderboardFixture {
protected:
    void SetUp() override {
        LeaderboardFixture::SetUp();
        AppConfig::SetEditorInt("DEBUG_PORTRAIT_MODE", static_cast<int>(PortraitMode::Disabled));
        SetSavedLevel(55);
        UserTutorials().Complete(Tutorials::InfiniteEnergyBoost);
    }

    void TearDown() override { AppConfig::SetEditorInt("DEBUG_PORTRAIT_MODE", 0); }

    // The race ends two days after kMarch1, so a test that moves the clock three days on is past
    // its end.
    Ptr<LeaderboardEventMessage> AddRace(int id) {
        return AddEvent(id, "leaderboard_infinite_energy_boost_v2", kMarch1, kMarch1 + 2 * kDay);
    }

    static InfiniteEnergyBoostManager& Race() { return InfiniteEnergyBoostManager::Instance(); }
    static int Queued() { return RewardsQueue::Instance().TotalQueued(RewardsQueue::Kind::InfiniteEnergyScore); }
};

TEST_F(InfiniteEnergyBoostTest, AWonLevelsPointsGoToTheRacesThePlayerHasJoinedAndToTheHUD) {
    const auto joined = Race().CreateUserLeaderboardEventMessage(*AddRace(1), 0);
    const auto unjoined = Race().CreateUserLeaderboardEventMessage(*AddRace(2), 0);
    joined->bucketID = 5;
    Race().HandleGameWon(7);
    // A win without points changes nothing: the joined score and the HUD's queue both stay at 7.
    Race().HandleGameWon(0);
    EXPECT_EQ(joined->score, 7);
    EXPECT_EQ(unjoined->score, 0);
    EXPECT_EQ(Queued(), 7);
    EXPECT_EQ(Race().FindActiveUserEvent(), joined);
}

TEST_F(InfiniteEnergyBoostTest, ARecordMadeAgainKeepsItsGiftAndAJoinedOneIsNotMadeAgain) {
    const auto race = AddRace(1);
    // Still without a bucket, this record may be made again, and its flag must carry over, since
    // it is what tells that the gift was given.
    Race().CreateUserLeaderboardEventMessage(*race, 0)->receivedQualifyGift = true;
    const auto again = Race().CreateUserLeaderboardEventMessage(*race, 0);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->receivedQualifyGift);
    again->bucketID = 3;
    again->score = 40;
    // Bucket 3 makes it a joined record, so the call answers null and the saved score of 40 is
    // left alone.
    EXPECT_FALSE(Race().CreateUserLeaderboardEventMessage(*race, 0));
    EXPECT_EQ(LeaderboardEvent::UserEvent(*race)->score, 40);
}

TEST_F(InfiniteEnergyBoostTest, OnlyTheLayoutsWithRoomForItOfferToJoin) {
    AddRace(1);
    const Ref<GameObject> container = GameObject::Create("Toasters");
    struct Case {
        PortraitMode mode;
        bool offered;
    };
    for (const Case c : {Case{PortraitMode::Disabled, true}, {PortraitMode::V1, false}, {PortraitMode::V2_99, true}}) {
        AppConfig::SetEditorInt("DEBUG_PORTRAIT_MODE", static_cast<int>(c.mode));
        EXPECT_EQ(Race().ShowJoinLevelStartToasterIfNeeded(container), c.offered) << EnumName(c.mode);
    }
    AppConfig::SetEditorInt("DEBUG_PORTRAIT_MODE", static_cast<int>(PortraitMode::V2_7));
    EXPECT_FALSE(Race().ShowJoinLevelStartToasterIfNeeded(container)) << "no race in this layout";
}

TEST_F(InfiniteEnergyBoostTest, AnEndedRaceWithoutAPrizeClosesAndOneWithoutABoardStaysOpen) {
    const auto race = AddRace(1);
    const auto record = Race().CreateUserLeaderboardEventMessage(*race, 0);
    record->bucketID = 4;
    At(kMarch1 + 3 * kDay);
    int handled = 0;
    Race().GrantRewardsIfNeeded(nullptr, race, [&](Ptr<ScoreLeaderboard>) { ++handled; });
    // The handler runs even when the race stays open, so its count alone does not tell that the
    // race has closed.
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(record->seenCompleteFlow) << "with no board there is nothing to judge by";

    Cache(*record, {90, 40, 30, 20}, 3);
    Race().GrantRewardsIfNeeded(nullptr, race, [&](Ptr<ScoreLeaderboard>) { ++handled; });
    EXPECT_EQ(handled, 2);
    EXPECT_TRUE(record->seenCompleteFlow);
    EXPECT_EQ(UserWallet().Coins(), 0) << "only first place is paid";
}

TEST_F(InfiniteEnergyBoostTest, ACounterAtTheTopOfTheScreenKeepsClearOfIt) {
    // The height of 1280 less 200 caps y at 1080, so 1270 comes down to it while 500 passes
    // unchanged; x is kept in both.
    EXPECT_EQ(InfiniteEnergyBoostPuzzleCounter::ClampedScreenPoint({300, 1270}, 1280), Vec2(300, 1080));
    EXPECT_EQ(InfiniteEnergyBoostPuzzleCounter::ClampedScreenPoint({300, 500}, 1280), Vec2(300, 500));
}

} // namespace
} // namespace velmora::test
