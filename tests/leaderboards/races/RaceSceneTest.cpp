/*
 * Checks how a race board places its racers, counts their scores, assigns their tracks and decides
 * whether to play a move, then measures a shown garden for overlapping parts. The rule tests call
 * static functions on hand-made data, so they need no running game; the layout test shows the real
 * view through the driver. Cached scores and ranks are keyed by a racer's number, and the same
 * number goes into the entry's user ID. Rows put the player first, whatever the board's order, so
 * a row's index is not a rank.
 */
#include "leaderboards/races/RaceScene.h"
#include "leaderboards/races/totalwins/TotalWinsLeaderboardView.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "support/GameFixture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kPlayer = 7;

// The ID is the number behind a "u", so Entry(3, 2, 1) is user "u3" and pairs with the cache's key
// 3.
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
    // The two animating points begin at -1, which no expected move yields, so an anchor that
    // PlaceAnchors left unset would not pass for one at the start.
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
        // Both anchors are written anew by each call, which lets one test run several moves on the
        // same track.
        RaceScene::PlaceAnchors(track, {previous, now, 0, 0}, goal);
        return {track.animatingStart->Position().x, track.animatingEnd->Position().x};
    }

    RaceRacer::RacerTrack track;
};

TEST_F(RaceTrackTest, ATokenStopsOnTheWinningSpotOnlyAtTheFullScore) {
    EXPECT_EQ(Move(0, 7, 7), (std::pair{0.f, 120.f}));
    // Six wins of seven stop at 6/7 of the 100 to the finish line, about 85.7; the winning spot at
    // 120 is no part of that scale.
    EXPECT_FLOAT_EQ(Move(0, 6, 7).second, 600.f / 7);
    EXPECT_FLOAT_EQ(Move(3, 6, 15).first, 20.f) << "it leaves from its place on the way to the line";
    EXPECT_EQ(Move(15, 15, 15), (std::pair{120.f, 120.f})) << "a finisher seen before rests past the line";
    EXPECT_EQ(Move(4, 4, 5), (std::pair{80.f, 80.f}));
    EXPECT_EQ(Move(2, 0, 3).second, 0.f) << "a lost streak goes back to the start";
    // Without the clamp, 20 of 15 would run on to about 133.
    EXPECT_EQ(Move(0, 20, 15).second, 120.f) << "fractions are clamped";
}

TEST(RaceSceneTest, TheScoreCountsFromTheLastSeenToTheNewAlsoDownwards) {
    const RaceRacer::RacerPerformance up{2, 7, 0, 0};
    EXPECT_EQ(RaceScene::ScoreAt(up, 0), 2);
    // Halfway from 2 to 7 is 4.5, and the whole number shown is 4.
    EXPECT_EQ(RaceScene::ScoreAt(up, 0.5f), 4);
    EXPECT_EQ(RaceScene::ScoreAt(up, 1), 7);
    EXPECT_EQ(RaceScene::ScoreAt(up, 3), 7);
    const RaceRacer::RacerPerformance down{4, 0, 0, 0};
    // Counting down, rounding must not carry the shown score above 4 or below 0 at any step.
    for (float t = 0; t <= 1; t += 0.1f) {
        const int score = RaceScene::ScoreAt(down, t);
        EXPECT_TRUE(score >= 0 && score <= 4) << t;
    }
}

TEST(RaceSceneTest, ThePlayerTakesTheFirstTrackAndTheOthersFollowInBoardOrder) {
    CachedLeaderboardMessage cached;
    // Only racer 3 has been seen before; the player and racer 9 have no cached score or rank.
    cached.lastSeenScores[3] = 1;
    cached.lastSeenRanks[3] = 2;
    const std::vector<Ptr<ScoreLeaderboardEntry>> entries{Entry(3, 2, 1), Entry(kPlayer, 1, 2), Entry(9, 0, 3)};
    // Five tracks for three racers: the spare rows stay in the result, with no entry in them.
    const std::vector<RaceScene::Row> rows = RaceScene::AssignRows(entries, cached, kPlayer, 5);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].entry, entries[1]);
    EXPECT_EQ(rows[1].entry, entries[0]);
    EXPECT_EQ(rows[1].previousScore, 1);
    EXPECT_EQ(rows[1].previousRank, 2);
    EXPECT_EQ(rows[2].entry, entries[2]);
    EXPECT_EQ(rows[2].previousScore, 0) << "never seen";
    EXPECT_FALSE(rows[3].entry);
    // Racer 3 has rank 1 but stands in row 1, since the player took row 0.
    EXPECT_EQ(RaceScene::LeaderRow(rows), 1) << "the leader's tooltip is the rival's";
    EXPECT_EQ(RaceScene::AssignRows(entries, cached, kPlayer, 2).size(), 2u) << "more racers than tracks";
    EXPECT_TRUE(RaceScene::AssignRows(entries, cached, 42, 5).empty()) << "a board without the player";
}

