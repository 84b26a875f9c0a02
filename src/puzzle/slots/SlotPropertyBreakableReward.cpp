#include "puzzle/slots/SlotPropertyBreakableReward.h"

namespace velmora {

DESCRIBE(SlotPropertyBreakableReward) {}

} // namespace velmora
