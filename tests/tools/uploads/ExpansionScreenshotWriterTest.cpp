#include "tools/uploads/ExpansionScreenshotWriter.h"

#include "core/routines/CoroutineHelper.h"
#include "platform/GallerySaver.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class ExpansionScreenshotWriterTest : public GameFixture {};

TEST_F(ExpansionScreenshotWriterTest, PicturesEachOfThePlayersRoomsOnItsThreeOptionsIntoTheAlbum) {
    const Ptr<CoroutineHelper> run =
        CoroutineHelper::StartCoroutine(ExpansionScreenshotWriter().DebugTakeScreenshotAndSave(false));
    ASSERT_TRUE(driver.TryWaitUntil([&] { return !run->IsRunning(); }, 900));

    const std::vector<Files::Path> pictures = Files::List(GallerySaver::AlbumFolder("VL Screenshots"));
    EXPECT_EQ(std::ssize(pictures), 3 * std::ssize(App::User().Expansions()));
    ASSERT_FALSE(pictures.empty());
    const std::string first = pictures.front().filename().string();
    EXPECT_TRUE(first.ends_with(".png")) << first;
    EXPECT_TRUE(Logged("Permission result: Granted"));
}

} // namespace
} // namespace velmora::test
