/*
 * Passes a named handler call on to `Pinata` by invoking the action taken from it, if one is set.
 */
#include "puzzle/tiles/PinataHelperBehaviour.h"

#include "puzzle/tiles/TilePropertyPinata.h"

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
