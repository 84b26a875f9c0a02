#pragma once

#include "engine/core/Signal.h"

namespace velmora {

/// The player's own settings of the team chat, saved with the player.
namespace PlayerChat {

/// On unless the player has switched it off.
bool ChatBadWordFilterEnabled();
void SetChatBadWordFilterEnabled(bool enabled);
/// Raised when the player switches the filter of bad words on or off.
Signal<>& BadWordFilterChanged();

} // namespace PlayerChat

} // namespace velmora
