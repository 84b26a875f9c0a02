/*
 * Turns the touches of one frame into gesture flags, positions, distances and angles, and leaves
 * them in public fields. CalculateInput gathers the frame and hands it to Classify, which clears
 * the last results and passes the touches on by their number. The flags hold for one frame, while
 * the timers, the tracked finger and the previous points carry over, because double taps, holds
 * and two-finger changes are measured across frames. A skipped or repeated call in a frame
 * therefore distorts those measurements.
 */
#include "render/techart/DetectInput.h"

#include "engine/app/Screen.h"
#include "engine/core/Time.h"

namespace velmora {
namespace {

constexpr float kShortestDirection = 1e-15f;

Global<DetectInput> instance;

/// The signed difference from one angle to another, within -180..180.
float Turn(float from, float to) {
    // fmod keeps the sign of its first argument, so a negative remainder is lifted into 0..360
    // before the shorter way round is chosen. From 350 to 10 gives -340, then 20; from 10 to 350
    // gives 340, then -20. A half turn comes out as +180, never -180.
    float difference = std::fmod(to - from, 360.f);
    if (difference < 0) {
        difference += 360;
    }
    return difference > 180 ? difference - 360 : difference;
}

Vec3 At(Vec2 point) {
    return Vec3(point, 0);
}

} // namespace

DetectInput& DetectInput::Instance() {
    return *instance;
}

void DetectInput::CalculateInput() {
    // Real and unscaled time keep the tap and hold tolerances in real seconds, whatever the game's
    // time scale is.
    Classify({Input::Touches(), Time::RealTime(), Time::UnscaledDeltaTime(), Screen::Size()});
}

// Clears only what belongs to a single frame. The timers, oneFingerId and the previous points must
// survive, or no gesture could span two frames.
void DetectInput::SetInitialVariables(Vec2 screenSize) {
    inputDouble = inputDown = inputHold = inputSwipe = inputDoubleTwo = inputDownTwo = false;
    inputHoldTwo = inputHoldThree = inputPinch = inputRelease = inputIdle = inputNull = false;
    onePointPositionDelta = Vec3();
    twoPointDistance = twoPointDistanceDelta = turnAngle = turnAngleDelta = 0;
    screenCenter = Vec3(screenSize / 2.f, 0);
}

void DetectInput::Classify(const Frame& frame) {
    SetInitialVariables(frame.screenSize);
    // The pressed mouse is a touch too, so one classification serves the mouse and the fingers.
    switch (frame.touches.size()) {
    case 1: OneTouch(frame.touches[0], frame); break;
    case 2: TwoTouches(frame.touches[0], frame.touches[1]); break;
    case 3: ThreeTouches(frame); break;
    // No touches and more than three touches both count as idle.
    default: inputIdle = true; break;
    }
}

void DetectInput::OneTouch(const Touch& touch, const Frame& frame) {
    switch (touch.phase) {
    case TouchPhase::Began:
        // A timer of -1 means that no first tap is waiting. With a tolerance of 0.5, taps at 10.0,
        // 10.3 and 10.5 give down, double, down, because the double tap uses up the first one.
        if (inputDoubleTapTimer >= 0 && frame.now - inputDoubleTapTimer <= inputDoubleTapTolerance) {
            inputDouble = true;
            inputDoubleTapTimer = -1;
        } else {
            inputDown = true;
            inputDoubleTapTimer = frame.now;
            oneFingerId = touch.fingerId;
            RecordPositionVariables(At(touch.position), Vec3());
        }
        break;
    case TouchPhase::Stationary:
        if (touch.fingerId == oneFingerId) {
            // The test comes before the time is added, so a hold shows one frame after the
            // tolerance is reached. From 0, with frames of 0.5 s and a tolerance of 1, the third
            // still frame is the first hold.
            if (inputHoldTimer >= inputHoldTolerance) {
                inputHold = true;
                RecordPositionVariables(At(touch.position), At(touch.deltaPosition));
            }
            inputHoldTimer += frame.deltaTime;
        }
        break;
    case TouchPhase::Moved:
        if (touch.fingerId == oneFingerId) {
            inputSwipe = true;
            inputHoldTimer = -1;
            RecordPositionVariables(At(touch.position), At(touch.deltaPosition));
        }
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (touch.fingerId == oneFingerId) {
            inputRelease = true;
            inputHoldTimer = -1;
        }
        break;
    }
}

void DetectInput::TwoTouches(const Touch& first, const Touch& second) {
    averageFingerPosition = At(first.position);
    const auto ended = [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    };
    if (second.phase == TouchPhase::Began) {
        inputDownTwo = true;
        oneFingerId = first.fingerId;
        prevPointOne = At(first.position);
        prevPointTwo = At(second.position);
        RecordPositionVariables(averageFingerPosition, Vec3());
    } else if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) {
        inputHoldTwo = true;
        RecordTwoPointInfo(At(first.position), At(second.position));
        // Previous minus current position, which must be taken before prevPointPosition is
        // overwritten below, or it would be zero.
        onePointPositionDelta = prevPointPosition - averageFingerPosition;
        onePointPosition = averageFingerPosition;
        prevPointPosition = averageFingerPosition;
        // These two lines replace the angles that RecordTwoPointInfo has just stored: the earlier
        // angle is rebuilt here from each touch's own deltaPosition instead of the stored points.
        turnAngle = Angle(first.position, second.position);
        turnAngleDelta =
            Turn(Angle(first.position - first.deltaPosition, second.position - second.deltaPosition), turnAngle);
    } else if (ended(first) || ended(second)) {
        inputRelease = true;
    }
}

