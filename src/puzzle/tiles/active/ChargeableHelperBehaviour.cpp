/*
 * Registers the renderer and five connector objects as fields; the renderer may be left out, as
 * TilePropertyChargeable then searches for one.
 */
#include "puzzle/tiles/active/ChargeableHelperBehaviour.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace velmora {

DESCRIBE(ChargeableHelperBehaviour) {
    OPTIONAL_FIELD(MainRenderer);
    FIELD(LeftDiagonalConnector);
    FIELD(RightDiagonalConnector);
    FIELD(LeftVerticalConnector);
    FIELD(RightVerticalConnector);
    FIELD(BottomHorizontalConnector);
}

} // namespace velmora
