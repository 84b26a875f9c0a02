/*
 * Gives the two part components descriptions that list no fields or handlers.
 */
#include "lte/diy/WorkshopCardPart.h"

namespace velmora {

DESCRIBE(WorkshopCardPart) {}

DESCRIBE(WorkshopEntryPart) {}

} // namespace velmora
