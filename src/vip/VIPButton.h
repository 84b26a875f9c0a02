#pragma once

namespace velmora {

/// The VIP episodes' button: the menu's tab and the tickets' pill. From another room it takes the player into the
/// episode under way, downloading it first; otherwise it opens the chapters. From the tickets' pill inside a VIP room
/// it does nothing.
void OnVIPButtonPressed(bool showToast, bool fromCurrencyHUD);

} // namespace velmora
