#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/ComponentSearch.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/RaceDayFixture.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "leaderboards/views/ScoreLeaderboardView.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "rewards/EventRewardView.h"
#include "rewards/RewardListView.h"
#include "rewards/RewardTooltipView.h"

namespace velmora::test {
namespace {

/// A race's board, joined and opened, whose prize a tap shows in a tooltip.
class RaceTooltips : public RaceDayFixture {
protected:
    /// Joins the race and opens its board, as its intro's start does.
    void Open(const Ptr<LeaderboardEventMessage>& event, Ptr<UserLeaderboardEventMessage> record,
              std::string_view view) {
        ASSERT_TRUE(event && record);
        // A join within a few seconds of the last is refused.
        Clock::Simulate(Clock::UnixSeconds() + LeaderboardAPI::kLeaderboardJoinCooldown);
        std::optional<bool> joined;
        LeaderboardManager::Instance().JoinLeaderboard(event,
                                                       [&](bool success, Ptr<ScoreLeaderboard>) { joined = success; });
        driver.WaitUntil([&] { return joined.has_value(); }, "the join");
        ASSERT_TRUE(*joined);
        ScoreLeaderboardView::PresentActiveEvent(event, nullptr, false, false);
        ASSERT_TRUE(driver.WaitFor(view));
        driver.Advance(3);
    }

    /// Joins the round streak race and opens its board with the player's balloon on the first round's winning score;
    /// `record` is the player's entry that the board shows.
    void OpenWithTheRoundWon(const Ptr<LeaderboardEventMessage>& event, Ptr<UserLeaderboardEventMessage>& record) {
        record = ThreeRoundStreakManager::Instance().CreateUserLeaderboardEventMessage(*event, 0, 0);
        ASSERT_TRUE(record);
        record->score = ThreeRoundStreakManager::GetMaxScore(0);
        Open(event, record, "3RoundStreakRaceView");
    }

    static Ref<RewardTooltipView> Shown() {
        for (const Ref<RewardTooltipView>& tooltip : FindObjectsOfType<RewardTooltipView>()) {
            if (tooltip->Shown()) {
                return tooltip;
            }
        }
        return nullptr;
    }

