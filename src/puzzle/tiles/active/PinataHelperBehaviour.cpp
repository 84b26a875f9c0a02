/*
 * Invokes what the linked Pinata's TakeStartPieceFly returns when the clip's event arrives;
 * without a link nothing happens.
 */
#include "puzzle/tiles/active/PinataHelperBehaviour.h"

#include "puzzle/tiles/active/TilePropertyPinata.h"

namespace velmora {

void PinataHelperBehaviour::TriggerStartPieceFly() {
    if (Pinata) {
        Pinata->TakeStartPieceFly().Invoke();
    }
}

DESCRIBE(PinataHelperBehaviour) {
    HANDLER(TriggerStartPieceFly);
}

} // namespace velmora
