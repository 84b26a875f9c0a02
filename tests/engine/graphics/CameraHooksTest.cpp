#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// Counts its camera's hooks and, before its camera culls, may draw or turn off another camera.
class Hooks : public Component, public CameraCallbacks {
public:
    void OnCameraPreCull(Camera&) override {
        calls.push_back("cull");
        if (other) {
            other->Render();
            // Were it drawn again, its picture would turn blue.
            other->backgroundColor = Color::FromBytes(0, 0, 255);
            other->SetEnabled(!turnOtherOff);
        }
    }
    void OnCameraPreRender(Camera&) override { calls.push_back("render"); }
    void OnCameraPostRender(Camera&) override { calls.push_back("rendered"); }
    bool TakesImage(const Camera&) const override { return takesImage; }
    void OnRenderImage(Camera&, RenderTexture& source, RenderTexture* destination) override {
        calls.push_back("image");
        Graphics::Blit(source, destination);
    }

    std::vector<std::string> calls;
    Ref<Camera> other;
    bool turnOtherOff = false;
    bool takesImage = false;
};

TEST(CameraHooks, RunInOrderAndMayDrawAnotherCameraOrTurnItOff) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    const Ref<GameObject> main = GameObject::Create("Main");
    main->GetTransform()->SetPosition({0, 0, -10});
    main->AddComponent<Camera>()->backgroundColor = Color::FromBytes(0, 255, 0);
    const Ref<Hooks> hooks = main->AddComponent<Hooks>();

    const Ref<GameObject> mapObject = GameObject::Create("Map");
    mapObject->GetTransform()->SetPosition({0, 0, -10});
    const Ref<Camera> map = mapObject->AddComponent<Camera>();
    map->targetTexture = New<RenderTexture>(8, 8);
    map->backgroundColor = Color::FromBytes(255, 0, 0);
    map->depth = 1;
    hooks->other = map;
    hooks->turnOtherOff = true;
    hooks->takesImage = true;

    const Bitmap picture = Graphics::CaptureScreen(0.1f);
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"cull", "render", "rendered", "image"}));
    // The image step drew the camera's picture onto the screen.
    EXPECT_GT(picture.At(picture.Width() / 2, picture.Height() / 2)[1], 200);
    // Drawn once by the hook; turned off before its own turn, it is not drawn again.
    EXPECT_FALSE(map->IsActiveAndEnabled());
    EXPECT_EQ(map->targetTexture->GetPixel(4, 4), Color::FromBytes(255, 0, 0));
}

} // namespace
} // namespace velmora