    /// Taps the prize, and tells what share of the tooltip's rectangle the screen shows otherwise than with the
    /// tooltip put away.
    float TooltipShowsOnTap(std::string_view prize) {
        if (const Ref<RewardTooltipView> open = Shown()) {
            open->HideAndLower();
            driver.Advance(1);
        }
        driver.Tap(prize);
        driver.Advance(1);
        const Ref<RewardTooltipView> tooltip = Shown();
        if (!tooltip) {
            ADD_FAILURE() << "no tooltip opened";
            return 0;
        }
        const Rect area = RectUtility::ScreenBounds(*tooltip->GetComponent<RectTransform>());
        constexpr int kSteps = 8;
        const auto samples = [&] {
            Texture screen(Graphics::CaptureScreen());
            std::vector<Vec4> seen;
            for (int i = 1; i < kSteps; ++i) {
                for (int j = 1; j < kSteps; ++j) {
                    seen.push_back(screen
                                       .GetPixel(FloorToInt(area.x + area.width * i / kSteps),
                                                 FloorToInt(area.y + area.height * j / kSteps))
                                       .ToVec4());
                }
            }
            return seen;
        };
        const std::vector<Vec4> shown = samples();
        tooltip->HideAndLower();
        driver.Advance(1);
        const std::vector<Vec4> hidden = samples();
        int changed = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            changed += glm::distance(shown[i], hidden[i]) > 0.1f ? 1 : 0;
        }
        return static_cast<float>(changed) / static_cast<float>(shown.size());
    }
};

/// A tooltip over the scene changes most of what shows where it stands; its card's cream may match a cream below.
constexpr float kDrawn = 0.5f;

TEST_F(RaceTooltips, TheRoundStreakRacesLeaderAndPrizeShowTheirTooltipsOverTheSceneWhenTapped) {
    const Ptr<LeaderboardEventMessage> event = ThreeRoundStreakManager::Instance().ActiveRaces().at(0);
    Open(event, ThreeRoundStreakManager::Instance().CreateUserLeaderboardEventMessage(*event, 0, 0),
         "3RoundStreakRaceView");
    EXPECT_GT(TooltipShowsOnTap("3RoundStreakRaceView/Lane0/Token/Tap"), kDrawn) << "the leader's";
    EXPECT_GT(TooltipShowsOnTap("3RoundStreakRaceView/Prize"), kDrawn) << "the round's prize";
    EXPECT_GT(TooltipShowsOnTap("3RoundStreakRaceView/Lane0/Token/Tap"), kDrawn) << "the leader's again";
}

TEST_F(RaceTooltips, TheEndlessLivesRacesPrizeShowsAboveTheFirstRowOutOfTheBoardsScroll) {
    const Ptr<LeaderboardEventMessage> event = InfiniteEnergyBoostManager::Instance().ActiveRaces().at(0);
    Open(event, InfiniteEnergyBoostManager::Instance().CreateUserLeaderboardEventMessage(*event, 0),
         "InfEnergyBoostLBView");
    EXPECT_GT(TooltipShowsOnTap("InfEnergyBoostLBView/Prize"), kDrawn);
    EXPECT_GT(TooltipShowsOnTap("InfEnergyBoostLBView/Prize"), kDrawn) << "again";
}

// The winning spot lay so high that the winner's ribbon sat on the round's pill.
TEST_F(RaceTooltips, ARoundsWinnerWearsItsRibbonClearOfTheScenesPillsAndButtons) {
    const Ptr<LeaderboardEventMessage> event = ThreeRoundStreakManager::Instance().ActiveRaces().at(0);
    Ptr<UserLeaderboardEventMessage> record;
    ASSERT_NO_FATAL_FAILURE(OpenWithTheRoundWon(event, record));
    driver.Advance(4);
    const Ref<GameObject> ribbon = Driver::Find("3RoundStreakRaceView/Lane0/Token/Winner");
    ASSERT_TRUE(ribbon && ribbon->ActiveInHierarchy());
    const Rect worn = RectUtility::ScreenBounds(*ribbon->GetComponent<RectTransform>());
    ASSERT_TRUE(Driver::Find("3RoundStreakRaceView/Scene/Round"));
    // The timer goes once the round is decided.
    for (const char* part : {"Round", "Info", "Prize", "Timer"}) {
        const Ref<GameObject> found = Driver::Find(Concat("3RoundStreakRaceView/Scene/", part));
        if (!found || !found->ActiveInHierarchy()) {
            continue;
        }
        EXPECT_FALSE(worn.Overlaps(RectUtility::ScreenBounds(*found->GetComponent<RectTransform>()))) << part;
    }
}

// The leader's prize, opened from its balloon, is raised over the whole board while it shows. When the leader then
// wins the round in the balloons' move, the leader's prize is put away for the winner's, and the board stays: it used
// to be the board that was hidden with it, its dimming and its place on the presentation stack left behind, so that
// nothing could open again.
TEST_F(RaceTooltips, ARoundWonInTheMoveWhileTheLeadersPrizeShowsPutsThePrizeAwayAndLeavesTheBoard) {
    const Ptr<LeaderboardEventMessage> event = ThreeRoundStreakManager::Instance().ActiveRaces().at(0);
    Ptr<UserLeaderboardEventMessage> record;
    ASSERT_NO_FATAL_FAILURE(OpenWithTheRoundWon(event, record));
    driver.Advance(3);
    driver.Tap("3RoundStreakRaceView/Okay");
    driver.WaitGone("3RoundStreakRaceView");
    driver.Advance(1);
    // The player last saw their balloon leading with no wins yet.
    record->cachedLeaderboard->lastSeenScores[ScoreLeaderboardView::GetPlayerNumericUserID()] = 0;

    ScoreLeaderboardView::PresentActiveEvent(event, nullptr, false, false);
    ASSERT_TRUE(driver.WaitFor("3RoundStreakRaceView"));
    const std::string token = "3RoundStreakRaceView/Lane0/Token";
    // At the rest before the move the balloon holds the leader's prize, and a tap opens it.
    ASSERT_TRUE(StepUntil([&] {
        const Ref<GameObject> tap = Driver::Find(Concat(token, "/Tap"));
        return Driver::Find(Concat(token, "/LeaderTip")) && tap && Driver::CanBeTapped(*tap);
    }));
    driver.Tap(Concat(token, "/Tap"));
    driver.Step(2);
    const Ref<RewardTooltipView> prize = Shown();
    ASSERT_TRUE(prize) << "the leader's prize is open";

    driver.Advance(4);
    ASSERT_TRUE(Driver::Find("3RoundStreakRaceView")) << "the board is still on the screen after the move";
    EXPECT_TRUE(Driver::Find(Concat(token, "/WinnerTip"))) << "the winner's prize took the leader's place";
    EXPECT_FALSE(Driver::Find(Concat(token, "/LeaderTip")));
    EXPECT_FALSE(prize->GetGameObject()->ActiveInHierarchy()) << "the leader's prize no longer shows over the board";
    driver.Back();
    driver.WaitGone("3RoundStreakRaceView");
    // Its place on the presentation stack went with it: the round's prize comes up next.
    EXPECT_TRUE(StepUntil([] { return FindObjectOfType<EventRewardView>() != nullptr; }));
}

class TotalWinsRaceTooltips : public RaceTooltips {
protected:
    TotalWinsRaceTooltips() { _now = kNoonOf1January2027; }

