#include "puzzle/tutorial/SlotTutorialOverlay.h"

namespace velmora {

DESCRIBE(SlotTutorialOverlay) {}

} // namespace velmora
