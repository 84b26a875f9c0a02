/*
 * Describes the one setting that each kind of mask holds.
 */
#include "engine/canvas/Mask.h"

namespace velmora {

DESCRIBE(RectMask) {
    OPTIONAL_FIELD(_padding);
}

DESCRIBE(Mask) {
    OPTIONAL_FIELD(_showGraphic);
}

} // namespace velmora