void DetectInput::ThreeTouches(const Frame& frame) {
    const std::vector<Touch>& touches = frame.touches;
    const auto ended = [&](size_t i) {
        return touches[i].phase == TouchPhase::Ended || touches[i].phase == TouchPhase::Canceled;
    };
    if (touches[2].phase == TouchPhase::Began) {
        // The frame in which the third finger lands sets no flag at all, not even idle.
        return;
    }
    if (std::ranges::all_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Stationary; })) {
        // The three-finger hold shares its timer with the one-finger hold but has its own
        // tolerance.
        if (inputHoldTimer >= inputHoldThreeTolerance) {
            inputHoldThree = true;
        }
        inputHoldTimer += frame.deltaTime;
    } else if (ended(0) || ended(1) || ended(2)) {
        inputRelease = true;
        inputHoldTimer = -1;
    }
}

void DetectInput::RecordPositionVariables(Vec3 position, Vec3 delta) {
    onePointPosition = position;
    onePointPositionDelta = delta;
    prevPointPosition = position;
}

void DetectInput::RecordTwoPointInfo(Vec3 pointOne, Vec3 pointTwo) {
    twoPointDistance = glm::length(Vec2(pointOne) - Vec2(pointTwo));
    // The previous points are read here and for the angle below, so they may be replaced only at
    // the end. Fingers going from 100 to 120 apart give a change of 20.
    twoPointDistanceDelta = twoPointDistance - glm::length(Vec2(prevPointOne) - Vec2(prevPointTwo));
    turnAngle = Angle(pointOne, pointTwo);
    turnAngleDelta = Turn(Angle(prevPointOne, prevPointTwo), turnAngle);
    prevPointOne = pointOne;
    prevPointTwo = pointTwo;
}

float DetectInput::Angle(Vec2 pos1, Vec2 pos2) {
    const Vec2 direction = pos2 - pos1;
    // Points that coincide have no direction, and dividing by their distance would give NaN.
    if (glm::length(direction) < kShortestDirection) {
        return 0;
    }
    const float degrees =
        std::acos(std::clamp(direction.x / glm::length(direction), -1.f, 1.f)) * 180 / std::numbers::pi_v<float>;
    return direction.y < 0 ? 360 - degrees : degrees;
}

} // namespace velmora
