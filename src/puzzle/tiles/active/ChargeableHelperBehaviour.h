#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class MeshRenderer;

/// The parts of a chargeable's picture: its body and the vines that join it to the chargeables beside it.
class ChargeableHelperBehaviour : public Component {
    DESCRIBED(ChargeableHelperBehaviour, Component)

public:
    Ref<MeshRenderer> MainRenderer;
    Ref<GameObject> LeftDiagonalConnector;
    Ref<GameObject> RightDiagonalConnector;
    Ref<GameObject> LeftVerticalConnector;
    Ref<GameObject> RightVerticalConnector;
    Ref<GameObject> BottomHorizontalConnector;
};

} // namespace velmora
