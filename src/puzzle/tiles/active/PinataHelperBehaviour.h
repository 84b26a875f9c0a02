#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class TilePropertyPinata;

/// On the basket's picture: its bursting clip calls TriggerStartPieceFly when the pieces leave.
class PinataHelperBehaviour : public Component {
    DESCRIBED(PinataHelperBehaviour, Component)

public:
    Ref<TilePropertyPinata> Pinata;

    void TriggerStartPieceFly();
};

} // namespace velmora
