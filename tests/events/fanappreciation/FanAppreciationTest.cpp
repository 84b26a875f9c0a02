/*
 * Runs the milestone gifts in a launched game, from the list of milestones to the popup that hands
 * the gift over. ShowAt puts the player at a level and asks the manager for a popup, keeping both
 * the immediate answer and the later completion in the fixture. The grant is checked through the
 * recorded analytics events, and the views through the driver. A cached video adds a dialog ahead
 * of the gift view; without one the gift view comes straight away.
 */
#include "events/fanappreciation/FanAppreciationManager.h"

#include "app/state/GameState.h"
#include "config/player/PlayerLives.h"
#include "engine/core/Files.h"
#include "messages/app/ClientEvent.h"
#include "support/GameFixture.h"
#include "tools/debug/DebugLevels.h"

namespace velmora::test {
namespace {

/// The real game at home with the milestones switched on.
class FanAppreciationTest : public GameFixture {
protected:
    void SetUp() override {
        LaunchOptions options = DefaultOptions();
        // The feature depends on this setting at launch; the last test launches again without it
        // and finds no milestone due.
        options.settings = {{"FAN_APPRECIATION", "1"}};
        Launch(options);
    }

    // Fetched anew at each call, so a test that launches the game a second time does not hold on
    // to an earlier instance.
    static FanAppreciationManager& Manager() { return FanAppreciationManager::Instance(); }

    // Finds a milestone by the level at which it falls due, which is one past the round number:
    // the video for level 100 belongs to 101. The reference points into the manager's list.
    static const FanAppreciationMessage& Milestone(int level) {
        const auto& list = Manager().EventList();
        const auto found = std::ranges::find(list, level, &FanAppreciationMessage::minLevel);
        EXPECT_NE(found, list.end()) << level;
        return *found;
    }

    /// The grants of the gift, as the analytics record them.
    static int GiftsGranted() {
        // An event counts once however many of its values match, because any_of stops at the
        // first.
        return static_cast<int>(std::ranges::count_if(App::State()->events, [](const Ptr<ClientEvent>& event) {
            return event->category == "awardUser" && std::ranges::any_of(event->data, [](const auto& value) {
                       return value.second == "FanAppreciation";
                   });
        }));
    }

    /// Reaches a milestone's level after a won level, as the win dialog's steps would.
    std::optional<bool> ShowAt(int level) {
        DebugLevels::SetLevel(level, false, true);
        // Cleared first, so a value afterwards can only come from this call. The return value has
        // content only if the callback ran before ShowPopupIfNeeded returned, as it does with
        // false when nothing is due; for a shown popup it stays empty until the player is through.
        completed.reset();
        shown = Manager().ShowPopupIfNeeded([this](bool done) { completed = done; });
        return completed;
    }

    bool shown = false;
    std::optional<bool> completed;
};

TEST_F(FanAppreciationTest, TheMilestonesAreTheTablesVideosWithAThankYouEveryThousandLevelsBetween) {
    const auto& list = Manager().EventList();
    EXPECT_TRUE(std::ranges::is_sorted(list, std::less(), &FanAppreciationMessage::minLevel));
    // In a sorted list equal levels would be neighbours, so finding no equal pair proves that each
    // level occurs once.
    EXPECT_EQ(std::ranges::adjacent_find(list, std::equal_to(), &FanAppreciationMessage::minLevel), list.end());
    EXPECT_EQ(list.front().minLevel, 101);
    EXPECT_TRUE(list.front().videoPath.ends_with("/files/common/fanappreciation/Level_100_v2.mp4"));
    EXPECT_TRUE(Milestone(10001).videoPath.ends_with("/Level_10000.mp4"));
    for (const int plain : {11001, 14001, 16001, 19001, 51001, 200001}) {
        EXPECT_TRUE(Milestone(plain).videoPath.empty()) << plain;
    }
    EXPECT_FALSE(Milestone(15001).videoPath.empty());
    EXPECT_EQ(list.back().minLevel, 200001);
    // From 11001 to 200001 in steps of 1,000 there are 190 levels. Eight of them are among the 20
    // with a video and must not be counted twice, which leaves 202.
    EXPECT_EQ(list.size(), 20u + 190u - 8u) << "a thousand apart from 11001 to 200001, eight of them with a video";
}

TEST_F(FanAppreciationTest, AMilestoneWithoutAVideoGrantsTheGiftAndShowsItThenGoesOn) {
    EXPECT_FALSE(ShowAt(12000).value()) << "not a milestone";
    EXPECT_FALSE(shown);
    ShowAt(12001);
    EXPECT_TRUE(shown);
    // The gift is granted before its view is waited for, so it does not depend on the player
    // tapping Next; the completion does.
    EXPECT_EQ(GiftsGranted(), 1);
    EXPECT_TRUE(UserLives().IsInfiniteEnergy()) << "three hours of unlimited lives";
    driver.WaitFor("FanAppreciationGiftView");
    EXPECT_FALSE(completed);
    driver.Advance(2);
    driver.Tap("FanAppreciationGiftView/Next");
    driver.WaitGone("FanAppreciationGiftView");
    EXPECT_TRUE(completed.value_or(false));
}

TEST_F(FanAppreciationTest, ACachedVideoPlaysBeforeTheGiftAndIsThenDeleted) {
    const std::string cached = GameState::GetCachedPath(Milestone(1001).videoPath);
    // The file must be in place before the milestone is reached, since its presence decides
    // whether the video dialog comes first. TryWrite gives a false value on success, hence
    // ASSERT_FALSE.
    ASSERT_FALSE(Files::TryWrite(cached, Bytes{'m', 'p', '4'}));
    ShowAt(1001);
    driver.WaitFor("FanAppreciationDialog");
    EXPECT_FALSE(Driver::Find("FanAppreciationGiftView")) << "the video comes first";
    // No tap is sent: the dialog goes away by itself, and by then the cached file has been
    // removed.
    driver.WaitGone("FanAppreciationDialog");
    EXPECT_FALSE(Files::Exists(cached));
    driver.WaitFor("FanAppreciationGiftView");
    EXPECT_EQ(GiftsGranted(), 1);
}

TEST_F(FanAppreciationTest, WithTheSwitchOffNoMilestoneIsDue) {
    Launch(DefaultOptions());
    EXPECT_FALSE(Manager().NextEvent());
    EXPECT_FALSE(ShowAt(1001).value());
    EXPECT_FALSE(shown);
    EXPECT_EQ(GiftsGranted(), 0);
}

} // namespace
} // namespace velmora::test
