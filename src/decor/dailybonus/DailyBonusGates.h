#pragma once

namespace velmora {

/// Whether the build has the daily bonus.
namespace DailyBonusGates {

bool IsDailyBonusEnabled();

} // namespace DailyBonusGates

} // namespace velmora
