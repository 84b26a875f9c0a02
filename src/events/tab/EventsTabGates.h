#pragma once

namespace velmora {

/// When the events tab is open to the player.
namespace EventsTabGates {

/// A developer setting can close it.
bool IsEventTabEnabled();
bool IsEventTab();

} // namespace EventsTabGates

} // namespace velmora
