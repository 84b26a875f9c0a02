#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Holds the objects that lie on the board without belonging to a slot, such as locks.
// TODO(level-flow): BoardItemsParent, and destroying its children.
class BoardItemsController : public Component {
public:
    void OnBoardClear() {}
};

} // namespace velmora
