#include "driver/HomeDriver.h"
#include "driver/PuzzleDriver.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"
#include "home/HomeController.h"
#include "home/lighting/ShadowCameraController.h"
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

Ref<RenderCamera> RoomCamera() {
    const Ref<Camera> camera = HomeController::Instance()->GetHomeCamera();
    return camera ? camera->GetGameObject()->GetComponent<RenderCamera>() : nullptr;
}

using LevelPictures = GameFixture;

TEST_F(LevelPictures, EachScreenHoldsOnTheGpuOnlyThePicturesItDrawsAndTheOtherDrawsItsOwnAgainOnItsReturn) {
    Graphics::CaptureScreen();
    const std::vector<Ptr<Texture>> room = DrawnPictures();
    ASSERT_FALSE(room.empty());
    const Ref<RenderCamera> roomCamera = RoomCamera();
    ASSERT_TRUE(roomCamera);
    const ShadowCameraController* shadows = RenderSystem::Instance().GetShadowCameraController();
    ASSERT_TRUE(shadows);
    const Ptr<RenderTexture> shadowMap = shadows->ShadowMapTexture();
    ASSERT_TRUE(shadowMap && shadowMap->IsOnGpu());

    PuzzleDriver puzzle(driver);
    puzzle.EnterLevel(kLevel);
    Graphics::CaptureScreen();
    const std::vector<Ptr<Texture>> level = DrawnPictures();
    const Ptr<Texture> boardBackground = Assets::Load<Sprite>(kBoardBackground)->GetTexture();
    ASSERT_TRUE(boardBackground->IsOnGpu());
    driver.Advance(0.5);
    const auto away = [](const Ptr<Texture>& picture) { return !picture->IsOnGpu(); };
    for (const Ptr<Texture>& picture : room) {
        EXPECT_TRUE(away(picture) || std::ranges::find(level, picture) != level.end()) << picture->Name();
    }
    EXPECT_GT(std::ranges::count_if(room, away), 0);
    EXPECT_FALSE(roomCamera->PauseTexture()) << "the picture that stood in for the room while the level came in";
    EXPECT_FALSE(shadowMap->IsOnGpu()) << "the room's shadow map, drawn into but never drawn with in a level";

    puzzle.WinWithBot();
    driver.Tap("LevelWinDialogLandscape/Next");
    driver.WaitFor("PlayLevel");
    driver.Advance(0.5);
    Graphics::CaptureScreen();
    const int home = Time::FrameCount();
    // The home's first picture since it came lets go of what it did not draw, whatever frames went undrawn before it.
    driver.Step();
    for (const Ptr<Texture>& picture : room) {
        EXPECT_TRUE(picture->IsOnGpu() || picture->Owners() == 1) << picture->Name();
    }
    for (const Ptr<Texture>& picture : level) {
        EXPECT_TRUE(away(picture) || picture->LastDrawnFrame() == home) << picture->Name();
    }
    EXPECT_TRUE(away(boardBackground));
    EXPECT_TRUE(shadowMap->IsOnGpu()) << "drawn again with the room";
}

} // namespace
} // namespace velmora::test
