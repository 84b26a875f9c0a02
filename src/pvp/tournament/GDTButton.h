#pragma once

namespace velmora {

/// The tournament's button wherever it shows: the icon on the home's rail, its cell in the events tab, its currency's
/// pill and the warning that today's room closes soon. It shows the results that are due, else takes the player into
/// the room they are playing, downloading it first, else opens the tournament's dialog. From the currency's pill,
/// inside a tournament room or without the tournament's service, it does nothing.
void OnGDTButtonPressed(bool showToast, bool fromCurrencyHUD);

} // namespace velmora
