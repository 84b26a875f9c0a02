#pragma once

namespace velmora {

/// When the match and the tournament are open to the player.
namespace PVPGates {

bool IsPVP();
/// Whether the layout and the server allow the tournament.
bool IsGDTEnabled();
bool IsGDT();

} // namespace PVPGates

} // namespace velmora
