#include "mastery/MasteryGates.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/game/Gates.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerTutorials.h"

namespace velmora::MasteryGates {

namespace {

constexpr int kMasteryLevel = 60;

} // namespace

bool IsMasteryEnabled() {
    return App::Config().IsSocialEnabled() && Gates::LayoutHasFeatureOf(PortraitMode::V2_8);
}

bool IsMastery() {
    return IsMasteryEnabled() &&
           (Gates::HasReached(kMasteryLevel) || App::User().GetTutorials().IsCompleted(Tutorials::ProfileMastery));
}

} // namespace velmora::MasteryGates
