#pragma once

namespace velmora {

/// Doubles the coins of a level that is won at the first attempt.
namespace FirstWinCoinBonusManager {

inline constexpr int MinLevel = 66;

bool AlwaysOn();

} // namespace FirstWinCoinBonusManager

} // namespace velmora
