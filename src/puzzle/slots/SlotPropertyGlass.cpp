#include "puzzle/slots/SlotPropertyGlass.h"

namespace velmora {

DESCRIBE(SlotPropertyGlass) {}

} // namespace velmora
