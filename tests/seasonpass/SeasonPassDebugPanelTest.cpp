/*
 * Opens the season pass debug panel through the debug menu and checks that its controls change the
 * running season's record. SetUp fixes the clock inside a season, launches with the debug tools on
 * and starts the season at level 45. The test then goes in an order that each step needs: points
 * are completed before rewards are claimed, and claimed before they are reset.
 */
#include "seasonpass/debug/SeasonPassDebugSettingsView.h"

#include "engine/scene/GameObject.h"
#include "engine/text/InputField.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

/// Within a season of the content's schedule, which follows the day of the game's clock.
constexpr int64_t kInASeason = 1810000000;

/// A level-45 player at home in a running season, with the debug tools on.
class SeasonPassDebugPanelTest : public GameFixture {
protected:
    void SetUp() override {
        LaunchOptions options = DefaultOptions();
        // The clock is set in the launch options so that the schedule already holds a season for
        // that day when the game starts.
        options.now = kInASeason;
        options.backend = "local";
        options.settings["DEBUG_TOOLS"] = "1";
        Launch(options);
        SetSavedLevel(45);
        season = SeasonPassManager::Instance().StartNextEvent();
        ASSERT_TRUE(season);
    }

    Ptr<SeasonPassEventMessage> season;
};

TEST_F(SeasonPassDebugPanelTest, TheDebugMenuOpensThePanelWhoseButtonsChangeThePlayersSeason) {
    driver.Tap("DebugHUDIcon");
    driver.WaitFor("DebugMenuDialog");
    driver.Tap("DebugMenuDialog/SeasonPass");
    const Ref<GameObject> dialog = driver.WaitFor("SeasonPassDebugSettingsDialog");
    const Ref<SeasonPassDebugSettingsView> panel = dialog->GetComponent<SeasonPassDebugSettingsView>();
    ASSERT_TRUE(panel);

    const Ref<GameObject> pointsRow = Driver::Find("SeasonPassDebugSettingsDialog/Points");
    ASSERT_TRUE(pointsRow);
    pointsRow->GetComponentsInChildren<InputField>().front()->SetText("37");
    // SetPoints takes its number from the row's input field, so the text has to be set first.
    panel->SetPoints();
    EXPECT_EQ(SeasonPassEvent::Points(*season), 37);
    EXPECT_THAT(Driver::Texts(*dialog), testing::HasSubstr(Format("Season: {0}", SeasonPassEvent::SeasonId(*season))));
    EXPECT_THAT(Driver::Texts(*dialog), testing::HasSubstr("Points: 37")) << "the status follows the change";

    // Completing puts the points at the maximum, which gives the claim below reached steps to pay.
    driver.Tap("SeasonPassDebugSettingsDialog/Complete");
    EXPECT_EQ(SeasonPassEvent::Points(*season), SeasonPassEvent::GetMaxPoints(*season));

    driver.Advance(1);
    driver.Tap("SeasonPassDebugSettingsDialog/Claim");
    // The record is fetched once and read again after the reset, so the reset must empty the lists
    // of this same object.
    const Ptr<UserSeasonPassEventMessage> record = SeasonPassEvent::UserEvent(*season);
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->rewardsCollected.empty()) << "every reached step of the free track";

    driver.Advance(1);
    driver.Tap("SeasonPassDebugSettingsDialog/ResetRewards");
    EXPECT_TRUE(record->rewardsCollected.empty());
    EXPECT_TRUE(record->premiumRewardsCollected.empty());
}

} // namespace
} // namespace velmora::test
