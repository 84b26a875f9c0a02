/*
 * Checks a camera pan that keeps a fixed distance from a pivot in front of the camera.
 * GetInitialVariables derives the pivot from the clip planes and the camera's place, and the
 * enabled component then pans until it switches itself off.
 */
#include "home/techart/BlueprintMode.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(BlueprintPan, WithNoBalanceThePanStartsWhereTheCameraStandsAndALongFrameEndsIt) {
    const Ref<GameObject> object = GameObject::Create("iPhoneCamera");
    const Ref<Camera> camera = object->AddComponent<Camera>();
    camera->nearClipPlane = 1;
    camera->farClipPlane = 21;
    object->GetTransform()->SetLocalPosition({0, 2, -5});
    const Ref<GameObject> panner = GameObject::Create("Pan");
    const Ref<BlueprintModeController> pan = panner->AddComponent<BlueprintModeController>();
    EXPECT_FALSE(pan->Enabled()) << "it waits to be switched on";
    pan->_panBalance = 0;
    pan->_homeCamera = camera;
    pan->GetInitialVariables(camera);
    // The clip planes at 1 and 21 have their middle at 11, and 11 ahead of z = -5 is z = 6.
    EXPECT_EQ(pan->_pivotPosition, Vec3(0, 2, 6)) << "half-way between the clip planes";
    EXPECT_EQ(pan->_startingVector, pan->_cameraToPivotVector);
    EXPECT_EQ(pan->_startingCameraPosition, Vec3(0, 2, -5));

    pan->SetEnabled(true);
    pan->GetInitialVariables(camera);
    // Five seconds overshoot the pan's four, so the end must not carry the camera off its circle
    // of radius 11.
    test::Advance(5);
    EXPECT_FALSE(pan->Enabled()) << "the pan ends after its four seconds";
    EXPECT_NEAR(glm::distance(object->GetTransform()->LocalPosition(), pan->_pivotPosition), 11, 1e-3)
        << "always at the same distance from the point it looks at";
}

} // namespace
} // namespace velmora
