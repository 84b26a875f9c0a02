#pragma once

namespace velmora {

/// Whether the layout has the daily gem pack.
namespace DailyGemPackGates {

bool IsDailyGemPack();

} // namespace DailyGemPackGates

} // namespace velmora
