#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

/// The identity of one batch of items in flight. Each new token differs from every other; copies are equal.
struct FlyingTileToken {
    Ptr<Object> identity = New<Object>();

    bool operator==(const FlyingTileToken&) const = default;
};

} // namespace velmora
