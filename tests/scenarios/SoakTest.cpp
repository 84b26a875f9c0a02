#include "driver/Monkey.h"
#include "support/TestEngine.h"

namespace velmora::test {

namespace {

/// The short form of the soak run; `velmora-soak` runs the long one (docs/soak.md).
TEST(Soak, AShortSeededRunFindsNothing) {
    Monkey::Options options{.seed = 7, .actions = 300, .kills = 2, .launch = DefaultOptions()};
    options.launch.backend = "local";
    options.launch.settings = {{"NET_FAULTS", Monkey::kFaults}, {"NET_FAULTS_SEED", "7"}};
    options.takeExceptions = &TakeExceptions;

    const Monkey::Report report = Monkey(options).Run();

    EXPECT_THAT(report.findings, testing::IsEmpty());
    EXPECT_EQ(report.counts.at("kills"), 2);
    EXPECT_GT(report.counts.at("tap"), 50);
}

// A veteran plays the features through their own buttons, and a kill falls inside a claim.
TEST(Soak, AShortRunOfAVeteranWhoPlaysEveryFeatureFindsNothing) {
    Monkey::Options options{.seed = 7, .actions = 600, .kills = 4, .launch = DefaultOptions(), .everyFeature = true};
    options.launch.backend = "local";
    options.launch.settings = {{"NET_FAULTS", Monkey::kFaults}, {"NET_FAULTS_SEED", "7"}};
    options.takeExceptions = &TakeExceptions;

    const Monkey::Report report = Monkey(options).Run();

    EXPECT_THAT(report.findings, testing::IsEmpty());
    EXPECT_EQ(report.counts.at("kills"), 4);
    EXPECT_GT(report.counts.at("feature"), 5);
}

} // namespace

} // namespace velmora::test
