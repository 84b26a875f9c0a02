/*
 * Answers whether the match and the tournament are open by asking their managers, and contributes
 * both answers to the social feature gates. The gates take function pointers, so eligibility is
 * read when a gate is asked, not when it is registered.
 */
#include "pvp/PVPGates.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/game/Gates.h"
#include "core/collections/Contributions.h"
#include "profile/ProfileGates.h"
#include "pvp/match/PVPManager.h"
#include "pvp/tournament/GDTManager.h"

namespace velmora::PVPGates {

bool IsPVP() {
    return PVPManager::Instance().IsEligible();
}

bool IsGDTEnabled() {
    return App::Config().IsSocialEnabled() && Gates::LayoutHasFeatureOf(PortraitMode::V2_6);
}

bool IsGDT() {
    return GDTManager::Instance().IsEligible();
}

} // namespace velmora::PVPGates

namespace velmora {

CONTRIBUTE(SocialFeatureGates, 300, "matches", {.open = &PVPGates::IsPVP});
CONTRIBUTE(SocialFeatureGates, 400, "tournament", {.open = &PVPGates::IsGDT});

} // namespace velmora
