#include "core/collections/Contributions.h"
#include "hud/HomePopups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

using Stage = HomePopups::Stage;

/// The steps each stage must ask in this order, whatever else lies between them.
struct StageOrder {
    Stage stage;
    std::vector<std::string> steps;
};

const std::vector<StageOrder> kOrders = {
    {Stage::High,
     {"survival streak",
      "daily bonus",
      "initial boost bundle",
      "season pass",
      "tournament",
      "lte",
      "lte expired",
      "events",
      "web store gift",
      "chain rewards",
      "furniture placement tutorial",
      "room selection",
      "sunset",
      "upgrade",
      "mailbox",
      "worldwide app install",
      "mastery",
      "teams",
      "bundle pack",
      "gem sale"}},
    {Stage::Tutorial,
     {"events tab", "super rainbow", "piggy bank tutorial", "streak chest tutorial", "daily gem pack tutorial",
      "season pass tutorial", "pvp tutorial", "lte tutorial", "chain rewards tutorial", "survival streak tutorial",
      "total wins", "infinite energy boost tutorial", "three round streak"}},
    {Stage::Low,
     {"vip", "piggy bank", "streak chest", "daily gem pack", "season pass notice", "tournament day",
      "lte unlock coming soon", "lte running", "lte coming soon", "social media"}},
};

std::vector<std::string> AskedIn(Stage stage, const std::vector<std::string>& among) {
    std::vector<std::string> asked;
    for (const auto& step : Contributions<HomePopups>::All()) {
        if (step.entry.stage == stage && std::ranges::find(among, step.name) != among.end()) {
            asked.push_back(step.name);
        }
    }
    return asked;
}

TEST(HomePopupOrderTest, EachStageAsksItsStepsInThePrioritiesOrder) {
    for (const StageOrder& order : kOrders) {
        EXPECT_EQ(AskedIn(order.stage, order.steps), order.steps) << "stage " << static_cast<int>(order.stage);
    }
}

TEST(HomePopupOrderTest, TheVIPStepWaitsForTheLowStageSoThePlayButtonNeverAsksIt) {
    EXPECT_TRUE(AskedIn(Stage::High, {"vip"}).empty());
}

} // namespace
} // namespace velmora::test
