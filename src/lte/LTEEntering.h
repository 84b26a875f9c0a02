#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>

namespace velmora {

class LTE;

/// The event's first part that is not finished yet, else its last part.
int64_t RoomToEnter(const LTE& lte);

/// Takes the player into the event's room that is due, starting it when it is new; answers whether the home switched.
/// A room whose content is not on the device yet is downloaded, and the player told so when `showToast` is set.
bool EnterEventRoom(const Ptr<LTE>& lte, bool showToast);

} // namespace velmora
