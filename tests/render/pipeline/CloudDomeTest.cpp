/*
 * Builds a sky dome on a game object, has it draw for a camera, and reads the queued mesh draws
 * back to check their heights, order and meshes. Dome() sets the global key light vector and fills
 * in the dome while its object is inactive; the tests then call DrawCloudDome directly instead of
 * waiting for a rendered frame. The remaining tests check the ray that places the sun disk, the
 * light values and ramps that the adapter publishes as global shader properties, and the filter
 * that cuts triangles below the horizon.
 */
#include "render/pipeline/CloudDome.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shader.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "home/lighting/ShadowCameraController.h"
#include "render/pipeline/CloudDomeAdapter.h"
#include "render/pipeline/RenderSystem.h"
#include "render/techart/LightVectors.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class CloudDomeTest : public testing::Test {
protected:
    /// A dome at height 10 with the key light shining straight down.
    Ref<CloudDome> Dome(int stackSize, bool sunDisk = true) {
        // Shader globals outlive a single dome, so the light is set again here for each dome made.
        // The vector points the way the light shines, so the sun disk is looked for in the
        // opposite direction, straight up.
        Shader::Globals().SetVector("_KeyVector", Vec4(0, -1, 0, 0));
        const Ref<GameObject> object = GameObject::Create("Sky");
        // The object stays inactive until the fields are filled in, so the component is enabled
        // with its mesh and stack size already in place.
        object->SetActive(false);
        object->GetTransform()->SetPosition({0, 10, 0});
        object->GetTransform()->SetLocalScale(Vec3(60));
        const Ref<CloudDome> dome = object->AddComponent<CloudDome>();
        dome->domeMesh = Mesh::Sphere();
        dome->stackSize = stackSize;
        dome->stackSpace = 3;
        dome->drawSunDisk = sunDisk;
        object->SetActive(true);
        return dome;
    }

    /// The heights of the shells drawn for the camera, in drawing order.
    static std::vector<float> DrawnHeights(CloudDome& dome) {
        // A new camera for each call starts with no draws pending, so the list holds what this one
        // call queued.
        const Ref<Camera> camera = GameObject::Create("Looking")->AddComponent<Camera>();
        dome.DrawCloudDome(camera.Get());
        std::vector<float> heights;
        for (const Mat4& matrix : Graphics::PendingMeshDraws(*camera)) {
            // Column 3 of a glm matrix is the translation, so its y is the height at which the
            // mesh is drawn.
            heights.push_back(matrix[3].y);
        }
        return heights;
    }

    // The dome without a mesh draws for this camera; the other tests make cameras of their own.
    Ref<Camera> _camera = GameObject::Create("Main")->AddComponent<Camera>();
};

TEST_F(CloudDomeTest, TheStackSpacesItsShellsFromTheTopDown) {
    struct Case {
        int stackSize;
        bool sunDisk;
        std::vector<float> layerHeights;
        /// Sky, sun disk when drawn (under the top of the dome, 30 above it), each cloud shell and the haze.
        std::vector<float> drawn;
    };
    // The spacing is stackSpace over stackSize. With 3 shells it is 3 / 3 = 1, which gives shells
    // at 10, 9 and 8 and the haze one spacing lower at 7; with 1 shell it is 3, which gives 10 and
    // 7. The sky lies four spacings above the centre when the sun disk is drawn (14 or 22) and one
    // spacing without it (11), and the disk lies two spacings under the top. A stack of 0 still
    // has one layer, so three draws fall together at 10.
    const Case cases[] = {
        {3, true, {1, 0.5f, 0}, {10 + 4, 10 + 30 - 2, 10, 9, 8, 7}},
        {1, true, {1}, {10 + 12, 10 + 30 - 6, 10, 7}},
        {3, false, {1, 0.5f, 0}, {10 + 1, 10, 9, 8, 7}},
        // No shells to space: the spacing is nothing instead of a division by zero.
        {0, false, {1}, {10, 10, 10}},
    };
    for (const Case& c : cases) {
        const Ref<CloudDome> dome = Dome(c.stackSize, c.sunDisk);
        // The sizes are asserted before the loops, which index both lists by the expected or the
        // drawn count.
        ASSERT_EQ(dome->Layers().size(), c.layerHeights.size()) << c.stackSize;
        for (size_t i = 0; i < c.layerHeights.size(); ++i) {
            EXPECT_FLOAT_EQ(dome->Layers()[i].normalizedHeight, c.layerHeights[i]);
        }
        const std::vector<float> drawn = DrawnHeights(*dome);
        ASSERT_EQ(drawn.size(), c.drawn.size()) << c.stackSize;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i], c.drawn[i], 0.05f) << c.stackSize << " draw " << i;
        }
        // Destroyed at once, so no dome of an earlier case is left when the next one is built.
        DestroyImmediate(Ref<GameObject>(dome->GetGameObject()));
    }
}

