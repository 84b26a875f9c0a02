#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Aims the main camera so that the board fills this rectangle of the display, on a screen of any shape.
class BoardFraming : public Component {
    DESCRIBED(BoardFraming, Component)

    void LateUpdate() override;
};

} // namespace velmora
