/*
 * Checks which pictures stay in GPU memory as the player goes from home to a level and back, and
 * that the board stands over a blurred copy of the room just left. The helpers gather the textures
 * that the scene uses, find the one behind the board and reduce a picture to its mean colour and
 * sharpness. Frames are drawn only where a test captures the screen, and the game lets go of
 * pictures according to what was drawn last, so the order of captures and steps matters
 * throughout.
 */
#include "app/control/ApplicationController.h"
#include "driver/HomeDriver.h"
#include "driver/PuzzleDriver.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"
#include "home/HomeRoom.h"
#include "home/lighting/ShadowCameraController.h"
#include "home/rooms/RoomSnapshotter.h"
#include "puzzle/control/GameController.h"
#include "render/pipeline/RenderCamera.h"
#include "render/pipeline/RenderSystem.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kLevel = 5;
constexpr char kBoardBackground[] = "world_map/region01_gameboard_bg_texture";

/// The pictures of what is on screen that the GPU holds.
std::vector<Ptr<Texture>> DrawnPictures() {
    std::vector<Ptr<Texture>> pictures;
    // Takes each picture once, however many renderers share it, and passes over renderers without
    // one and pictures that are not on the GPU.
    const auto add = [&pictures](const Ptr<Texture>& picture) {
        if (picture && picture->IsOnGpu() && std::ranges::find(pictures, picture) == pictures.end()) {
            pictures.push_back(picture);
        }
    };
    for (const Ref<GameObject>& root : Scenes::AllRoots()) {
        for (const Ref<MeshRenderer>& mesh : root->GetComponentsInChildren<MeshRenderer>()) {
            add(mesh->SharedMaterial() ? mesh->SharedMaterial()->MainTexture() : nullptr);
        }
        for (const Ref<SpriteRenderer>& sprite : root->GetComponentsInChildren<SpriteRenderer>()) {
            add(sprite->GetSprite() ? sprite->GetSprite()->GetTexture() : nullptr);
        }
    }
    return pictures;
}

/// The picture behind the board.
Ptr<Texture> Backdrop() {
    const Ref<GameObject> background = GameObject::FindWithTag("BoardBackground");
    const std::vector<Ref<MeshRenderer>> renderers = background->GetComponentsInChildren<MeshRenderer>();
    // Null as long as the background has no renderer or no sprite, which lets a caller wait for
    // the backdrop to appear.
    const Ptr<Sprite> sprite = renderers.empty() ? nullptr : renderers.front()->GetSprite();
    return sprite ? sprite->GetTexture() : nullptr;
}

/// The mean of each colour, and how much a pixel differs from the one `step` to its right on average: small for a
/// picture out of focus.
struct Look {
    Vec3 mean{0};
    float sharpness = 0;
};

// `step` is both the stride of the sampling and the distance between the pixels compared. The
// picture must be wider than `step`, or there is nothing to average.
Look LookOf(const Bitmap& picture, int step) {
    Look look;
    int count = 0;
    for (int y = 0; y < picture.Height(); y += step) {
        // The neighbour has to lie in the same row: at a width of 16 and a step of 4, x takes 0, 4
        // and 8, and the last pixel compared is 12.
        for (int x = 0; x + step < picture.Width(); x += step) {
            const uint8_t* pixel = picture.At(x, y);
            const uint8_t* next = picture.At(x + step, y);
            for (int channel = 0; channel < 3; ++channel) {
                look.mean[channel] += pixel[channel] / 255.0f;
                // The bytes widen to int before the subtraction, so 10 - 250 gives -240 and counts
                // as 240. The three channels are summed, so the sharpness runs from 0 to 3.
                look.sharpness += std::abs(pixel[channel] - next[channel]) / 255.0f;
            }
            ++count;
        }
    }
    look.mean /= static_cast<float>(count);
    look.sharpness /= static_cast<float>(count);
    return look;
}

Ref<RenderCamera> RoomCamera() {
    const Ref<Camera> camera = HomeRoomCamera();
    return camera ? camera->GetGameObject()->GetComponent<RenderCamera>() : nullptr;
}

using LevelPictures = GameFixture;