TEST(RaceSceneTest, OnlyAMoveOrAChangeOfPlaceSinceTheLastShowingPlaysTheMove) {
    CachedLeaderboardMessage cached;
    cached.entries = {Entry(kPlayer, 2, 1), Entry(3, 1, 2)};
    // The cache holds the very entries it is compared with, so the change comes from nothing
    // having been remembered as shown yet.
    EXPECT_TRUE(RaceScene::StateChanged(cached, cached.entries)) << "the first showing";

    // Three tracks for two racers leave an empty row, which RememberShown has to accept.
    const std::vector<RaceScene::Row> rows = RaceScene::AssignRows(cached.entries, cached, kPlayer, 3);
    RaceScene::RememberShown(cached, rows);
    EXPECT_FALSE(RaceScene::StateChanged(cached, cached.entries));

    // The player keeps 2 wins but drops from rank 1 to 2, as racer 3 rises from 1 win to 2.
    const std::vector<Ptr<ScoreLeaderboardEntry>> swapped{Entry(3, 2, 1), Entry(kPlayer, 2, 2)};
    EXPECT_TRUE(RaceScene::StateChanged(cached, swapped)) << "a place changed though the player's score did not";
    // The first two entries equal those remembered, so racer 4 alone makes the difference.
    const std::vector<Ptr<ScoreLeaderboardEntry>> joined{Entry(kPlayer, 2, 1), Entry(3, 1, 2), Entry(4, 0, 3)};
    EXPECT_TRUE(RaceScene::StateChanged(cached, joined)) << "a racer never seen";
}

TEST(RaceSceneTest, AnEndedMowerRaceTellsThePlayersPlaceAndNeverTheRunningText) {
    // The index is the place counted from 0: three winning texts, then the losing one for a fourth
    // place and for -1.
    const std::pair<int, const char*> cases[] = {
        {0, "TOTAL_WINS_RACE_VIEW:BODY_WIN"},   {1, "TOTAL_WINS_RACE_VIEW:BODY_WIN_2"},
        {2, "TOTAL_WINS_RACE_VIEW:BODY_WIN_3"}, {3, "TOTAL_WINS_RACE_VIEW:BODY_LOSE"},
        {-1, "TOTAL_WINS_RACE_VIEW:BODY_LOSE"},
    };
    for (const auto& [index, key] : cases) {
        EXPECT_EQ(TotalWinsLeaderboardView::HeaderKey(true, index), key) << index;
    }
    // Index 0 would give the winner's text in an ended race; while the race runs, the place has no
    // say.
    EXPECT_EQ(TotalWinsLeaderboardView::HeaderKey(false, 0), "TOTAL_WINS_RACE_VIEW:BODY_IN_PROGRESS");
}

/// The mower race's garden as the game shows it.
class MowerRaceLanes : public GameFixture {
protected:
    // Needs `lanes` to be set and the path to exist, as the found transform is dereferenced
    // unchecked.
    RectTransform& Part(int lane, std::string_view part) const {
        return RectTransform::Of(*lanes->Find(Concat("Lane", lane, "/", part)));
    }

    /// The part's rectangle in world space, shrunk by a pixel's worth so that parts that only touch do not count.
    static Rect Bounds(const RectTransform& part) {
        // Corners 0 and 2 are opposite ones, the lowest and the highest. World width over the
        // rectangle's own width is the world size of one unit: 2 across 200 units insets each side
        // by 0.01.
        const std::array<Vec3, 4> corners = part.WorldCorners();
        const float inset = (corners[2].x - corners[0].x) / part.Width();
        return {corners[0].x + inset, corners[0].y + inset, corners[2].x - corners[0].x - 2 * inset,
                corners[2].y - corners[0].y - 2 * inset};
    }

    // Strict comparisons: rectangles that share just an edge do not overlap.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    Ref<Transform> garden;
    Ref<Transform> lanes;
};

TEST_F(MowerRaceLanes, TwoRacersTiedShowTheirWinsAndPlacesEachInItsOwnLane) {
    garden = driver.Show("events/totalwinsrace/TotalWinsRaceView")->GetTransform()->Find("Panel/Scene/Garden");
    lanes = garden->Find("Lanes");
    // The two racers stand side by side, as a tie puts them, at the start, on the line and on the winning spot.
    for (const std::string_view spot : {"Start", "End", "Win"}) {
        SCOPED_TRACE(spot);
        for (const int lane : {0, 1}) {
            // Each token goes to its own lane's spot, so the two differ only by the distance
            // between lanes.
            Part(lane, "Token").GetTransform()->SetPosition(Part(lane, spot).GetTransform()->Position());
            Part(lane, "Token/Place").GetGameObject()->SetActive(true);
        }
        driver.Step();
        const Rect lawn = Bounds(RectTransform::Of(*garden));
        for (const int lane : {0, 1}) {
            const int other = 1 - lane;
            for (const std::string_view bubble : {"Token/Score", "Token/Place"}) {
                SCOPED_TRACE(Concat("lane ", lane, " ", bubble));
                const Rect shown = Bounds(Part(lane, bubble));
                for (const std::string_view part : {"Token/Mower", "Token/Score", "Token/Place", "Name"}) {
                    EXPECT_FALSE(Overlap(shown, Bounds(Part(other, part)))) << "over lane " << other << "'s " << part;
                }
                EXPECT_FALSE(Overlap(shown, Bounds(Part(lane, "Name")))) << "over its racer's name";
                // Sideways the bubble must lie wholly within the garden; vertically it need only
                // overlap it.
                EXPECT_TRUE(Overlap(shown, lawn) && shown.x >= lawn.x && shown.x + shown.width <= lawn.x + lawn.width)
                    << "outside the garden";
            }
        }
    }
}

} // namespace
} // namespace velmora::test
