#include "render/pipeline/PostEffect.h"

namespace velmora {

DESCRIBE(PostEffect) {}

} // namespace velmora
