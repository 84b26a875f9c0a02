#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Holds the objects that lie on the board without belonging to a slot, such as locks.
class BoardItemsController : public Component {
    DESCRIBED(BoardItemsController, Component)

public:
    Ref<Transform> BoardItemsParent() const { return _boardItemsParent; }
    void OnBoardClear();

private:
    Ref<Transform> _boardItemsParent;
};

} // namespace velmora