TEST_F(CloudDomeTest, TheShadowCameraSeesNoSkyAndADomeWithoutAMeshDrawsNothing) {
    const Ref<CloudDome> dome = Dome(3);
    const Ref<GameObject> shadows = GameObject::Create("ShadowCamera");
    const Ref<Camera> shadowCamera = shadows->AddComponent<Camera>();
    shadows->AddComponent<ShadowCameraController>();
    // Proves that the render system took this camera for the shadow map. Without that, the empty
    // list below would say nothing about shadow cameras.
    ASSERT_EQ(RenderSystem::Instance().GetShadowMapCamera()->ShadowCamera(), shadowCamera);
    dome->DrawCloudDome(shadowCamera.Get());
    EXPECT_TRUE(Graphics::PendingMeshDraws(*shadowCamera).empty());

    // No domeMesh is set here. The second call shows that a dome that has already failed once
    // still draws nothing.
    const Ref<CloudDome> bare = GameObject::Create("Bare")->AddComponent<CloudDome>();
    bare->DrawCloudDome(_camera.Get());
    bare->DrawCloudDome(_camera.Get());
    EXPECT_TRUE(Graphics::PendingMeshDraws(*_camera).empty());
    EXPECT_TRUE(test::Logged("Cloud Dome is not initialized correctly and cannot draw!"));
}

TEST_F(CloudDomeTest, TheSunDiskSitsWhereTheRayToTheLightLeavesTheDome) {
    const Ref<CloudDome> dome = Dome(3);
    // The sphere's radius is half its scale, 60 / 2 = 30, so a ray going up from the centre at 10
    // leaves it at 40.
    EXPECT_NEAR(glm::distance(dome->SunDiskPosition(), Vec3(0, 40, 0)), 0, 0.05f);
    // The ray's collider is gone again.
    EXPECT_FALSE(dome->GetComponent<Collider>());
    EXPECT_EQ(CloudDome::CurveToLevels(Curve::Linear(0, 0, 1, 2)), Vec4(0, 1, 2, 1));
}

TEST_F(CloudDomeTest, TheAdapterPublishesTheLightAndItsRamps) {
    const Ref<GameObject> light = GameObject::Create("KeyLight");
    // A pitch of 90 degrees turns the light straight down, which is the vector expected below.
    light->GetTransform()->SetRotation(EulerRotation({90, 0, 0}));
    light->AddComponent<RotationVector>();
    const Ref<GameObject> object = GameObject::Create("Adapter");
    object->SetActive(false);
    const Ref<CloudDomeAdapter> adapter = object->AddComponent<CloudDomeAdapter>();
    adapter->skyColorRamp = Gradient({{0, Color(0, 0, 1, 1)}, {1, Color(1, 0, 0, 1)}});
    // The green stop in the middle is the expected secondary colour. The ends are black and white,
    // so taking either of them would fail.
    adapter->keyLightColorRamp = Gradient({{0, Color::Black()}, {0.5f, Color(0, 1, 0, 1)}, {1, Color::White()}});
    object->SetActive(true);
    EXPECT_NEAR(glm::distance(Vec3(Shader::Globals().GetVector("_KeyVector")), Vec3(0, -1, 0)), 0, 1e-5f);
    EXPECT_EQ(Shader::Globals().GetColor("_KeyLightSecondaryColor"), Color(0, 1, 0, 1));
    const Ptr<Texture> sky = Shader::Globals().GetTexture("_SkyRampTex");
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->Width(), 256);
    // The ramp runs from left to right: pixel 0 holds its blue start and pixel 255 its red end.
    EXPECT_NEAR(sky->GetPixel(255, 0).r, 1, 0.01f);
    EXPECT_NEAR(sky->GetPixel(0, 0).b, 1, 0.01f);

    adapter->keyLightColorRamp = CloudDomeAdapter::DefaultGradient();
    // The object is already active, so the changed ramp is published by calling Refresh.
    adapter->Refresh();
    EXPECT_EQ(Shader::Globals().GetColor("_KeyLightSecondaryColor"), Color::White());
}