TEST_F(LevelPictures, EachScreenHoldsOnTheGpuOnlyThePicturesItDrawsAndTheOtherDrawsItsOwnAgainOnItsReturn) {
    // A picture reaches the GPU by being drawn, so a frame is captured before the list is made.
    Graphics::CaptureScreen();
    const std::vector<Ptr<Texture>> room = DrawnPictures();
    ASSERT_FALSE(room.empty());
    const Ref<RenderCamera> roomCamera = RoomCamera();
    ASSERT_TRUE(roomCamera);
    const auto* shadows = dynamic_cast<const ShadowCameraController*>(RenderSystem::Instance().GetShadowMapCamera());
    ASSERT_TRUE(shadows);
    const Ptr<RenderTexture> shadowMap = shadows->ShadowMapTexture();
    ASSERT_TRUE(shadowMap && shadowMap->IsOnGpu());

    PuzzleDriver puzzle(driver);
    puzzle.EnterLevel(kLevel);
    Graphics::CaptureScreen();
    const std::vector<Ptr<Texture>> level = DrawnPictures();
    const Ptr<Texture> boardBackground = Backdrop();
    ASSERT_TRUE(boardBackground && boardBackground->IsOnGpu());
    driver.Advance(0.5);
    const auto away = [](const Ptr<Texture>& picture) { return !picture->IsOnGpu(); };
    for (const Ptr<Texture>& picture : room) {
        // A picture of the room may stay only if the level draws it too. The list keeps the
        // texture objects themselves alive, so they can still be asked once their GPU copies are
        // gone.
        EXPECT_TRUE(away(picture) || std::ranges::find(level, picture) != level.end()) << picture->Name();
    }
    // Were all the room's pictures shared with the level, the loop above would pass without any
    // having been let go.
    EXPECT_GT(std::ranges::count_if(room, away), 0);
    EXPECT_FALSE(roomCamera->PauseTexture()) << "the picture that stood in for the room while the level came in";
    EXPECT_FALSE(shadowMap->IsOnGpu()) << "the room's shadow map, drawn into but never drawn with in a level";

    puzzle.WinWithBot();
    driver.Tap("LevelWinDialogLandscape/Next");
    driver.WaitFor("PlayLevel");
    driver.Advance(0.5);
    Graphics::CaptureScreen();
    // The number of the frame just captured, by which the pictures drawn in it are recognised
    // below.
    const int home = Time::FrameCount();
    // The home's first picture since it came lets go of what it did not draw, whatever frames went undrawn before it.
    driver.Step();
    for (const Ptr<Texture>& picture : room) {
        // A single owner means that only this test's list still holds the picture: the home has
        // dropped it and has no need to draw it again.
        EXPECT_TRUE(picture->IsOnGpu() || picture->Owners() == 1) << picture->Name();
    }
    for (const Ptr<Texture>& picture : level) {
        EXPECT_TRUE(away(picture) || picture->LastDrawnFrame() == home) << picture->Name();
    }
    EXPECT_TRUE(away(boardBackground));
    EXPECT_TRUE(shadowMap->IsOnGpu()) << "drawn again with the room";
}

TEST_F(LevelPictures, TheBoardStandsOverTheRoomThatThePlayerLeftOutOfFocusOnEitherShape) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    OnEachShape([this](DeviceShape) {
        const Ref<Camera> camera = HomeRoomCamera();
        ASSERT_TRUE(camera);
        const Rect pixels = camera->PixelRect();
        const auto room = New<RenderTexture>(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        // The reference is drawn before the level is entered, while the room is still as the
        // player leaves it.
        RoomSnapshotter::RenderToTexture(camera, room);
        const Look left = LookOf(room->Pixels(), 4);

        // As a window does, every frame is drawn: the paused room holds its last picture while the level comes in.
        PressPlay(driver);
        PressStartDialogPlay(driver);
        driver.WaitUntil(
            [] {
                Graphics::CaptureScreen();
                return ApplicationController::Instance().IsGameActive() && Backdrop();
            },
            "the board over its backdrop");
        const Ptr<Texture> backdrop = Backdrop();
        EXPECT_NE(backdrop, Assets::Load<Sprite>(kBoardBackground)->GetTexture()) << "the painted room stands in";
        EXPECT_EQ(backdrop->Width(), room->Width() / 4) << "drawn small, which blurs it cheaply";
        EXPECT_EQ(backdrop->Height(), room->Height() / 4) << "in the screen's shape, so that it fills it uncut";
        // The backdrop is a quarter of the room's size, so a step of 1 here spans the same
        // distance as the step of 4 above: at 1280 pixels across, 4 of them are 1 of the
        // backdrop's 320. The two sharpness values can therefore be compared.
        const Look behind = LookOf(backdrop->Pixels(), 1);
        for (int channel = 0; channel < 3; ++channel) {
            // The tolerance of 0.12 is about 31 of a byte's 255 steps, room enough for the blur
            // and the coarser sampling but not for another picture.
            EXPECT_NEAR(behind.mean[channel], left.mean[channel], 0.12f) << "the room's own colours, " << channel;
        }
        EXPECT_LT(behind.sharpness, left.sharpness / 2)
            << "out of focus, so that nothing in it competes with the board";

        // Straight on to the next level, as from the win dialog, the home stays hidden: the room left is the same.
        GameController::Instance().SetupBackgroundForPuzzle(GameController::Instance().Puzzle());
        // The very same texture is expected, not one that merely looks alike, so the room has not
        // been drawn a second time.
        EXPECT_EQ(Backdrop(), backdrop);
    });
}

} // namespace
} // namespace velmora::test
