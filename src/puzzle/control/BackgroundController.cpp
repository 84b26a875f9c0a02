#include "puzzle/control/BackgroundController.h"

namespace velmora {

DESCRIBE(BackgroundController) {}

} // namespace velmora
