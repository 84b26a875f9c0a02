#include "home/camera/HomeCamera.h"
#include "engine/graphics/Camera.h"
#include "home/HomeController.h"
#include "home/camera/UniversalCameraController.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

class HomeCameraTest : public GameFixture {
protected:
    static HomeController& Home() { return *HomeController::Instance(); }
};

// Each layout has the rail place the camera every frame: held back in one of them, it would pull a move straight back.
TEST_F(HomeCameraTest, AMoveToASpotHoldsInEveryLayoutAndTheRailTakesTheCameraBackWithTheReturn) {
    OnEveryShape([&](DeviceShape, bool) {
        driver.WaitUntil([] { return Home().Loaded() && !Home().Loading(); }, "the room");
        HomeCamera& rig = Home().GetHomeCameraRig();
        ASSERT_TRUE(rig.camera && rig.cameraController);
        const Transform& view = *rig.camera->GetTransform();
        const Vec3 rest = view.Position();
        const Vec3 spot = rest + Vec3(0, 0.8f, 0.5f);
        rig.AnimateTo(spot, view.Rotation(), true, false, 0.25f, false, {});
        driver.Advance(0.5);
        EXPECT_LT(glm::distance(view.Position(), spot), 1e-4f);
        EXPECT_TRUE(rig.cameraController->SuspendUpdate);

        rig.AnimateCameraToDefaultPosition(false);
        driver.Advance(1);
        EXPECT_FALSE(rig.cameraController->SuspendUpdate);
        EXPECT_LT(glm::distance(view.Position(), rest), 0.05f);
    });
}

} // namespace
} // namespace velmora::test
