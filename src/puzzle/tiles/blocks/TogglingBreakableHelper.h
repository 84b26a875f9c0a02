#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;

/// Makes an open toggling breakable wiggle now and then. It is enabled only while the block is open.
class TogglingBreakableHelper : public Component {
    DESCRIBED(TogglingBreakableHelper, Component)

private:
    void Update() override;

    Ref<Animator> _animator;
    float _wiggleChancePerFrame = 0;
};

} // namespace velmora
