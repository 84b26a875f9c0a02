#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>

namespace velmora {

class LTE;

/// The event's first part that is not finished yet, else its last part.
int64_t RoomToEnter(const LTE& lte);

/// Takes the player into the event's room that is due, starting it when it is new, or again when it is due to start
/// over, with its opening conversation either way; answers whether the home switched. A room whose content is not on
/// the device yet is downloaded; with `showToast` the player is told how far it has got (and that the device is
/// offline), and the entry is tried once more 2 s later unless a screen has opened meanwhile.
bool EnterEventRoom(const Ptr<LTE>& lte, bool showToast);

/// The event's button on the home's rail: its tutorial's note at the button has done its work, and the player goes
/// into the event's room that is due.
void OnLTEButtonPressed(const Ptr<LTE>& lte, bool showToast);

} // namespace velmora
