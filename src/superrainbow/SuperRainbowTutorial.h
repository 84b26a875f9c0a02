#pragma once

#include "engine/core/Ref.h"

namespace velmora {

class HUDView;
class SuperRainbowFTUEView;

/// The super rainbow's first-time tutorial over the HUD: the HUD icon's spotlight and the note that points at it, made
/// for the HUD the first time that it is needed.
namespace SuperRainbowTutorial {

/// The tutorial's note on this HUD, made if it is not there yet, and shown; null when its template is missing.
Ref<SuperRainbowFTUEView> Note(HUDView& hud);
/// Shows the tutorial when its time has come, and answers whether it did.
bool ShowIfNeeded(HUDView& hud);
/// Whether the tutorial's note shows, which holds the home.
bool Active();

} // namespace SuperRainbowTutorial

} // namespace velmora
