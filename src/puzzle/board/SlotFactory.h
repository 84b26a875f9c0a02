#pragma once

#include "engine/core/Math.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Makes the slots' objects under the scene's "Slots" container.
class SlotFactory {
public:
    Ref<GameObject> SlotParent();
    Ref<Slot> MakeSlot(Vec3 worldPosition, int x, int y);
    /// Both do nothing before the first slot is made.
    void SetActive(bool value);
    void Clear();

private:
    Ref<GameObject> _slotParent;
};

} // namespace velmora
