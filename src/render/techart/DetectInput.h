#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace velmora {

/// Sorts the touches of a frame into gestures: taps, double taps, holds, swipes, and with two fingers drags, pinches
/// and turns.
class DetectInput {
public:
    /// What one frame brings.
    struct Frame {
        std::vector<Touch> touches;
        float now = 0;
        float deltaTime = 0;
        Vec2 screenSize;
    };

    static DetectInput& Instance();

    /// Reads this frame's input; call it once a frame.
    void CalculateInput();
    void Classify(const Frame& frame);
    void SetInitialVariables(Vec2 screenSize);
    void RecordPositionVariables(Vec3 position, Vec3 delta);
    void RecordTwoPointInfo(Vec3 pointOne, Vec3 pointTwo);
    /// Degrees counter-clockwise from +x, 0 to 360.
    static float Angle(Vec2 pos1, Vec2 pos2);

    Vec3 onePointPosition;
    Vec3 onePointPositionDelta;
    float twoPointDistance = 0;
    float twoPointDistanceDelta = 0;
    float turnAngle = 0;
    float turnAngleDelta = 0;
    bool inputDouble = false;
    bool inputDown = false;
    bool inputHold = false;
    bool inputSwipe = false;
    bool inputDoubleTwo = false;
    bool inputDownTwo = false;
    bool inputHoldTwo = false;
    bool inputHoldThree = false;
    bool inputPinch = false;
    bool inputRelease = false;
    bool inputIdle = false;
    bool inputNull = false;

    Vec3 prevPointPosition;
    Vec3 prevPointOne;
    Vec3 prevPointTwo;
    Vec3 screenCenter;
    Vec3 averageFingerPosition;
    /// When the last down was, -1 after a double tap.
    float inputDoubleTapTimer = -1;
    float inputHoldTimer = 0;
    int oneFingerId = 0;

    float inputDoubleTapTolerance = 0.5f;
    float inputHoldTolerance = 1;
    float inputHoldThreeTolerance = 2;

private:
    void OneTouch(const Touch& touch, const Frame& frame);
    void TwoTouches(const Touch& first, const Touch& second);
    void ThreeTouches(const Frame& frame);
};

} // namespace velmora
