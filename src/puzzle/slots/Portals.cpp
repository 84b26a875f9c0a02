#include "puzzle/slots/Portals.h"

namespace velmora {

DESCRIBE(SlotPropertyPortalInlet) {}

DESCRIBE(SlotPropertyPortalOutlet) {}

} // namespace velmora
