/*
 * Decides in two nested steps whether masteries are open: the social setting and the layout must
 * both allow them, and then either the player's level or the finished tutorial is enough.
 */
#include "mastery/MasteryGates.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/game/Gates.h"
#include "config/player/CompletedTutorials.h"

namespace velmora::MasteryGates {

namespace {

constexpr int kMasteryLevel = 60;

} // namespace

bool IsMasteryEnabled() {
    return App::Config().IsSocialEnabled() && Gates::LayoutHasFeatureOf(PortraitMode::V2_8);
}

bool IsMastery() {
    return IsMasteryEnabled() && (Gates::HasReached(kMasteryLevel) || HasCompletedTutorial(Tutorials::ProfileMastery));
}

} // namespace velmora::MasteryGates
