#include "puzzle/control/BorderController.h"

namespace velmora {

DESCRIBE(BorderController) {}

} // namespace velmora
