/*
 * Has the home cells, if present, hide their CTA and aims the pointer at the super rainbow icon.
 */
#include "superrainbow/SuperRainbowFTUEView.h"

#include "home/HomeCells.h"
#include "hud/HUDView.h"
#include "superrainbow/SuperRainbowHUDIconView.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"

namespace velmora {

void SuperRainbowFTUEView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    if (HomeCells* cells = HomeCells::AtHome()) {
        cells->HideAllCTA();
    }
    // A HUD without the icon leaves the pointer's target unchanged.
    if (const Ref<SuperRainbowHUDIconView> icon = SuperRainbowHUDIconView::On(*hud)) {
        _pointer->SetTargetTransform(icon->GetTransform());
    }
}

DESCRIBE(SuperRainbowFTUEView) {
    FIELD(_pointer);
}

} // namespace velmora
