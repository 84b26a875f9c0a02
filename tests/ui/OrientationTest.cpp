/*
 * Turns the device and counts how often, and how soon, listeners hear of it, then forbids
 * orientations and checks what a request for auto-rotation becomes.
 */
#include "support/TestEngine.h"
#include "ui/orientation/DeviceOrientationEventManager.h"
#include "ui/orientation/DeviceOrientationUtils.h"

namespace velmora::test {

namespace {

using enum ScreenOrientation;

TEST(Orientation, ATurnIsToldOnceAndOneStraightAfterItLater) {
    int changes = 0;
    DeviceOrientationEventManager::Instance().DeviceOrientationChanged += [&changes] { ++changes; };
    DeviceOrientationUtils::RotateDevice(LandscapeLeft);
    Advance(0.2);
    EXPECT_EQ(changes, 1);

    // This turn follows 0.2 s after the first. It is still untold 0.6 s later but told within 3 s
    // more, so it is held back, not dropped.
    DeviceOrientationUtils::RotateDevice(Portrait);
    Advance(0.6);
    EXPECT_EQ(changes, 1);
    Advance(3);
    EXPECT_EQ(changes, 2);
}

TEST(Orientation, AutoRotationGivesWayToAFixedOneWhileTheScreenShowsAForbiddenOne) {
    EXPECT_EQ(DeviceOrientationUtils::SanitizeAutoRotateOrientation(AutoRotation), AutoRotation);
    Screen::SetAutorotateTo(Portrait, false);
    Screen::SetAutorotateTo(LandscapeLeft, false);
    EXPECT_EQ(DeviceOrientationUtils::SanitizeAutoRotateOrientation(AutoRotation), LandscapeRight);
}

} // namespace

} // namespace velmora::test
