#pragma once

#include "config/game/ConfigEnums.h"

namespace velmora {

/// What the features' gates are made of: the player's level and the portrait layout, whose versions brought the
/// features one after another. Each feature keeps its own gate in its folder and builds it from these.
namespace Gates {

bool HasReached(int level);
PortraitMode Mode();
/// Whether the layout has a feature that came with `firstVersion` of the second portrait layout; the earlier layouts
/// have them all.
bool LayoutHasFeatureOf(PortraitMode firstVersion);
/// The races came with the last layout only.
bool LayoutHasRaces();
/// The same as LayoutHasFeatureOf for a feature that the first portrait layout never had.
bool LandscapeOrFrom(PortraitMode firstVersion);

} // namespace Gates

} // namespace velmora
