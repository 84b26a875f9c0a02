#pragma once

namespace velmora {

/// When the first win's coin bonus is open to the player.
namespace FirstWinGates {

/// Only in the old economy.
bool IsFirstWinCoinBonus();

} // namespace FirstWinGates

} // namespace velmora
