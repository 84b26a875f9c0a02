#pragma once

#include "engine/core/Math.h"

namespace velmora::test {

/// Whether `inner` lies within `outer`, give or take the half unit that laying out in floats may leave at an edge.
inline bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.XMax() <= outer.XMax() + kSlack && inner.y >= outer.y - kSlack &&
           inner.YMax() <= outer.YMax() + kSlack;
}

} // namespace velmora::test
