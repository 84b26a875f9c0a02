/*
 * Switches a wall between its two child displays by the state of its cell. Start finds the
 * children and Setup brings the cell, in either order; both call Refresh, which does nothing until
 * the cell and the Base display are there.
 */
#include "home/rooms/WallBehaviour.h"

#include "home/rooms/RoomQueries.h"

namespace velmora {

void WallBehaviour::Start() {
    const Ref<Transform> base = GetTransform()->Find("Base");
    const Ref<Transform> final = GetTransform()->Find("Final");
    initialDisplay = base ? Ref<GameObject>(base->GetGameObject()) : Ref<GameObject>();
    finalDisplay = final ? Ref<GameObject>(final->GetGameObject()) : Ref<GameObject>();
    Refresh();
}

void WallBehaviour::Setup(const Ptr<CellMessage>& wallCell) {
    cell = wallCell;
    Refresh();
}

void WallBehaviour::Refresh() {
    if (!cell || !initialDisplay) {
        return;
    }
    const bool completed = Completed(*cell);
    initialDisplay->SetActive(!completed);
    // Final is optional: without it, a completed wall just hides its Base.
    if (finalDisplay) {
        finalDisplay->SetActive(completed);
    }
}

DESCRIBE(WallBehaviour) {}

} // namespace velmora
