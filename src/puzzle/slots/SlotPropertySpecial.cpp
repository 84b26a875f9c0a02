#include "puzzle/slots/SlotPropertySpecial.h"

namespace velmora {

DESCRIBE(SlotPropertySpecial) {}

} // namespace velmora
