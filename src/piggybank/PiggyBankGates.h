#pragma once

namespace velmora {

/// When the piggy bank is open to the player.
namespace PiggyBankGates {

/// Never while purchases are closed.
bool IsPiggyBank();

} // namespace PiggyBankGates

} // namespace velmora
