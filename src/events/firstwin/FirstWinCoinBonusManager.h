#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class FirstWinCoinBonusEventMessage;

/// Doubles the coins of a level that is won at the first attempt.
namespace FirstWinCoinBonusManager {

inline constexpr int MinLevel = 66;

bool AlwaysOn();
/// The scheduled bonus that is running, or none.
Ptr<FirstWinCoinBonusEventMessage> ActiveEvent();

} // namespace FirstWinCoinBonusManager

} // namespace velmora
