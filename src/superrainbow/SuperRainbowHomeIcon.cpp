#include "engine/scene/Routine.h"
#include "home/HomeController.h"
#include "home/HomeEvents.h"
#include "hud/HUDView.h"
#include "services/time/TimeUtils.h"
#include "superrainbow/SuperRainbowHUDIconView.h"
#include "superrainbow/SuperRainbowManager.h"

// The HUD's super rainbow icon plays once the home is in front again, a moment after the rewards start to fly home.

namespace velmora {

namespace {

constexpr float kIconDelay = 1;
/// How long the home waits for its HUD before the icon gives up on playing.
constexpr int64_t kHUDPatienceSeconds = 10;

Routine AnimateIcon() {
    if (SuperRainbowManager::IsFeatureEnabled()) {
        co_yield WaitForSecondsRealtime(kIconDelay);
    }
    const int64_t giveUp = TimeUtils::Now() + kHUDPatienceSeconds;
    while (!HUDView::AtHome() && TimeUtils::Now() < giveUp) {
        co_yield NextFrame();
    }
    const Ref<HUDView> hud = HUDView::AtHome();
    if (const Ref<SuperRainbowHUDIconView> icon = hud ? SuperRainbowHUDIconView::On(*hud) : nullptr) {
        icon->Animate();
    }
}

void RewardsPresented(const RewardsQueuePresented& /*presented*/) {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->StartCoroutine(AnimateIcon());
    }
}

LISTEN(RewardsQueuePresented, 100, "super rainbow", &RewardsPresented);

} // namespace

} // namespace velmora
