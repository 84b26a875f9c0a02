#include "FrameRatios.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr int kDraws = 400;

struct Drawn {
    std::vector<double> frames;
    std::vector<double> floors;
};

/// Floors of 10 ms until the load rises halfway through the run, then of 40 ms; each frame takes 1.1 times the floor
/// of its moment, but for ten frames early on that draw 2.5 times, as a board-wide clear does.
Drawn RunWhoseLoadRisesAfterItsSlowestFrames() {
    Drawn run;
    for (int draw = 0; draw < kDraws; ++draw) {
        const double floor = draw < kDraws / 2 ? 10 : 40;
        run.frames.push_back(floor * (draw >= 50 && draw < 60 ? 2.5 : 1.1));
        run.floors.push_back(floor);
    }
    return run;
}

TEST(FrameRatios, EachFrameIsHeldAgainstTheFloorOfItsMomentSoThatTheSlowestFramesCountWhateverTheLoadDidLater) {
    const Drawn run = RunWhoseLoadRisesAfterItsSlowestFrames();
    const std::vector<double> ratios = RatiosToTheirMoments(run.frames, run.floors);
    ASSERT_EQ(ratios.size(), run.frames.size());
    for (const int draw : {0, 49, 50, kDraws / 2 - 1, kDraws / 2, kDraws - 1}) {
        EXPECT_DOUBLE_EQ(ratios[static_cast<size_t>(draw)],
                         run.frames[static_cast<size_t>(draw)] / (draw < kDraws / 2 ? 10 : 40))
            << draw;
    }
    const MomentRatios atTheirMoments = RatiosAtTheirMoments(run.frames, run.floors);
    EXPECT_DOUBLE_EQ(atTheirMoments.median, 1.1);
    EXPECT_DOUBLE_EQ(atTheirMoments.p99, 2.5);
    EXPECT_DOUBLE_EQ(atTheirMoments.framesP99, 2.5);
    // Taken from the run's figures alone, the frames' p99 is one of the loaded half's, and misses the clear.
    EXPECT_DOUBLE_EQ(Percentile(run.frames, 0.99) / Percentile(run.floors, 0.99), 1.1);
}

TEST(FrameRatios, WhatHoldsUpFramesAndFloorsAlikeIsSetAgainstItselfAndAFloorHeldUpSetsNoFramesRatio) {
    Drawn run;
    for (int draw = 0; draw < kDraws; ++draw) {
        // One draw in twenty-five of each is held up by half as much again by another process.
        run.frames.push_back(20 * 1.2 * (draw % 25 == 3 ? 1.5 : 1));
        run.floors.push_back(20 * (draw % 25 == 11 ? 1.5 : 1));
    }
    const std::vector<double> ratios = RatiosToTheirMoments(run.frames, run.floors);
    EXPECT_DOUBLE_EQ(ratios[11], 1.2);
    const MomentRatios atTheirMoments = RatiosAtTheirMoments(run.frames, run.floors);
    EXPECT_DOUBLE_EQ(atTheirMoments.median, 1.2);
    EXPECT_DOUBLE_EQ(atTheirMoments.p99, 1.2);
    // The frames' own slowest are the held-up ones; over the floors' slowest, those are set against themselves.
    EXPECT_DOUBLE_EQ(atTheirMoments.framesP99, 1.8);
}

TEST(FrameRatios, AFloorsLayersAreSharedOverItsPassesTheFewerFirstAndEveryPassDrawnEvenOverAClear) {
    const struct {
        int layers;
        int passes;
        std::vector<int> split;
    } cases[] = {
        {3, 1, {3}},       {3, 4, {0, 1, 1, 1}}, {3, 2, {1, 2}}, {8, 3, {2, 3, 3}},
        {6, 3, {2, 2, 2}}, {0, 2, {0, 0}},       {3, 0, {3}},    {-1, 1, {0}},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(LayersOfPasses(expected.layers, expected.passes), expected.split)
            << expected.layers << " layers in " << expected.passes << " passes";
    }
}

TEST(FrameRatios, OnlyAFrameWithItsFloorIsPairedAndTheFirstAndLastMeetTheFloorsThereAre) {
    EXPECT_EQ(RatiosToTheirMoments({20, 20, 20, 20}, {10, 10, 10}), (std::vector<double>{2, 2, 2}));
    EXPECT_TRUE(RatiosToTheirMoments({20}, {}).empty());
    EXPECT_EQ(RatiosAtTheirMoments({20}, {}).median, 0);
}

} // namespace
} // namespace velmora
