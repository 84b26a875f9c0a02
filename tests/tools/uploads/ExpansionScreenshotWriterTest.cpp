/*
 * Runs the screenshot writer's debug coroutine to its end in the game that the fixture starts,
 * then judges it by the files left in the album "VL Screenshots". Both tests count three pictures
 * for each of the player's rooms. The second also gives the app an event room first, and checks
 * that the writer enters it and makes a user event for it.
 */
#include "tools/uploads/ExpansionScreenshotWriter.h"
#include "config/player/AppUser.h"

#include "app/content/AppContext.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "messages/lte/LTEMessages.h"
#include "platform/GallerySaver.h"
#include "services/time/TimeUtils.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace velmora::test {
namespace {

class ExpansionScreenshotWriterTest : public GameFixture {};

TEST_F(ExpansionScreenshotWriterTest, PicturesEachOfThePlayersRoomsOnItsThreeOptionsIntoTheAlbum) {
    const Ptr<CoroutineHelper> run =
        CoroutineHelper::StartCoroutine(ExpansionScreenshotWriter().DebugTakeScreenshotAndSave(false));
    // The album is read only once the coroutine has ended, since an earlier look would count a
    // part of the pictures.
    ASSERT_TRUE(driver.TryWaitUntil([&] { return !run->IsRunning(); }, 900));

    const std::vector<Files::Path> pictures = Files::List(GallerySaver::AlbumFolder("VL Screenshots"));
    // Five rooms, for example, must leave fifteen files.
    EXPECT_EQ(std::ssize(pictures), 3 * std::ssize(UserRooms().Expansions()));
    ASSERT_FALSE(pictures.empty());
    const std::string first = pictures.front().filename().string();
    EXPECT_TRUE(first.ends_with(".png")) << first;
    EXPECT_TRUE(Logged("Permission result: Granted"));
}

// The beach hut's event, made on the device for the picture, runs while the hut is pictured.
TEST_F(ExpansionScreenshotWriterTest, WithTheEventRoomsAnEventRoomIsPicturedTooInAnEventMadeForIt) {
    auto hut = New<LTEMessage>();
    hut->id = 77;
    hut->expansionId = 1003;
    // This one day is long over, so the event cannot be running today by its own dates.
    hut->localStartDate = "LD:2020-01-01";
    hut->localDays = 1;
    App::Context()->limitedTimeEpisodes = {hut};

    const Ptr<CoroutineHelper> run =
        CoroutineHelper::StartCoroutine(ExpansionScreenshotWriter().DebugTakeScreenshotAndSave(true));
    ASSERT_TRUE(driver.TryWaitUntil([&] { return !run->IsRunning(); }, 900));

    std::map<int64_t, int> pictured;
    for (const Files::Path& picture : Files::List(GallerySaver::AlbumFolder("VL Screenshots"))) {
        // Reads the digits that open the file name and stops at the first other character, so
        // 1003_1.png would count for room 1003. A name without a leading number throws.
        ++pictured[std::stoll(picture.filename().string())];
    }
    std::map<int64_t, int> expected;
    // The rooms are read after the run, so the hut counts among them once the run has entered it.
    for (const auto& [id, record] : UserRooms().Expansions()) {
        expected[id] = 3;
    }
    EXPECT_TRUE(expected.contains(1003)) << "the hut was entered";
    EXPECT_EQ(pictured, expected) << "every room of the player's, the hut with them, on its three options";
    // The event is saved under the room's id plus a million, here 1001003.
    const Ptr<UserLTEMessage> made = GetValueOrDefault(App::User().Saved(kSavedLTEs), int64_t{1003 + 1000000});
    ASSERT_TRUE(made);
    const int64_t now = TimeUtils::ServerTimeNow();
    EXPECT_TRUE(made->startTime <= now && now < made->endTime) << "the event made for the hut runs from today";
}

} // namespace
} // namespace velmora::test
