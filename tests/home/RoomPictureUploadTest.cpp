/*
 * Checks at which stages of a room a picture of it is due, and that one upload reaches the local
 * backend and is not repeated. SetUp launches the game against that backend, waits for the sign-in
 * and then writes a configuration that asks for the active room. The test moves the room through
 * its stages by editing the player's chosen cells, and reads the result from the preferences and
 * from the server's own database.
 */
#include "home/HomeController.h"
#include "home/RoomScreenshots.h"

#include "app/backend/BackendAddress.h"
#include "app/backend/Tracker.h"
#include "backend/store/Database.h"
#include "config/player/PlayerCells.h"
#include "engine/app/Application.h"

#include "engine/app/Preferences.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// The pictures of a room that the server's configuration asks for, sent to the player's folder of the backend, which
/// takes them from the players that it signed in.
class RoomPictureUploadTest : public GameFixture {
protected:
    void SetUp() override {
        LaunchOptions options = WithTheLocalBackend();
        options.settings["clientFilesBucket"] = "http://velmora.localhost";
        Launch(options);
        ASSERT_TRUE(driver.TryWaitUntil([] { return Tracker::LoggedIn(); }, 5));
        home = HomeController::Instance();
        // A reference to the stored pointer, so a message created here becomes part of the game's
        // state and not of a local copy.
        Ptr<UserConfigMessage>& config = App::State()->userConfig;
        if (!config) {
            config = New<UserConfigMessage>();
        }
        config->screenshot = New<ScreenshotMessage>();
        config->screenshot->enabled = true;
        config->screenshot->roomsToScreenshot = {home->ActiveExpansionID()};
    }

    void ChooseCells(int count) {
        int chosen = 0;
        for (const auto& [cellId, cell] : home->ActiveExpansion()->cells) {
            // The first `count` cells in the container's order get an option and the rest are
            // removed, so the call can also lower the number: ChooseCells(0) after a full room
            // empties it.
            if (chosen++ < count) {
                UserCells().SetCellOption(cellId, 1, false);
            } else {
                UserCells().RemoveCell(cellId);
            }
        }
    }

    Ref<HomeController> home;
};

TEST_F(RoomPictureUploadTest, ARoomIsPicturedAtItsStartAtTenCellsAndAtItsLastTwoStagesOnceEach) {
    const int total = static_cast<int>(home->ActiveExpansion()->cells.size());
    // Keeps the early and late stages apart: with 4 cells a picture is due at 0, 1, 3 and 4 but
    // not at 2. With 3 cells no stage would be left to test the refusal.
    ASSERT_GE(total, 4);
    for (int done = 0; done <= total; ++done) {
        ChooseCells(done);
        EXPECT_EQ(home->Screenshots().ShouldUploadScreenshot(), done < 2 || done == 10 || done >= total - 1)
            << done << " cells";
    }

    ChooseCells(0);
    home->Screenshots().UploadScreenshotIfNeeded();
    // The upload finishes some time after the call, and the entry in the preferences is the sign
    // awaited before the database is read.
    ASSERT_TRUE(driver.TryWaitUntil([] { return !Preferences::GetString("vlm_ss_cache").empty(); }, 5));
    // The entry joins the room and its number of finished cells: room 7 with none done gives
    // ":7-0:".
    EXPECT_EQ(Preferences::GetString("vlm_ss_cache"), Concat(":", home->ActiveExpansionID(), "-0:"));
    backend::Database database(Application::DataPath() / BackendAddress::kBuiltInFile);
    backend::Rows pictures = database.Query("SELECT path, contentType FROM uploaded_objects");
    ASSERT_TRUE(pictures.Next());
    EXPECT_TRUE(pictures.Text(0).starts_with(Concat("/vl_ss/", home->ActiveExpansionID(), "/0_"))) << pictures.Text(0);
    EXPECT_TRUE(pictures.Text(0).ends_with(Concat("_", Tracker::UserID(), ".jpg"))) << pictures.Text(0);
    EXPECT_EQ(pictures.Text(1), "image/jpeg");
    // The room still has no cells done, a stage that was due before, so the refusal comes from the
    // recorded upload.
    EXPECT_FALSE(home->Screenshots().ShouldUploadScreenshot());

    App::State()->userConfig->screenshot->roomsToScreenshot.clear();
    ChooseCells(1);
    // One finished cell would be due for a listed room, so here the emptied list is what decides.
    EXPECT_FALSE(home->Screenshots().ShouldUploadScreenshot());
}

} // namespace
} // namespace velmora::test
