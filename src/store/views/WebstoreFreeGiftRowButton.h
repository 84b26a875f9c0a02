#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CountdownLabel;

/// The shop's row of the web store's daily gift: ready to claim, or counting down to the next one. A tap opens the
/// community page where the gift is claimed.
class WebstoreFreeGiftRowButton : public Component {
    DESCRIBED(WebstoreFreeGiftRowButton, Component)
public:
    /// Every row in the scene, hidden ones too, after a gift was granted or found already claimed.
    static void ReconfigureAll();

    void Configure();
    void OnClick();

private:
    void OnEnable() override { Configure(); }
    void ShowReady();

    Ref<GameObject> giftReady;
    Ref<GameObject> onCooldown;
    Ref<CountdownLabel> countdownTimerLabel;
};

/// For views whose template may or may not hold the gift's row.
struct WebshopFreeGiftRowButtonHelper {
    static void ConfigureIfNotNull(const Ref<WebstoreFreeGiftRowButton>& giftRowButton) {
        if (giftRowButton) {
            giftRowButton->Configure();
        }
    }
};

} // namespace velmora
