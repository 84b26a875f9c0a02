/*
 * Answers feature gates by comparing the player's current level and portrait mode, both read anew
 * on each call. The comparisons rely on the order of PortraitMode's values, so a new mode must be
 * placed with care.
 */
#include "config/game/Gates.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"

namespace velmora::Gates {

bool HasReached(int level) {
    return PlayerLevel() >= level;
}

PortraitMode Mode() {
    return App::Config().GetPortraitMode();
}

bool LayoutHasFeatureOf(PortraitMode firstVersion) {
    return Mode() < PortraitMode::V2 || Mode() >= firstVersion;
}

bool LayoutHasRaces() {
    return Mode() < PortraitMode::V2 || Mode() == PortraitMode::V2_99;
}

// Of the modes below `firstVersion` only Disabled passes, where LayoutHasFeatureOf lets through
// everything below V2.
bool LandscapeOrFrom(PortraitMode firstVersion) {
    return Mode() == PortraitMode::Disabled || Mode() >= firstVersion;
}

} // namespace velmora::Gates
