/*
 * Clearing the board destroys the game object of each direct child of one parent, which itself
 * stays.
 */
#include "puzzle/control/BoardItemsController.h"

#include "engine/scene/GameObject.h"

namespace velmora {

void BoardItemsController::OnBoardClear() {
    for (const Ref<Transform>& item : _boardItemsParent->Children()) {
        Destroy(item->GetGameObject());
    }
}

DESCRIBE(BoardItemsController) {
    FIELD(_boardItemsParent);
}

} // namespace velmora
