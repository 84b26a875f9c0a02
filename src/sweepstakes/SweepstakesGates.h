#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class ExpansionMessage;

/// When the sweepstakes are open to the player.
namespace SweepstakesGates {

/// Only in the United States.
bool IsSweepstakes();
/// The limited-time room whose season is the sweepstakes', in which the winners' prize is played, while they are open.
bool IsWinnerRoom(const Ptr<ExpansionMessage>& room);

} // namespace SweepstakesGates

} // namespace velmora
