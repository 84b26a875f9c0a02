/*
 * Checks how the room screenshots manager names pictures, chooses rooms and carries out a run. A
 * Config sets the filter, the source and the save mode, and its Expansions() gives the rooms that
 * a run goes through. The manager is one shared instance, so each test that starts a run also sees
 * it end, by waiting or by Stop().
 */
#include "tools/uploads/RoomScreenshotsManager.h"

#include "messages/content/ExpansionMessage.h"
#include "support/GameFixture.h"
#include "tools/uploads/ExpansionScreenshotUploader.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using Config = RoomScreenshotsManager::Config;

class RoomScreenshotsManagerTest : public GameFixture {};

TEST_F(RoomScreenshotsManagerTest, NamesAPictureAfterTheRoomItsIndexTheBundleAndTheDeviceInPlainCharacters) {
    ExpansionMessage room;
    room.id = 466;
    const Config config{.sourceMode = SourceMode::AssetBundle, .saveMode = SaveMode::Debug};
    const std::string name = RoomScreenshotsManager::GetFileName(config, room, 2, "ab12");
    // The prefix carries the room's id 466, the index 2 and the last argument ab12. What follows
    // it is held only to the plain characters below and the .png ending.
    EXPECT_TRUE(name.starts_with("3001_466_2_screen_1_ab_ab12_")) << name;
    EXPECT_TRUE(name.ends_with(".png"));
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_."),
              std::string::npos)
        << name;
    // The space, the dot and the hyphen each become one underscore, so the length stays the same.
    EXPECT_EQ(ExpansionScreenshotUploader::CanonicalizeFileName("Pixel 7.1-a"), "Pixel_7_1_a");
}

TEST_F(RoomScreenshotsManagerTest, AFilterKeepsTheRoomsOfItsOwnKind) {
    const std::vector<Ptr<ExpansionMessage>> career = Config{.filterMode = FilterMode::Career}.Expansions();
    // all_of holds for an empty list, so the list must have rooms for the next check to mean
    // anything.
    ASSERT_FALSE(career.empty());
    EXPECT_TRUE(
        std::ranges::all_of(career, [](const auto& room) { return ExpansionMessage::IsNormalExpansion(room->id); }));
    const std::vector<Ptr<ExpansionMessage>> vip = Config{.filterMode = FilterMode::VIP}.Expansions();
    EXPECT_TRUE(
        std::ranges::none_of(vip, [](const auto& room) { return ExpansionMessage::IsNormalExpansion(room->id); }));
}

TEST_F(RoomScreenshotsManagerTest, ADebugRunPicturesEveryRoomFourTimesAndReportsItsProgressToTheEnd) {
    const Config config{
        .filterMode = FilterMode::Career, .sourceMode = SourceMode::AssetBundle, .saveMode = SaveMode::Debug};
    // Ten rooms, for example, make a total of 40, which both the picture count and the last
    // progress report must reach.
    const int total = 4 * static_cast<int>(config.Expansions().size());
    // The callbacks hold these two by shared pointer, so they stay valid for as long as the
    // manager keeps the callbacks.
    const auto reports = New<std::vector<std::pair<int, std::string>>>();
    const auto pictures = New<int>(0);
    RoomScreenshotsManager& manager = RoomScreenshotsManager::Instance();
    manager.TakeScreenshots(
        config, {}, [pictures] { ++*pictures; },
        [reports](int done, int, std::string status) { reports->emplace_back(done, status); });
    // No frame has passed yet: the run counts as started, and the HUD as hidden, as soon as
    // TakeScreenshots returns.
    EXPECT_TRUE(manager.IsRunning());
    EXPECT_FALSE(manager.CanShowHUD());
    ASSERT_TRUE(driver.TryWaitUntil([&] { return !manager.IsRunning(); }, 600));

    EXPECT_EQ(*pictures, total);
    ASSERT_FALSE(reports->empty());
    EXPECT_EQ(reports->back(), std::pair(total, std::string("Done!")));
    EXPECT_TRUE(Logged("Screenshot: Debug save file: 3001_"));
    EXPECT_TRUE(manager.CanShowHUD());
}

TEST_F(RoomScreenshotsManagerTest, PausingHoldsARunAndStoppingEndsIt) {
    RoomScreenshotsManager& manager = RoomScreenshotsManager::Instance();
    manager.TakeScreenshots(
        {.filterMode = FilterMode::Career, .sourceMode = SourceMode::AssetBundle, .saveMode = SaveMode::Debug}, {}, {},
        {});
    // No frame is stepped between these calls, so pausing, resuming and stopping must each show in
    // the manager's state at once.
    manager.Pause();
    EXPECT_TRUE(manager.IsPaused());
    manager.Resume();
    EXPECT_FALSE(manager.IsPaused());
    manager.Stop();
    EXPECT_FALSE(manager.IsRunning());
    EXPECT_TRUE(manager.CanShowCTA());
}

} // namespace
} // namespace velmora::test
