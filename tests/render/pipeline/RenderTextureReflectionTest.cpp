/*
 * Checks planar mirrors, and the publishing of an object's facing and position as global shader
 * values. The mirror tests build a pond through the fixture, set its public fields and hand it a
 * camera through OnRenderSystemPreCull, the call on which a mirror makes a reflection camera for
 * that viewer and fills its texture. The outcome is read back from the camera count, the texture
 * and the reflection camera itself. Frames are stepped between calls where the frame number
 * decides whether a mirror draws.
 */
#include "render/pipeline/RenderTextureReflection.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/GameObject.h"
#include "render/pipeline/RenderSystem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class RenderTextureReflectionTest : public testing::Test {
protected:
    /// A pond lying at `height`, its renderer showing a material that reads the reflection.
    static Ref<RenderTextureReflection> Pond(float height = 0) {
        const Ref<GameObject> pond = GameObject::Create("Pond");
        pond->GetTransform()->SetPosition({0, height, 0});
        const Ref<MeshRenderer> renderer = pond->AddComponent<MeshRenderer>();
        renderer->SetSharedMesh(Mesh::Quad());
        Ptr<Material> water = New<Material>();
        // The white texture fills the slot until a mirror puts its own picture there.
        water->SetTexture(RenderTextureReflection::kReflectionTexture, Texture::White());
        renderer->SetSharedMaterial(water);
        // The mirror is added last, when its object already carries the renderer and the material
        // it works with.
        return pond->AddComponent<RenderTextureReflection>();
    }

    // GoogleTest builds a new fixture object for each test, so no test sees a camera moved by
    // another.
    Ref<Camera> _camera = GameObject::Create("Main")->AddComponent<Camera>();
};

TEST_F(RenderTextureReflectionTest, TheMirrorMatrixFlipsPointsAcrossItsPlane) {
    Mat4 matrix;
    // A plane is given as its normal and a distance d, and holds the points where dot(normal, p) +
    // d is 0.
    RenderTextureReflection::CalculateReflectionMatrix(matrix, {0, 1, 0, 0});
    EXPECT_EQ(Vec3(matrix * Vec4(1, 2, 3, 1)), Vec3(1, -2, 3));
    // With d = -1 the plane lies at y = 1, so a point at height 3, two above it, lands two below
    // it at -1.
    RenderTextureReflection::CalculateReflectionMatrix(matrix, {0, 1, 0, -1});
    EXPECT_EQ(Vec3(matrix * Vec4(0, 3, 0, 1)), Vec3(0, -1, 0));
    RenderTextureReflection::CalculateReflectionMatrix(matrix, {1, 0, 0, 0});
    // A w of 0 makes this a direction, which is flipped along the normal but would take no shift
    // from the plane's distance.
    EXPECT_EQ(Vec3(matrix * Vec4(2, 1, 0, 0)), Vec3(-2, 1, 0));

    const Ref<RenderTextureReflection> mirror = Pond();
    // The turned object tells its own left from the world's, so Normal() has to follow the
    // transform.
    mirror->GetTransform()->SetRotation(EulerRotation({0, 90, 0}));
    mirror->reflectionDirection = ModelReflectionDirection::Left;
    EXPECT_NEAR(glm::distance(mirror->Normal(), -mirror->GetTransform()->Right()), 0, 1e-6f);
}

TEST_F(RenderTextureReflectionTest, TheReflectionCameraLooksUpFromBelowThePlaneAndClipsAtIt) {
    const Ref<RenderTextureReflection> pond = Pond(1);
    // With no frames skipped the mirror draws on this call, whatever the frame number is.
    pond->frameSkip = 0;
    _camera->GetTransform()->SetPosition({0, 3, -4});
    _camera->GetTransform()->SetRotation(EulerRotation({30, 0, 0}));
    _camera->fieldOfView = 50;
    pond->OnRenderSystemPreCull(_camera.Get());
    ASSERT_EQ(pond->ReflectionCameraCount(), 1u);
    ASSERT_TRUE(pond->ReflectionTexture());
    EXPECT_EQ(pond->ReflectionTexture()->Width(), 256);
    EXPECT_EQ(pond->GetComponent<MeshRenderer>()->SharedMaterial()->GetTexture("_ReflectionRenderTex"),
              pond->ReflectionTexture());

    const Ref<Camera> reflection = pond->ReflectionCameraFor(*_camera);
    ASSERT_TRUE(reflection);
    EXPECT_FALSE(reflection->Enabled());
    const Mat4 seen = reflection->ProjectionMatrix() * reflection->ViewMatrix();
    // A point above the water is seen where the main camera sees its image in the plane, which the clip offset
    // lifts to 1.07.
    const Vec4 above = seen * Vec4(0.3f, 1.6f, 1, 1);
    // In clip space the near plane is where z = -w; at or beyond it a point is kept.
    EXPECT_GE(above.z, -above.w);
    // The mirror image of height 1.6 in a plane at 1.07 lies at 2 * 1.07 - 1.6 = 0.54. The main
    // camera looks at that point directly, without any reflection, which gives an independent
    // value to compare with.
    const Vec4 below = _camera->ProjectionMatrix() * _camera->ViewMatrix() * Vec4(0.3f, 2.14f - 1.6f, 1, 1);
    EXPECT_NEAR(above.x / above.w, below.x / below.w, 1e-3f);
    EXPECT_NEAR(above.y / above.w, below.y / below.w, 1e-3f);
    // What lies below the water is in front of the near plane, and is clipped.
    const Vec4 under = seen * Vec4(0, 0.5f, 1, 1);
    EXPECT_LT(under.z, -under.w);
    // It draws only round where the main camera sees the pond, which is all that the water reads of its picture.
    const Rect drawn = reflection->drawnArea;
    // The area is in fractions of the viewport, so a full picture would be 1 here.
    EXPECT_LT(drawn.width * drawn.height, 0.5f);
    const Bounds water = pond->GetComponent<MeshRenderer>()->WorldBounds();
    // No two of these four corners share an edge of the box, yet together they reach both ends of
    // every axis.
    for (const Vec3& side : {Vec3(-1, -1, -1), Vec3(1, -1, 1), Vec3(-1, 1, 1), Vec3(1, 1, -1)}) {
        const Vec3 seenAt = _camera->WorldToViewportPoint(water.center + side * water.extents);
        EXPECT_TRUE(drawn.Contains(Vec2(seenAt))) << seenAt.x << " " << seenAt.y;
    }
    // The reflection camera is left where the main camera stands.
    EXPECT_EQ(reflection->GetTransform()->Position(), _camera->GetTransform()->Position());
}

