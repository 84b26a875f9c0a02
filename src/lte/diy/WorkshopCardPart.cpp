#include "lte/diy/WorkshopCardPart.h"

namespace velmora {

DESCRIBE(WorkshopCardPart) {}

} // namespace velmora
