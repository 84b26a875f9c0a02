#pragma once

namespace velmora {

/// Whether the fan appreciation is on.
namespace FanAppreciationGates {

/// Off unless the launch sets FAN_APPRECIATION.
bool IsFanAppreciationEnabled();

} // namespace FanAppreciationGates

} // namespace velmora
