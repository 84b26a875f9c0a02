/*
 * Tests the functions that place a camera on a rail: how far it may be dragged, where a drag moves
 * and turns it, which drag faces a target, and how far to zoom. All tests but the last start from
 * Track and compare with numbers worked out from its visible width of 20. The slack, track width
 * less visible width, is shared between sliding and turning.
 */
#include "home/rail/UniversalCameraCompute.h"
#include "home/rail/AutoFocusSettings.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace UniversalCameraCompute;

constexpr float kTolerance = 1e-4f;

float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// A camera at the origin looking down +z at a track 10 away, square, 90 degrees high: the visible width is 20.
ComputeParams Track(float trackWidthInViews, float rotateToPan) {
    ComputeParams p;
    p.baseFov = 90;
    p.focusDistance = 10;
    p.aspect = 1;
    p.maxZoom = 0.5f;
    p.cameraTrackOrigin = {0, 0, 10};
    p.cameraTrackWidth = 20 * trackWidthInViews;
    p.cameraTrackHeight = 20;
    p.rotateToPanPercentage = rotateToPan;
    return p;
}

/// The yaw of a pose, in degrees, positive to the right.
float Yaw(const RailCameraTransform& pose) {
    const Vec3 forward = pose.rotation * Vec3(0, 0, 1);
    return Degrees(std::atan2(forward.x, forward.z));
}

TEST(RailCameraGeometry, AtTheFarEndOfATrackTwiceTheViewItSlidesAndTurnsByTheirShares) {
    const ComputeParams p = Track(2, 0.75f);
    // The slack is 40 - 20 = 20. A quarter of it, 5, is left for sliding, so 2.5 on each side.
    const Vec2 range = GetDragBoundsX(p);
    EXPECT_NEAR(range.x, -0.125f * 20, kTolerance);
    EXPECT_NEAR(range.y, 0.125f * 20, kTolerance);

    // The drag of 100 is cut to 2.5. The full turn is asin(10 / 10) = 90 degrees, and its share of
    // 0.75 is 67.5.
    const RailCameraTransform end = GetCameraTransformAtOffset(100, 0, 0, p);
    EXPECT_NEAR(end.constrainedDragOffsetX, 0.125f * 20, kTolerance);
    EXPECT_NEAR(end.position.x, 0.125f * 20, kTolerance);
    EXPECT_NEAR(Yaw(end), 0.75f * Degrees(std::asin(0.5f * 20 / 10)), 1e-3f);

    const RailCameraTransform otherEnd = GetCameraTransformAtOffset(-100, 0, 0, p);
    EXPECT_NEAR(otherEnd.constrainedDragOffsetX, -0.125f * 20, kTolerance);
    EXPECT_NEAR(Yaw(otherEnd), -Yaw(end), 1e-3f);
}

TEST(RailCameraGeometry, AViewAsWideAsTheTrackStaysCentred) {
    // The track is 10 by 10 and the view 20 wide, so the range must come out as zero, not
    // negative.
    ComputeParams p = Track(0.5f, 0.5f);
    p.cameraTrackHeight = 10;
    const RailCameraTransform pose = GetCameraTransformAtOffset(7, -7, 0, p);
    EXPECT_EQ(pose.constrainedDragOffsetX, 0);
    EXPECT_EQ(pose.constrainedDragOffsetY, 0);
    EXPECT_NEAR(Yaw(pose), 0, kTolerance);
    EXPECT_NEAR((pose.rotation * Vec3(0, 0, 1)).y, 0, kTolerance);
}

TEST(RailCameraGeometry, TheAdjustsCutTheHorizontalRangeAndActAsZeroOrOneOutsideIt) {
    struct Case {
        float left;
        float right;
        Vec2 expected;
    };
    // A track three views wide with no turning leaves a slack of 40, half of it on each side.
    const Case cases[] = {{0, 1, {-20, 20}}, {0.25f, 0.75f, {-10, 10}}, {-3, 4, {-20, 20}}, {0.5f, 0.5f, {0, 0}}};
    // An adjust is a place within the range, 0 at its left end and 1 at its right: 0.25 gives -20
    // + 0.25 * 40 = -10.
    for (const Case& test : cases) {
        ComputeParams p = Track(3, 0);
        p.leftAdjust = test.left;
        p.rightAdjust = test.right;
        const Vec2 range = GetDragBoundsX(p);
        EXPECT_NEAR(range.x, test.expected.x, kTolerance) << test.left << " " << test.right;
        EXPECT_NEAR(range.y, test.expected.y, kTolerance) << test.left << " " << test.right;
    }
}

