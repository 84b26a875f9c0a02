#pragma once

#include "driver/Driver.h"

namespace velmora::test {

/// Takes the player at home to level 60 with 300 wins, as one who has just reached the masteries: the home's popups
/// of the level before are answered first, so that what the masteries bring comes next.
void ReachTheMasteries(Driver& driver);

} // namespace velmora::test
