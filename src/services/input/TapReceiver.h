#pragma once

#include "engine/core/Object.h"

namespace velmora {

/// A component that hears the taps of the tappables made beneath it, as a room's cell hears those of its plants.
class ITapReceiver : public Interface {};

} // namespace velmora
