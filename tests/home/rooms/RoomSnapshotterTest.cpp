#include "home/rooms/RoomSnapshotter.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "home/HomeController.h"
#include "home/camera/HomeCamera.h"
#include "home/camera/UniversalCameraController.h"
#include "home/rooms/SceneTransitionFader.h"
#include "messages/user/UserExpansionMessage.h"
#include "render/pipeline/CoreRenderer.h"
#include "render/pipeline/RenderCamera.h"
#include "support/GameFixture.h"
#include "support/Rooms.h"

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

// The home's renderer pauses behind a dialog and when the player leaves it alone, and then shows one picture it took in
// place of drawing the room. A picture of the room taken then, as the results of a match take two, still shows the room
// as it is, and leaves the paused picture of the screen as it was.
TEST_F(RoomSnapshotterTest, APictureTakenWhileTheHomeIsPausedShowsTheRoom) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    HomeCamera& rig = HomeController::Instance()->GetHomeCameraRig();
    ASSERT_TRUE(rig.camera);
    const auto expected = New<RenderTexture>(kWidth, kHeight, RenderTexture::kUsualDepthBits);
    RoomSnapshotter::RenderHomeCameraLandscape(expected);

    // As a window draws the paused home: the first picture is taken, and then shown.
    CoreRenderer::SetPaused(true);
    Graphics::CaptureScreen();
    Graphics::CaptureScreen();
    const Ref<RenderCamera> renderCamera = rig.camera->GetGameObject()->GetComponent<RenderCamera>();
    ASSERT_TRUE(renderCamera);
    const Ptr<RenderTexture> paused = renderCamera->PauseTexture();
    ASSERT_TRUE(paused) << "the paused home shows a picture it took";

    const auto picture = New<RenderTexture>(kWidth, kHeight, RenderTexture::kUsualDepthBits);
    RoomSnapshotter::RenderHomeCameraLandscape(picture);
    CoreRenderer::SetPaused(false);
    for (const auto& [x, y] : {std::pair{kWidth / 4, kHeight / 2}, std::pair{kWidth / 2, kHeight / 4},
                               std::pair{3 * kWidth / 4, 3 * kHeight / 4}, std::pair{kWidth / 2, kHeight / 2}}) {
        EXPECT_EQ(picture->GetPixel(x, y), expected->GetPixel(x, y)) << x << "," << y;
    }
    EXPECT_EQ(renderCamera->PauseTexture(), paused) << "the screen's paused picture is kept";
}

/// Looks into the room for a moment and comes back, as a match's results do to picture the room that they judge.
Routine LookInto(int64_t room, Ptr<bool> back) {
    const Ptr<RoomTransitionFader> fader = New<RoomTransitionFader>();
    co_yield fader->SwitchExpansionIfNecessary(room);
    co_yield fader->ReturnToExpansionIfNecessary();
    *back = true;
}

// A picture of the room left, taken on the way out of it, held up the match results' look into the match's room by a
// drawing and the packing of a file: the room is back on screen a moment later, and its picture can wait until the
// player leaves it for good.
TEST_F(RoomSnapshotterTest, ALookIntoAnotherRoomLeavesThePictureOfTheRoomUntilThePlayerLeavesItForGood) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    // Asked each time, the path is given once a write of its file under way has ended.
    const auto pictured = [](int64_t room) { return Files::Exists(RoomSnapshotter::PathForExpansionSnapshot(room)); };
    ASSERT_FALSE(pictured(kParlour));
    GetValueOrCreateNew(UserRooms().Expansions(), kKitchen)->id = kKitchen;
    HomeController& home = *HomeController::Instance();
    const auto back = New<bool>(false);
    home.StartCoroutine(LookInto(kKitchen, back));
    driver.WaitUntil([&] { return *back && home.ActiveExpansionID() == kParlour && home.Loaded() && !home.Loading(); },
                     "the look into the kitchen and back");
    EXPECT_FALSE(pictured(kParlour)) << "the parlour was not pictured on the way out of it";
    EXPECT_FALSE(pictured(kKitchen)) << "nor the kitchen on its way";

    home.SwitchToExpansion(kKitchen, false, nullptr, false, {}, false);
    EXPECT_TRUE(pictured(kParlour)) << "left for good, the parlour keeps its picture as the player left it";
}

} // namespace
} // namespace velmora::test
