/*
 * Keeps the gift's row in step with the web store manager, which decides whether the row is shown
 * and how long the cooldown lasts. Configure reads both and picks the ready or the countdown
 * state; ShowReady makes the change when the countdown ends.
 */
#include "store/views/WebstoreFreeGiftRowButton.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/scene/Scene.h"
#include "services/time/TimeUtils.h"
#include "store/StoreManagerWeb.h"
#include "ui/text/CountdownLabel.h"

namespace velmora {

void WebstoreFreeGiftRowButton::ReconfigureAll() {
    for (const Ref<GameObject>& root : Scenes::AllRoots()) {
        // The true includes inactive objects. Without it, a row that Configure had hidden would
        // not be found and could not come back.
        for (const Ref<WebstoreFreeGiftRowButton>& row :
             root->GetComponentsInChildren<WebstoreFreeGiftRowButton>(true)) {
            row->Configure();
        }
    }
}

void WebstoreFreeGiftRowButton::Configure() {
    StoreManagerWeb& web = StoreManagerWeb::Instance();
    if (!web.ShowFreeGift()) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    const int64_t cooldown = web.FreeGiftCooldown();
    // The two states exclude each other: a cooldown of 0 shows the gift as ready, one of 3600
    // shows the countdown.
    SetActiveIfNotNull(giftReady, cooldown < 1);
    SetActiveIfNotNull(onCooldown, cooldown > 0);
    if (!countdownTimerLabel) {
        return;
    }
    if (cooldown < 1) {
        // An earlier Configure may have left a countdown running, so it is stopped before its
        // label is hidden.
        countdownTimerLabel->StopCountdown();
        countdownTimerLabel->GetGameObject()->SetActive(false);
        return;
    }
    countdownTimerLabel->GetGameObject()->SetActive(true);
    countdownTimerLabel->SetupCountdown(
        cooldown, [](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); }, nullptr,
        Bind(this, &WebstoreFreeGiftRowButton::ShowReady));
}

void WebstoreFreeGiftRowButton::ShowReady() {
    SetActiveIfNotNull(giftReady, true);
    SetActiveIfNotNull(onCooldown, false);
    SetObjectActiveIfNotNull(countdownTimerLabel, false);
}

void WebstoreFreeGiftRowButton::OnClick() {
    StoreManagerWeb::Instance().OpenCommunityGiftPage();
}

DESCRIBE(WebstoreFreeGiftRowButton) {
    OPTIONAL_FIELD(giftReady);
    OPTIONAL_FIELD(onCooldown);
    OPTIONAL_FIELD(countdownTimerLabel);
    HANDLER(OnClick);
}

} // namespace velmora
