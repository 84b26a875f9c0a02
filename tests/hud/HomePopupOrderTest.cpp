#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "hud/HomePopups.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/user/UserStateMessage.h"
#include "support/GameFixture.h"
#include "tools/debug/DebugLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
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

/// Where each step stands in the chain's order: its stage first, then its place among the stage's steps.
std::optional<size_t> PlaceInTheChain(const std::string& step) {
    size_t place = 0;
    for (const StageOrder& order : kOrders) {
        for (const std::string& name : order.steps) {
            if (name == step) {
                return place;
            }
            ++place;
        }
    }
    return std::nullopt;
}

/// The real game against its built-in backend, in a season of the season pass, for a player who has come home at
/// level 45 with the first cell finished.
class HomePopupsAtLevel45 : public GameFixture {
protected:
    static constexpr int64_t kInASeason = 1810000000;

    void SetUp() override {
        LaunchOptions options = DefaultOptions();
        options.backend = "local";
        options.now = kInASeason;
        Start(options);
        driver.WaitUntil(GameState::IsInitialized, "the player to load");
        DebugLevels::SetLevel(45, false, true);
        GoHome(driver);
        SkipHomeIntroductions(driver);
    }

    /// The lines of the game's log that have this in them, after it, in the order they were written.
    static std::vector<std::string> Logged(std::string_view marker) {
        std::vector<std::string> found;
        const std::string log = Files::ReadText(DefaultOptions().dataFolder / "platform.log").value_or("");
        for (const std::string& line : Split(log, '\n')) {
            if (const size_t at = line.find(marker); at != std::string::npos) {
                found.push_back(line.substr(at + marker.size()));
            }
        }
        return found;
    }
};

TEST_F(HomePopupsAtLevel45, EachPopupComesOnceAndInTheChainsOrder) {
    PassEveryHomePopup(driver);

    // A step that holds several popups, such as the events' or the limited-time room's tutorial, shows them on
    // passes that follow each other; a step whose place is earlier than the last one's would have been skipped.
    const std::vector<std::string> shown = Logged("the home's popup chain showed ");
    std::set<Stage> stages;
    size_t last = 0;
    for (const std::string& step : shown) {
        const std::optional<size_t> place = PlaceInTheChain(step);
        if (!place) {
            continue;
        }
        EXPECT_GE(*place, last) << step << " came after a later step: " << Join(shown, ", ");
        last = std::max(last, *place);
        for (const StageOrder& order : kOrders) {
            if (std::ranges::find(order.steps, step) != order.steps.end()) {
                stages.insert(order.stage);
            }
        }
    }
    EXPECT_EQ(stages.size(), kOrders.size()) << "every stage had something to show: " << Join(shown, ", ");

    std::vector<std::string> views;
    for (const std::string& line : Logged("[view] ")) {
        if (line.ends_with(" starts")) {
            views.push_back(line);
        }
    }
    // Each board that the home started introduces itself, the held event room's and the day's colour board alike.
    const std::string intro =
        Concat(LeaderboardMetaData::Get("leaderboard_color1_v1").LeaderboardIntroViewTemplatePath, " starts");
    const auto boards = std::ranges::count_if(App::User().User()->leaderboardsById, [](const auto& entry) {
        const Ptr<LeaderboardEventMessage> event = LeaderboardManager::Instance().GetEvent(entry.first);
        return event && LeaderboardEvent::MetaData(*event).UsesLegacyAutoJoin;
    });
    EXPECT_LE(std::ranges::count(views, intro), std::max<std::ptrdiff_t>(boards, 1)) << Join(views, ", ");
    std::erase(views, intro);
    std::ranges::sort(views);
    EXPECT_EQ(std::ranges::adjacent_find(views), views.end()) << "a dialog came twice: " << Join(views, ", ");
}

} // namespace
} // namespace velmora::test
