#pragma once

namespace velmora {

/// The matches' button wherever it shows: the icon on the home's rail, the matches' tab and the match currency's pill.
/// Newly reached rewards show first on the reward meter; then a match under way takes the player into its room,
/// downloading it first, and otherwise the list of rooms opens on the matches' card. From the currency's pill, inside
/// the match room or without the match service, it does nothing.
void OnPVPButtonPressed(bool showToast, bool fromCurrencyHUD);

} // namespace velmora
