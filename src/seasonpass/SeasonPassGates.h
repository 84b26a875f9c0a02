#pragma once

namespace velmora {

/// When the season pass is open to the player.
namespace SeasonPassGates {

bool IsSeasonPass();
/// Seasons with a deluxe track may offer it.
bool IsDeluxeSeasonPass();

} // namespace SeasonPassGates

} // namespace velmora
