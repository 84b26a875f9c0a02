/*
 * Shows the dialog that follows joining the race and, on closing, sends the endless-lives gift
 * flying to the HUD. Present opens the dialog, and Configure keeps the completion handler and
 * writes the duration. HideDialog passes that handler to the flight, or runs it at once when there
 * is nothing to fly from or to, so the caller's flow goes on either way.
 */
#include "leaderboards/races/InfiniteEnergyBoostStartView.h"

#include "core/collections/Registry.h"
#include "engine/scene/Transform.h"
#include "hud/HUDCounters.h"
#include "hud/HUDView.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/flying/FlyingObjectController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void InfiniteEnergyBoostStartView::Present(const Ptr<LeaderboardEventMessage>& /*event*/,
                                           const Action<>& completionHandler) {
    BasicDialogViewController<InfiniteEnergyBoostStartView>::Present(
        kTemplate, [completionHandler](Ref<InfiniteEnergyBoostStartView> view) { view->Configure(completionHandler); });
}

void InfiniteEnergyBoostStartView::Configure(const Action<>& completionHandler) {
    _completionHandler = completionHandler;
    _infiniteEnergyDurationText->SetText(TimeUtils::FormatAbbreviatedHour(InfiniteEnergyBoostManager::DurationHours));
}

void InfiniteEnergyBoostStartView::HideDialog() {
    // The back key also ends up here, so a second close must do nothing, or it would launch
    // another flight with the same handler.
    if (std::exchange(_closed, true)) {
        return;
    }
    const Ref<HUDView> hud = Registry<HUDView>::Instance().NamedObject(HUDView::RegistryKey);
    if (hud && _flyingObjectStartTransform) {
        const Vec3 start = _flyingObjectStartTransform->Position();
        const Vec3 target = hud->Counters().EnergyIconCenter();
        // Time is distance over speed: 10 units at the default speed of 5 take 2 seconds. The
        // floor of 0.01 keeps a zero or negative speed from the prefab from breaking the division.
        const float duration = glm::length(target - start) / std::max(_flyingObjectWorldSpeed, 0.01F);
        FlyingObjectController::LaunchInfiniteEnergy(start, target, duration, true, {}, _completionHandler);
    } else {
        _completionHandler.InvokeIfSet();
    }
    DialogUtil::FadeOutAndHide(this);
    DialogUnderlay::HideImmediately();
}

DESCRIBE(InfiniteEnergyBoostStartView) {
    FIELD(_infiniteEnergyDurationText);
    OPTIONAL_FIELD(_flyingObjectStartTransform);
    OPTIONAL_FIELD(_flyingObjectWorldSpeed);
    HANDLER(HideDialog);
}

} // namespace velmora
