#include "core/collections/Registry.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "home/HomeController.h"
#include "hud/HUDView.h"
#include "support/GameFixture.h"
#include "support/Rooms.h"
#include "ui/dialogs/DialogBehaviours.h"

namespace velmora::test {
namespace {

/// A player at home who has finished the first room, and so stands in the second.
class RevisitFlythroughTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        driver.Run("finish 462");
        home = HomeController::Instance();
        ASSERT_TRUE(home && home->HUD());
    }

    void SwitchTo(int64_t room, bool revisit) {
        home->SwitchToExpansion(room, revisit, nullptr, false, {}, true);
        driver.WaitUntil([&] { return home->ActiveExpansionID() == room && home->Loaded(); }, "the room to be built");
    }

    bool SkipShown() const {
        const Ref<GameObject> skip = Driver::Find("FlythroughSkip");
        return skip && skip->ActiveInHierarchy();
    }

    Ref<HomeController> home;
};

// The fly-through of a finished room plays over the room alone: the end of the build, which gives the HUD its buttons
// back, must not bring it back over the fly-through, and its end must.
TEST_F(RevisitFlythroughTest, AFinishedRoomRevisitedFliesThroughWithoutTheHUDWhichComesBackAtItsEnd) {
    SwitchTo(kParlour, true);
    EXPECT_TRUE(home->PlayingCompletionAnimation());
    EXPECT_FALSE(home->HUD()->IsShowingHUD());
    EXPECT_TRUE(SkipShown());
    driver.Advance(1.5);
    EXPECT_FALSE(home->Loading());
    EXPECT_TRUE(home->PlayingCompletionAnimation());
    EXPECT_FALSE(home->HUD()->IsShowingHUD());

    driver.WaitUntil([&] { return !home->PlayingCompletionAnimation(); }, "the fly-through to end");
    driver.Advance(1);
    EXPECT_TRUE(home->HUD()->IsShowingHUD());
    EXPECT_FALSE(SkipShown());

    // A room still being decorated has no fly-through to play.
    SwitchTo(kKitchen, true);
    EXPECT_FALSE(home->PlayingCompletionAnimation());
    driver.Advance(1.5);
    EXPECT_TRUE(home->HUD()->IsShowingHUD());
}

// A switch that darkens the screen leaves the lifting to the build; one that forgot it left the player in the dark.
TEST_F(RevisitFlythroughTest, TheFullScreenFadeLiftsOnceTheRoomIsBuilt) {
    const Ref<FullScreenFade> fade = Registry<FullScreenFade>::Instance().NamedObject(FullScreenFade::RegistryKey);
    ASSERT_TRUE(fade) << "the game scene has its fade";
    EXPECT_GT(FullScreenFade::FadeIn(), 0);
    SwitchTo(kParlour, false);
    EXPECT_TRUE(fade->GetGameObject()->ActiveSelf()) << "the room is not yet at rest";
    driver.WaitUntil([&] { return !home->Loading(); }, "the build to end");
    driver.Advance(1.5);
    EXPECT_FALSE(fade->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace velmora::test
