#pragma once

namespace velmora {

/// When mastery is open to the player.
namespace MasteryGates {

/// Whether the layout and the server allow it.
bool IsMasteryEnabled();
/// Its tutorial opens it below its level.
bool IsMastery();

} // namespace MasteryGates

} // namespace velmora
