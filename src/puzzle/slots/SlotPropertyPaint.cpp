#include "puzzle/slots/SlotPropertyPaint.h"

namespace velmora {

DESCRIBE(SlotPropertyPaint) {}

} // namespace velmora
