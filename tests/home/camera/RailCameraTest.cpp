/*
 * Checks the arithmetic behind the home's rail camera without starting the game. The tests call
 * static functions with plain numbers: the blend between two camera keyframes, the duration of an
 * automatic focus, and the size and origin of the camera's track. Expected values are worked out
 * separately from the geometry of a perspective view.
 */
#include "home/camera/AutoFocusFeature.h"
#include "home/camera/CameraTarget.h"
#include "home/camera/UniversalCameraController.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr float kTablet = UniversalCameraController::LandscapeKeyframeAspect;
constexpr float kWide = UniversalCameraController::WideKeyframeAspect;

// The height seen at a distance is 2 * distance * tan(fov / 2), with the angle vertical and in
// degrees, and the aspect turns it into a width. An angle of 90 at distance 1 and aspect 2 gives
// 4.
float WidthSeen(float fov, float distance, float aspect) {
    return 2 * distance * std::tan(fov * kDegToRad / 2) * aspect;
}

TEST(RailCamera, ALandscapeScreenSeesAWidthBetweenTheTabletsAndTheWidePhones) {
    CameraTarget tablet{.position = {0, 2, -5}, .rotation = {14, 0, 0}, .fov = 50};
    CameraTarget wide{.position = {0, 2, -4}, .rotation = {10, 0, 0}, .fov = 38};
    constexpr float kFocus = 7;
    const struct {
        float aspect;
        float t;
        float width;
    } cases[] = {
        {kTablet, 0, WidthSeen(50, kFocus, kTablet)},
        {kWide, 1, WidthSeen(38, kFocus, kWide)},
        {16.0f / 9, (16.0f / 9 - kTablet) / (kWide - kTablet),
         WidthSeen(50, kFocus, kTablet) + 0.534f * (WidthSeen(38, kFocus, kWide) - WidthSeen(50, kFocus, kTablet))},
        {1.25f, 0, WidthSeen(50, kFocus, kTablet)},
    };
    for (const auto& [aspect, t, width] : cases) {
        const CameraTarget blend = CameraTarget::Lerp(tablet, wide, Clamp01(t), kFocus, kTablet, kWide, aspect);
        EXPECT_NEAR(WidthSeen(blend.fov, kFocus, aspect), width, 0.02f) << aspect;
        // The keyframes lie at z = -5 and z = -4, one unit apart, so the blend adds t directly: t
        // = 0.5 would give -4.5.
        EXPECT_NEAR(blend.position.z, -5 + Clamp01(t), 1e-4f) << aspect;
    }
    EXPECT_GT(CameraTarget::Lerp(tablet, wide, 0, kFocus, kTablet, kWide, 1.25f).fov, tablet.fov)
        << "a 5:4 screen keeps the tablet's width with a wider lens";
}

TEST(RailCamera, AShortFocusTakesLessOfItsTimeButNeverUnderAFifth) {
    // The shares apply to a full duration of 0.5 seconds: no movement takes 0.1 and a drag of 0.2
    // takes 0.15. The last case is large enough to reach the whole duration.
    const struct {
        Vec2 drag;
        float zoom;
        float share;
    } cases[] = {{{0, 0}, 0, 0.2f}, {{0.2f, 0}, 0, 0.3f}, {{0, 0}, 0.1f, 0.5f}, {{3, 0}, 0.5f, 1}};
    for (const auto& [drag, zoom, share] : cases) {
        EXPECT_NEAR(AutoFocusFeature::ScaledDuration(0.5f, drag, zoom), 0.5f * share, 1e-5f) << drag.x << " " << zoom;
    }
}

TEST(RailCamera, TheTracksClosedFormMatchesTheTemplateFrustum) {
    const auto [width, height] =
        UniversalCameraController::ComputeTemplateTrackSizeMatchingFrustum(1334, 1050, 50, 0.1f, 40, 7);
    // Half of the 50 degree angle is 25. The heights are about 0.093 at the near plane and 37.3 at
    // the far one, and 7 / 40 of the way between them gives about 6.605. The width follows from
    // the aspect 1334 / 1050, about 8.39.
    const float nearHeight = 2 * 0.1f * std::tan(25 * kDegToRad);
    const float farHeight = 2 * 40 * std::tan(25 * kDegToRad);
    EXPECT_NEAR(height, nearHeight + 7.0f / 40 * (farHeight - nearHeight), 1e-4f);
    EXPECT_NEAR(width, 1334.0f / 1050 * height, 1e-4f);
    const auto constraints =
        UniversalCameraController::BuildConstraints(1334, 1050, {0, 2, -5}, Quat(), 50, 7, 0.1f, 40, 0, 1);
    // Without rotation the camera looks along +z, so the origin lies 7 in front of it: -5 + 7 = 2.
    EXPECT_EQ(constraints.cameraTrackOrigin, Vec3(0, 2, 2));
}

} // namespace
} // namespace velmora
