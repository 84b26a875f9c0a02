/*
 * Works out the points of the circle and describes the fields of both curves.
 */
#include "core/curves/BaseCurve.h"

namespace velmora {

Vec3 CircleCurve::GetPoint(float t) const {
    // In radians: a `t` of 0.25 gives half of pi, the point at +Z from the centre.
    const float angle = 2 * kPi * t;
    return _center + _radius * Vec3(std::cos(angle), 0, std::sin(angle));
}

DESCRIBE(BaseCurve) {
    FIELD(_source);
    FIELD(_target);
}

DESCRIBE(CircleCurve) {
    FIELD(_radius);
    FIELD(_center);
}

} // namespace velmora
