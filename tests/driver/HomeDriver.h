#pragma once

#include "driver/Driver.h"

namespace velmora {

/// Launches the game if need be, and taps through the title screen and a new player's introduction until the home
/// takes presses.
void GoHome(Driver& driver);
/// Answers the home's popups that are up as a player would: the daily bonus is collected.
void PassHomePopups(Driver& driver);

} // namespace velmora