    bool DayHasStarted() const override { return !TotalWinsManager::Instance().ActiveRaces().empty(); }
};

TEST_F(TotalWinsRaceTooltips, EachPlaceWithAPrizeShowsItsTooltipWhenItsMowerIsTapped) {
    const Ptr<LeaderboardEventMessage> event = TotalWinsManager::Instance().ActiveRaces().at(0);
    Open(event, TotalWinsManager::Instance().CreateUserLeaderboardEventMessage(*event, 0), "TotalWinsRaceView");
    for (int lane = 0; lane < 3; ++lane) {
        EXPECT_GT(TooltipShowsOnTap(Concat("TotalWinsRaceView/Lane", lane, "/Token/Tap")), kDrawn) << "lane " << lane;
    }
}

// A prize's tooltip had four cells, and a first prize of eight things showed half of them.
TEST_F(TotalWinsRaceTooltips, EachPrizesTooltipShowsAllThatThePrizeHolds) {
    const Ptr<LeaderboardEventMessage> event = TotalWinsManager::Instance().ActiveRaces().at(0);
    Open(event, TotalWinsManager::Instance().CreateUserLeaderboardEventMessage(*event, 0), "TotalWinsRaceView");
    std::vector<size_t> prizes;
    for (const Ptr<LevelRewardMessage>& row : event->rankRewards) {
        prizes.push_back(row->items.size());
    }
    std::vector<size_t> shown;
    for (int lane = 0; lane < 5; ++lane) {
        if (const Ref<RewardTooltipView> open = Shown()) {
            open->HideAndLower();
            driver.Advance(1);
        }
        driver.Tap(Concat("TotalWinsRaceView/Lane", lane, "/Token/Tap"));
        driver.Advance(1);
        if (const Ref<RewardTooltipView> tooltip = Shown()) {
            shown.push_back(static_cast<size_t>(tooltip->GetComponentInChildren<RewardListView>()->GetViewsShown()));
        }
    }
    std::ranges::sort(prizes);
    std::ranges::sort(shown);
    EXPECT_EQ(shown, prizes);
}

// Tied mowers in neighbouring lanes stand one over the other: a score or a medal that reached up onto the lawn above
// would lie over that lane's mower.
TEST_F(TotalWinsRaceTooltips, AMowersScoreAndMedalKeepToItsOwnLane) {
    const Ptr<LeaderboardEventMessage> event = TotalWinsManager::Instance().ActiveRaces().at(0);
    Open(event, TotalWinsManager::Instance().CreateUserLeaderboardEventMessage(*event, 0), "TotalWinsRaceView");
    const auto bounds = [](const std::string& path) {
        const Ref<GameObject> found = Driver::Find(path);
        return found ? RectUtility::ScreenBounds(*found->GetComponent<RectTransform>()) : Rect{};
    };
    for (int lane = 1; lane < 5; ++lane) {
        const Rect lawnAbove = bounds(Concat("TotalWinsRaceView/Lane", lane - 1, "/Lawn"));
        ASSERT_GT(lawnAbove.width, 0) << "lane " << lane - 1;
        const Ref<GameObject> token = Driver::Find(Concat("TotalWinsRaceView/Lane", lane, "/Token"));
        ASSERT_TRUE(token);
        // The score shows once the racer has won; where it would stand is the same before.
        for (const char* part : {"Score", "Place"}) {
            const Ref<Transform> shown = token->GetTransform()->Find(part);
            ASSERT_TRUE(shown) << part;
            EXPECT_FALSE(RectUtility::ScreenBounds(*shown->GetComponent<RectTransform>()).Overlaps(lawnAbove))
                << part << " of lane " << lane;
        }
    }
}

} // namespace
} // namespace velmora::test
