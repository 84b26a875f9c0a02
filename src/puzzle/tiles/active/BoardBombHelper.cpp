/*
 * Hides single pieces of a bomb's picture by index, and ignores indexes outside the list and empty
 * entries, so repeated damage is harmless.
 */
#include "puzzle/tiles/active/BoardBombHelper.h"

#include "engine/scene/GameObject.h"

namespace velmora {

void BoardBombHelper::DamagePosition(int position) {
    if (position < 0 || position >= static_cast<int>(_pieces.size())) {
        return;
    }
    const Ref<GameObject>& piece = _pieces[position];
    if (piece && piece->ActiveSelf()) {
        piece->SetActive(false);
    }
}

DESCRIBE(BoardBombHelper) {
    FIELD(_pieces);
}

} // namespace velmora
