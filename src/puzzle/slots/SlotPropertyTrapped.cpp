#include "puzzle/slots/SlotPropertyTrapped.h"

#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

bool SlotPropertyTrapped::CanBeTargetedBySpreadable() const {
    return PuzzleConfig::IsCookie();
}

DESCRIBE(SlotPropertyTrapped) {}

} // namespace velmora
