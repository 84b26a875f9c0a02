#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Makes its object swell and shrink once a second.
class TilePulseBehaviour : public Component {
    DESCRIBED(TilePulseBehaviour, Component)

    void Awake() override;
    void Update() override;

    float _startTime = 0;
};

} // namespace velmora
