#pragma once

#include "driver/Driver.h"

namespace velmora {

/// Launches the game if need be, and taps through the title screen and a new player's introduction until the home
/// takes presses.
void GoHome(Driver& driver);
/// Answers the home's popups that are up as a player would: the daily bonus is collected.
void PassHomePopups(Driver& driver);

/// Whether the way home leaves the room's opening story on screen; otherwise it skips it, as a player who wants to
/// play at once does.
extern bool readsStoriesOnTheWayHome;

/// Taps the skip button of the story on screen, if one shows, and lets the room come back.
void SkipStoryIfShowing(Driver& driver);

} // namespace velmora
