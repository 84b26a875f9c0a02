#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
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
        Graphics::Blit(shows ? *shows : source, destination);
    }

    std::vector<std::string> calls;
    Ref<Camera> other;
    bool turnOtherOff = false;
    bool takesImage = false;
    /// Shown by the image step in place of what the camera sees, as a paused room shows its picture.
    Ptr<Texture> shows;
};

/// A camera looking at a wall painted with a picture of its own.
struct CameraOnAWall {
    CameraOnAWall() {
        paint->Fill(Color::FromBytes(255, 0, 0));
        const Ref<GameObject> wall = GameObject::Create("Wall");
        wall->GetTransform()->SetLocalScale({100, 100, 1});
        Ptr<Material> material = New<Material>();
        material->SetMainTexture(paint);
        material->blend = BlendMode::Opaque;
        wall->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        const Ref<GameObject> main = GameObject::Create("Main");
        main->GetTransform()->SetPosition({0, 0, -10});
        camera = main->AddComponent<Camera>();
        hooks = main->AddComponent<Hooks>();
        hooks->takesImage = true;
    }

    Ptr<Texture> paint = New<Texture>(4, 4);
    Ref<Camera> camera;
    Ref<Hooks> hooks;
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

TEST(CameraHooks, AnImageStepsPictureCoversWhatAnEarlierCameraDrewNearer) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    // An earlier camera that sees a white wall close in front of it, as a camera left behind by another scene may.
    const Ref<GameObject> wall = GameObject::Create("Wall");
    wall->GetTransform()->SetLocalScale({100, 100, 1});
    const Ref<MeshRenderer> renderer = wall->AddComponent<MeshRenderer>();
    Ptr<Material> white = New<Material>();
    white->SetMainTexture(Texture::White());
    white->blend = BlendMode::Opaque;
    renderer->SetSharedMaterial(white);
    const Ref<GameObject> behind = GameObject::Create("Behind");
    behind->GetTransform()->SetPosition({0, 0, -1});
    const Ref<Camera> earlier = behind->AddComponent<Camera>();
    earlier->depth = -1;

    const Ref<GameObject> main = GameObject::Create("Main");
    main->GetTransform()->SetPosition({0, 0, 10});
    const Ref<Camera> camera = main->AddComponent<Camera>();
    camera->backgroundColor = Color::FromBytes(0, 255, 0);
    camera->cullingMask = 0;
    main->AddComponent<Hooks>()->takesImage = true;

    const Bitmap picture = Graphics::CaptureScreen(0.1f);
    const uint8_t* middle = picture.At(picture.Width() / 2, picture.Height() / 2);
    EXPECT_GT(static_cast<int>(middle[1]), 200) << "the picture shows";
    EXPECT_LT(static_cast<int>(middle[0]), 50) << "not the earlier camera's wall";
}

TEST(CameraHooks, ACameraThatHoldsAPictureOfItsSizeShowsItWithoutDrawingWhatItSees) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    CameraOnAWall scene;
    const Bitmap seen = Graphics::CaptureScreen(0.1f);
    ASSERT_EQ(seen.At(seen.Width() / 2, seen.Height() / 2)[0], 255) << "the wall shows while nothing is held";
    const int wallDrawn = scene.paint->LastDrawnPicture();

    struct Case {
        const char* name;
        glm::ivec2 size;
        bool drawsTheWall;
    };
    for (const Case& held : {Case{"of the camera's size", {seen.Width(), seen.Height()}, false},
                             Case{"of another size", {seen.Width() / 2, seen.Height() / 2}, true}}) {
        SCOPED_TRACE(held.name);
        Ptr<Texture> picture = New<Texture>(held.size.x, held.size.y);
        picture->Fill(Color::FromBytes(0, 0, 255));
        scene.camera->heldPicture = picture;
        scene.hooks->shows = picture;
        scene.hooks->calls.clear();

        const Bitmap shown = Graphics::CaptureScreen(0.1f);
        const uint8_t* middle = shown.At(shown.Width() / 2, shown.Height() / 2);
        EXPECT_EQ(middle[2], 255) << "the held picture shows";
        EXPECT_EQ(middle[0], 0);
        // Of its size, the picture goes straight onto the screen and the wall's picture stays as it was, free to be let
        // go; of another, the image step fits it to the screen from what the camera drew.
        EXPECT_EQ(scene.paint->LastDrawnPicture() > wallDrawn, held.drawsTheWall);
        EXPECT_EQ(scene.hooks->calls, held.drawsTheWall
                                          ? (std::vector<std::string>{"cull", "render", "rendered", "image"})
                                          : (std::vector<std::string>{"cull", "render", "rendered"}));
    }
}

} // namespace
} // namespace velmora
