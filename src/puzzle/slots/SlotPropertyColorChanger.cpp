#include "puzzle/slots/SlotPropertyColorChanger.h"

namespace velmora {

DESCRIBE(SlotPropertyColorChanger) {}

} // namespace velmora
