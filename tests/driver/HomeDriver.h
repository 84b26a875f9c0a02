#pragma once

#include "driver/Driver.h"

namespace velmora {

/// Launches the game if need be, and taps through the title screen and a new player's introduction until the home
/// takes presses.
void GoHome(Driver& driver);

/// A player without a finished cell has no play button: finishes the room's first cell for them, free, as the first
/// tutorial would, marks the home's tour as read, and waits for the HUD to come in with
/// its play button.
void SkipHomeIntroductions(Driver& driver);

/// Presses play at home until the level-start dialog opens. The first press may bring one of the home's popups in
/// instead, which is closed with the back key; a second press soon after skips the popups, as the player's would.
void PressPlay(Driver& driver);

} // namespace velmora
