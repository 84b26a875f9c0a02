/*
 * Renders a camera into an 8 by 8 target and compares sampled pixels with the clear colour and
 * with white, changing one sky setting between renders.
 */
#include "engine/graphics/Skybox.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Skybox, FillsTheWholeViewOnlyWhileItHasAMaterialAndIsOn) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    const Ref<GameObject> object = GameObject::Create("Camera");
    const Ref<Camera> camera = object->AddComponent<Camera>();
    camera->orthographic = false;
    camera->targetTexture = New<RenderTexture>(8, 8);
    const Color background = Color::FromBytes(255, 0, 0);
    camera->backgroundColor = background;
    const Ref<Skybox> sky = object->AddComponent<Skybox>();
    // Two opposite corners and a middle pixel stand for the whole view; a sky cut off at an edge
    // would leave the red clear in one of them.
    const auto drawn = [&] {
        camera->Render();
        return std::vector{camera->targetTexture->GetPixel(0, 0), camera->targetTexture->GetPixel(4, 4),
                           camera->targetTexture->GetPixel(7, 7)};
    };
    const std::vector clear(3, background);
    EXPECT_EQ(drawn(), clear) << "without a material the clear shows";

    // The plain material draws white.
    sky->material = New<Material>();
    const std::vector white(3, Color::White());
    EXPECT_EQ(drawn(), white) << "corner to corner";

    // The material stays set, so only the switch can bring the clear back.
    sky->SetEnabled(false);
    EXPECT_EQ(drawn(), clear);
}

} // namespace
} // namespace velmora