TEST_F(RenderTextureReflectionTest, AMirrorSkipsFramesAndNeverRendersInsideAnotherMirror) {
    const Ref<RenderTextureReflection> pond = Pond();
    pond->frameSkip = 1;
    // The test has to begin on an odd frame, or the wait for an even one could not be told from a
    // draw. Starting at 7, for example, the calls fall on frames 7, 9 and 10.
    if (Time::FrameCount() % 2 == 0) {
        test::StepFrames();
    }
    // The first reflection is drawn whatever the frame; later ones wait for an even frame.
    pond->OnRenderSystemPreCull(_camera.Get());
    EXPECT_EQ(pond->ReflectionCameraCount(), 1u);
    const Ref<Camera> second = GameObject::Create("Second")->AddComponent<Camera>();
    // Two steps keep the frame odd, so the new camera gets no reflection yet.
    test::StepFrames(2);
    pond->OnRenderSystemPreCull(second.Get());
    EXPECT_EQ(pond->ReflectionCameraCount(), 1u);
    test::StepFrames();
    pond->OnRenderSystemPreCull(second.Get());
    EXPECT_EQ(pond->ReflectionCameraCount(), 2u);

    // The second mirror hears the first one's camera raise its pre-cull, and stays out of that render.
    pond->frameSkip = 0;
    const Ref<RenderTextureReflection> puddle = Pond(0.5f);
    puddle->frameSkip = 0;
    // Both mirrors listen to this event. The pond already has cameras for both viewers and stays
    // at 2, and the puddle gains one for the main camera; a mirror that answered to a reflection
    // camera would push the counts higher.
    RenderSystem::Instance().onPreCull.Invoke(_camera.Get());
    EXPECT_EQ(pond->ReflectionCameraCount(), 2u);
    EXPECT_EQ(puddle->ReflectionCameraCount(), 1u);
}

TEST_F(RenderTextureReflectionTest, AMirrorWithoutAShownMaterialRendersNothing) {
    const Ref<RenderTextureReflection> bare = Pond();
    bare->frameSkip = 0;
    bare->GetComponent<MeshRenderer>()->SetSharedMaterial(nullptr);
    bare->OnRenderSystemPreCull(_camera.Get());
    const Ref<RenderTextureReflection> hidden = Pond();
    hidden->frameSkip = 0;
    hidden->GetComponent<MeshRenderer>()->SetEnabled(false);
    hidden->OnRenderSystemPreCull(_camera.Get());
    EXPECT_EQ(bare->ReflectionCameraCount() + hidden->ReflectionCameraCount(), 0u);
    EXPECT_FALSE(bare->ReflectionTexture());

    hidden->SetEnabled(false);
    EXPECT_FALSE(hidden->ReflectionTexture());
}

TEST(GlobalShaderVector, PublishesItsFacingAndPlace) {
    const Ref<GameObject> sun = GameObject::Create("Sun");
    // The object stays inactive until vectorName is set, so that the name is already there when
    // the component wakes and publishes.
    sun->SetActive(false);
    sun->GetTransform()->SetPosition({1, 2, 3});
    sun->AddComponent<GlobalShaderVector>()->vectorName = "Sun";
    sun->SetActive(true);
    // The names are built from vectorName, with an underscore before it and Vector or Position
    // after it. Both values carry a w of 0.
    EXPECT_EQ(Shader::Globals().GetVector("_SunVector"), Vec4(0, 0, -1, 0));
    EXPECT_EQ(Shader::Globals().GetVector("_SunPosition"), Vec4(1, 2, 3, 0));
    sun->GetTransform()->SetPosition({4, 0, 0});
    // A later move reaches the shaders only once a frame has passed.
    test::StepFrames();
    EXPECT_EQ(Shader::Globals().GetVector("_SunPosition"), Vec4(4, 0, 0, 0));
}

} // namespace
} // namespace velmora