TEST(RailCameraGeometry, AllTurningLeavesNoSlideAndNoTurnAndNoTurningIsAPureSlide) {
    // With the whole slack given to turning the slide range is empty, so the drag of 5 is cut to 0
    // and no turn follows from it.
    const ComputeParams turnOnly = Track(2, 1);
    const RailCameraTransform turned = GetCameraTransformAtOffset(5, 0, 0, turnOnly);
    EXPECT_EQ(GetDragBoundsX(turnOnly), Vec2(0, 0));
    EXPECT_NEAR(turned.position.x, 0, kTolerance);
    EXPECT_NEAR(Yaw(turned), 0, kTolerance);

    const ComputeParams slideOnly = Track(2, 0);
    const RailCameraTransform slid = GetCameraTransformAtOffset(100, 0, 0, slideOnly);
    EXPECT_NEAR(slid.position.x, 10, kTolerance);
    EXPECT_NEAR(Yaw(slid), 0, kTolerance);
}

TEST(RailCameraGeometry, TurningTheTrackAboutUpTurnsTheViewButNotTheSlide) {
    ComputeParams p = Track(2, 0);
    // Forward swings from +z to +x, while the drag of 4 still moves the camera along x.
    p.cameraRotateY = 90;
    const RailCameraTransform pose = GetCameraTransformAtOffset(4, 0, 0, p);
    const Vec3 forward = pose.rotation * Vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1, kTolerance);
    EXPECT_NEAR(forward.z, 0, kTolerance);
    EXPECT_NEAR(pose.position.x, 4, kTolerance);
    EXPECT_NEAR(pose.position.z, 0, kTolerance);
}

TEST(RailCameraGeometry, ZoomNarrowsTheFieldOfViewAndSlidingUpTiltsUp) {
    ComputeParams p = Track(1, 0.5f);
    p.cameraTrackHeight = 40;
    p.zoomLevel = 1;
    // The angle itself is halved; halving the visible width would give about 53 degrees.
    EXPECT_NEAR(ComputeCurrentFov(p), 45, kTolerance);
    const RailCameraTransform up = GetCameraTransformAtOffset(0, 100, 0, p);
    EXPECT_GT(up.position.y, 0);
    EXPECT_GT((up.rotation * Vec3(0, 0, 1)).y, 0);
}

TEST(RailCameraFraming, WithoutPassesAnswersTheCentreAndOtherwiseFindsTheTarget) {
    const ComputeParams p = Track(3, 0);
    EXPECT_EQ(FindDragOffsetsToLookAt(p, {15, 0, 10}, 0, 0), Vec2(0, 0));
    // The first pass samples only -h, -h/3 and h/3, so the target ahead is approached over the later passes.
    const Vec2 ahead = FindDragOffsetsToLookAt(p, {0, 0, 10}, 0, 1);
    // With h at 20, the samples at -20/3 and 20/3 are equally near the target, so either sign may
    // win.
    EXPECT_NEAR(std::abs(ahead.x), 20.f / 3, kTolerance);
    const Vec2 found = FindDragOffsetsToLookAt(p, {12, 0, 10}, 0, 10);
    EXPECT_NEAR(found.x, 12, 0.2f);
}

TEST(RailCameraFraming, ATargetOnTheCameraScoresNothing) {
    const ComputeParams p = Track(2, 0);
    // A target at the camera's own place lies in no direction, so it scores 0, while one straight
    // ahead scores 1.
    EXPECT_EQ(EvaluateAlignment(0, 0, {0, 0, 0}, 0, p), 0);
    EXPECT_NEAR(EvaluateAlignment(0, 0, {0, 0, 5}, 0, p), 1, kTolerance);
}

TEST(RailCameraZoom, TakesTheFirstEntryAboveTheShare) {
    AutoFocusSettings settings;
    // Each entry is a share and its zoom, in ascending order because the first match wins. A share
    // of 0.3 is not below the last entry's 0.3, so it finds none and gives 0, as do the other
    // orientation and null settings.
    settings.portraitScreenAreaZooms = {{0.1f, 0.5f}, {0.3f, 0.2f}};
    EXPECT_EQ(GetZoomLevel(0.05f, &settings, true), 0.5f);
    EXPECT_EQ(GetZoomLevel(0.2f, &settings, true), 0.2f);
    EXPECT_EQ(GetZoomLevel(0.3f, &settings, true), 0);
    EXPECT_EQ(GetZoomLevel(0.05f, &settings, false), 0);
    EXPECT_EQ(GetZoomLevel(0.05f, nullptr, true), 0);
}

} // namespace
} // namespace velmora
