#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Older room scenes still carry it on their cameras; the home camera does its work now, so it removes itself.
class HomeCameraOptimizer : public Component {
    DESCRIBED(HomeCameraOptimizer, Component)

private:
    void Awake() override;
};

} // namespace velmora
