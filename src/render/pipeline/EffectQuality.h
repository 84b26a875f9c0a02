#pragma once

#include "engine/core/NamedEnum.h"

namespace velmora {

/// How much drawing the device can afford.
NAMED_ENUM(EffectQuality, Undefined, Low, Medium, High, Ultra);

} // namespace velmora
