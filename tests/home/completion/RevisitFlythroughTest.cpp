#include "core/collections/Registry.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/RoomCompletionAnimation.h"
#include "home/cells/CellBehaviour.h"
#include "hud/HUDView.h"
#include "support/GameFixture.h"
#include "support/Rooms.h"
#include "ui/dialogs/DialogBehaviours.h"

#include <map>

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

    /// Whether each option, old state and spot of every cell shows, by cell and name.
    std::map<std::string, bool> CellsShown() const {
        std::map<std::string, bool> shown;
        for (const Ref<CellBehaviour>& cell : home->RoomCells().Cells()) {
            for (const Ref<Transform>& child : cell->GetTransform()->Children()) {
                shown[Concat(cell->GetGameObject()->Name(), "/", child->ObjectName())] =
                    child->GetGameObject()->ActiveSelf();
            }
        }
        return shown;
    }

    Ref<HomeController> home;
};

// The fly-through of a finished room plays over the room alone: the end of the build, which gives the HUD its buttons
// back, must not bring it back over the fly-through, and its end must.
TEST_F(RevisitFlythroughTest, AFinishedRoomRevisitedFliesThroughWithoutTheHUDWhichComesBackAtItsEnd) {
    SwitchTo(kParlour, true);
    EXPECT_TRUE(home->CompletionAnimation().PlayingCompletionAnimation());
    EXPECT_FALSE(home->HUD()->IsShowingHUD());
    EXPECT_TRUE(SkipShown());
    driver.Advance(1.5);
    EXPECT_FALSE(home->Loading());
    EXPECT_TRUE(home->CompletionAnimation().PlayingCompletionAnimation());
    EXPECT_FALSE(home->HUD()->IsShowingHUD());

    driver.WaitUntil([&] { return !home->CompletionAnimation().PlayingCompletionAnimation(); },
                     "the fly-through to end");
    driver.Advance(1);
    EXPECT_TRUE(home->HUD()->IsShowingHUD());
    EXPECT_FALSE(SkipShown());

    // A room still being decorated has no fly-through to play.
    SwitchTo(kKitchen, true);
    EXPECT_FALSE(home->CompletionAnimation().PlayingCompletionAnimation());
    driver.Advance(1.5);
    EXPECT_TRUE(home->HUD()->IsShowingHUD());
}

// The garden's sweep hides every option and shows them again one cell after another, in the home's outro mode, which
// gives each springing option its plain name; cut short, it must leave no cell bare and the camera where it was.
TEST_F(RevisitFlythroughTest, TheGardensSweepRunsInTheOutroModeAndASkipLeavesTheGardenAsItWas) {
    driver.Run(Concat("finish ", kGarden));
    SwitchTo(kGarden, false);
    driver.Advance(1.5);
    const std::map<std::string, bool> finished = CellsShown();
    ASSERT_TRUE(finished.contains("cell03_Fence/1 Container"));
    const Vec3 rest = home->GetHomeCamera()->GetTransform()->Position();

    SwitchTo(kGarden, true);
    driver.Advance(1.5);
    EXPECT_TRUE(home->CompletionAnimation().PlayingCompletionAnimation());
    EXPECT_FALSE(home->HUD()->IsShowingHUD());
    const std::map<std::string, bool> sweeping = CellsShown();
    ASSERT_TRUE(sweeping.contains("cell03_Fence/1")) << "the outro mode names the option as the sweep knows it";
    EXPECT_FALSE(sweeping.at("cell03_Fence/1")) << "the fence's turn is still to come";
    EXPECT_GT(glm::distance(home->GetHomeCamera()->GetTransform()->Position(), rest), 0.1f);

    home->CompletionAnimation().EndFlythrough();
    driver.WaitUntil([&] { return !home->CompletionAnimation().PlayingCompletionAnimation(); }, "the sweep to end");
    driver.Advance(1);
    EXPECT_EQ(CellsShown(), finished);
    EXPECT_LT(glm::distance(home->GetHomeCamera()->GetTransform()->Position(), rest), 1e-3f);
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
