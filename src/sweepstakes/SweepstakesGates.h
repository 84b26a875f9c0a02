#pragma once

namespace velmora {

/// When the sweepstakes are open to the player.
namespace SweepstakesGates {

/// Only in the United States.
bool IsSweepstakes();

} // namespace SweepstakesGates

} // namespace velmora
