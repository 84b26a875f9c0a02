#pragma once

namespace velmora {

/// When the season pass is open to the player.
namespace SeasonPassGates {

bool IsSeasonPass();

} // namespace SeasonPassGates

} // namespace velmora
