#pragma once

#include "engine/core/Object.h"

namespace velmora {

/// Marks an animation during which no move may be made while tiles fall.
class IPreventFallStateMoveAnimation : public Interface {};

/// Marks an animation during which the board does not count as settled.
class IPreventFallStateExitAnimation : public Interface {};

} // namespace velmora
