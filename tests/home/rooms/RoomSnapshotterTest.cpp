#include "home/rooms/RoomSnapshotter.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "home/HomeController.h"
#include "home/camera/HomeCamera.h"
#include "home/camera/UniversalCameraController.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;

class RoomSnapshotterTest : public GameFixture {};

// A match's results show both rooms in small wide pictures: on an upright phone the room must be framed whole, as on a
// screen on its side, and drawn in the picture's own shape, neither squeezed nor stretched; the player's camera is
// left as it was.
TEST_F(RoomSnapshotterTest, ALandscapePictureIsTheWholeRoomInThePicturesOwnShapeOnEveryScreen) {
    OnEachShape([&](DeviceShape) {
        ASSERT_TRUE(Graphics::OpenOffscreen());
        HomeCamera& rig = HomeController::Instance()->GetHomeCameraRig();
        ASSERT_TRUE(rig.camera && rig.cameraController);
        Camera& camera = *rig.camera;
        const Vec3 before = camera.GetTransform()->Position();
        const float aspectBefore = camera.Aspect();

        const auto picture = New<RenderTexture>(kWidth, kHeight, RenderTexture::kUsualDepthBits);
        RoomSnapshotter::RenderHomeCameraLandscape(picture);
        EXPECT_EQ(camera.GetTransform()->Position(), before) << "the camera is back where the player left it";
        EXPECT_FLOAT_EQ(camera.Aspect(), aspectBefore);

        // The same room seen from the framing of a screen on its side, in the picture's shape.
        const CameraTarget& whole = rig.cameraController->LandscapeCameraTarget();
        camera.GetTransform()->SetPosition(whole.position);
        camera.GetTransform()->SetRotation(EulerRotation(whole.rotation));
        camera.fieldOfView = whole.fov;
        camera.SetAspect(static_cast<float>(kWidth) / kHeight);
        const auto expected = New<RenderTexture>(kWidth, kHeight, RenderTexture::kUsualDepthBits);
        RoomSnapshotter::RenderToTexture(rig.camera, expected);
        for (const auto& [x, y] : {std::pair{kWidth / 4, kHeight / 2}, std::pair{kWidth / 2, kHeight / 4},
                                   std::pair{3 * kWidth / 4, 3 * kHeight / 4}, std::pair{kWidth / 2, kHeight / 2}}) {
            EXPECT_EQ(picture->GetPixel(x, y), expected->GetPixel(x, y)) << x << "," << y;
        }
    });
}

} // namespace
} // namespace velmora::test
