#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The board bomb's picture: one object for each of its four pieces, in the order of their positions.
class BoardBombHelper : public Component {
    DESCRIBED(BoardBombHelper, Component)

public:
    /// Hides the piece; a position without an active piece is ignored.
    void DamagePosition(int position);

private:
    std::vector<Ref<GameObject>> _pieces;
};

} // namespace velmora
