#include "leaderboards/races/RaceScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kPlayer = 7;

Ptr<ScoreLeaderboardEntry> Entry(int user, int score, int rank) {
    const auto entry = New<ScoreLeaderboardEntry>();
    entry->userID = Concat("u", user);
    entry->score = score;
    entry->rank = rank;
    return entry;
}

/// A track whose start is at 0, whose finish line is at 100 and whose winning spot is at 120, along x.
class RaceTrackTest : public testing::Test {
protected:
    void SetUp() override {
        for (auto [point, x] : {std::pair{&track.start, 0.f},
                                {&track.end, 100.f},
                                {&track.win, 120.f},
                                {&track.animatingStart, -1.f},
                                {&track.animatingEnd, -1.f}}) {
            *point = GameObject::Create("Point")->GetTransform();
            (*point)->SetPosition({x, 0, 0});
        }
    }

    /// Where the token leaves from and stops, for a move from `previous` to `now` wins in a race to `goal`.
    std::pair<float, float> Move(int previous, int now, int goal) {
        RaceScene::PlaceAnchors(track, {previous, now, 0, 0}, goal);
        return {track.animatingStart->Position().x, track.animatingEnd->Position().x};
    }

    RaceRacer::RacerTrack track;
};

TEST_F(RaceTrackTest, ATokenStopsOnTheWinningSpotOnlyAtTheFullScore) {
    EXPECT_EQ(Move(0, 7, 7), (std::pair{0.f, 120.f}));
    EXPECT_FLOAT_EQ(Move(0, 6, 7).second, 600.f / 7);
    EXPECT_FLOAT_EQ(Move(3, 6, 15).first, 20.f) << "it leaves from its place on the way to the line";
    EXPECT_EQ(Move(15, 15, 15), (std::pair{120.f, 120.f})) << "a finisher seen before rests past the line";
    EXPECT_EQ(Move(4, 4, 5), (std::pair{80.f, 80.f}));
    EXPECT_EQ(Move(2, 0, 3).second, 0.f) << "a lost streak goes back to the start";
    EXPECT_EQ(Move(0, 20, 15).second, 120.f) << "fractions are clamped";
}

TEST(RaceSceneTest, TheScoreCountsFromTheLastSeenToTheNewAlsoDownwards) {
    const RaceRacer::RacerPerformance up{2, 7, 0, 0};
    EXPECT_EQ(RaceScene::ScoreAt(up, 0), 2);
    EXPECT_EQ(RaceScene::ScoreAt(up, 0.5f), 4);
    EXPECT_EQ(RaceScene::ScoreAt(up, 1), 7);
    EXPECT_EQ(RaceScene::ScoreAt(up, 3), 7);
    const RaceRacer::RacerPerformance down{4, 0, 0, 0};
    for (float t = 0; t <= 1; t += 0.1f) {
        const int score = RaceScene::ScoreAt(down, t);
        EXPECT_TRUE(score >= 0 && score <= 4) << t;
    }
}

TEST(RaceSceneTest, ThePlayerTakesTheFirstTrackAndTheOthersFollowInBoardOrder) {
    CachedLeaderboardMessage cached;
    cached.lastSeenScores[3] = 1;
    cached.lastSeenRanks[3] = 2;
    const std::vector<Ptr<ScoreLeaderboardEntry>> entries{Entry(3, 2, 1), Entry(kPlayer, 1, 2), Entry(9, 0, 3)};
    const std::vector<RaceScene::Row> rows = RaceScene::AssignRows(entries, cached, kPlayer, 5);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].entry, entries[1]);
    EXPECT_EQ(rows[1].entry, entries[0]);
    EXPECT_EQ(rows[1].previousScore, 1);
    EXPECT_EQ(rows[1].previousRank, 2);
    EXPECT_EQ(rows[2].entry, entries[2]);
    EXPECT_EQ(rows[2].previousScore, 0) << "never seen";
    EXPECT_FALSE(rows[3].entry);
    EXPECT_EQ(RaceScene::LeaderRow(rows), 1) << "the leader's tooltip is the rival's";
    EXPECT_EQ(RaceScene::AssignRows(entries, cached, kPlayer, 2).size(), 2u) << "more racers than tracks";
    EXPECT_TRUE(RaceScene::AssignRows(entries, cached, 42, 5).empty()) << "a board without the player";
}

TEST(RaceSceneTest, OnlyAMoveOrAChangeOfPlaceSinceTheLastShowingPlaysTheMove) {
    CachedLeaderboardMessage cached;
    cached.entries = {Entry(kPlayer, 2, 1), Entry(3, 1, 2)};
    EXPECT_TRUE(RaceScene::StateChanged(cached, cached.entries)) << "the first showing";

    const std::vector<RaceScene::Row> rows = RaceScene::AssignRows(cached.entries, cached, kPlayer, 3);
    RaceScene::RememberShown(cached, rows);
    EXPECT_FALSE(RaceScene::StateChanged(cached, cached.entries));

    const std::vector<Ptr<ScoreLeaderboardEntry>> swapped{Entry(3, 2, 1), Entry(kPlayer, 2, 2)};
    EXPECT_TRUE(RaceScene::StateChanged(cached, swapped)) << "a place changed though the player's score did not";
    const std::vector<Ptr<ScoreLeaderboardEntry>> joined{Entry(kPlayer, 2, 1), Entry(3, 1, 2), Entry(4, 0, 3)};
    EXPECT_TRUE(RaceScene::StateChanged(cached, joined)) << "a racer never seen";
}

} // namespace
} // namespace velmora::test