TEST_F(CloudDomeTest, ACloudShellKeepsOnlyTheTrianglesThatReachAboveItsCentresHorizon) {
    const Ptr<Mesh> sphere = Mesh::Sphere();
    // One corner above the centre is enough for a triangle to count. Corners are scaled and
    // rotated but not moved, so the horizon is the plane y = 0.
    const auto reachesAbove = [](const Mesh& mesh, std::span<const uint32_t> triangle, Quat rotation) {
        return std::ranges::any_of(
            triangle, [&](uint32_t index) { return (rotation * (Vec3(60) * mesh.Vertices()[index])).y > 0; });
    };
    // Upright, upside down and tilted: a cut that took the mesh's own upper half would pass the
    // first case and fail the second.
    for (const Quat& rotation : {Quat(), glm::angleAxis(glm::radians(180.f), Vec3(1, 0, 0)),
                                 glm::angleAxis(glm::radians(30.f), Vec3(0, 0, 1))}) {
        const Ptr<Mesh> part = CloudDome::PartAboveHorizon(sphere, rotation, Vec3(60));
        const std::span<const uint32_t> all = sphere->Indices(0);
        const std::span<const uint32_t> kept = part->Indices(0);
        size_t expected = 0;
        for (size_t first = 0; first < all.size(); first += 3) {
            // Adds indices, three for a triangle, to compare with the size of the index list.
            expected += reachesAbove(*sphere, all.subspan(first, 3), rotation) ? 3 : 0;
        }
        EXPECT_EQ(kept.size(), expected) << "no triangle that shows anything is lost";
        // The bound is above one half because triangles that cross the horizon are kept whole.
        EXPECT_LT(kept.size(), all.size() * 2 / 3) << "about half of the ball goes";
        for (size_t first = 0; first < kept.size(); first += 3) {
            // The kept indices are looked up in the part's own vertices, so a part with renumbered
            // vertices must still be consistent in itself.
            EXPECT_TRUE(reachesAbove(*part, kept.subspan(first, 3), rotation));
        }
    }
}

TEST_F(CloudDomeTest, TheCloudShellsDrawTheUpperPartOfTheDomeAndTheSkyAndTheHazeTheWhole) {
    // Without the sun disk the draws are the sky at 0, the shells at 1 and 2, and the haze at 3.
    const Ref<CloudDome> dome = Dome(2, false);
    const Ref<Camera> camera = GameObject::Create("Looking")->AddComponent<Camera>();
    dome->DrawCloudDome(camera.Get());
    const std::vector<Ptr<Mesh>> meshes = Graphics::PendingMeshes(*camera);
    ASSERT_EQ(meshes.size(), 4u) << "the sky, two cloud shells and the haze";
    EXPECT_EQ(meshes[0], dome->domeMesh);
    EXPECT_NE(meshes[1], dome->domeMesh);
    EXPECT_EQ(meshes[1], meshes[2]) << "made once for every shell";
    EXPECT_EQ(meshes[3], dome->domeMesh) << "the haze lies along the horizon";
}

} // namespace
} // namespace velmora
