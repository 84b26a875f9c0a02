#include "lte/LTEChallengesTabTip.h"

#include "app/localization/LocalizationManager.h"
#include "engine/core/Global.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "hud/menu/BottomMenuHudView.h"
#include "lte/LTEGates.h"
#include "lte/LTEManager.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

Global<Ref<LTEChallengesTabTip>> current;

} // namespace

Ref<LTEChallengesTabTip> LTEChallengesTabTip::AtHome() {
    return *current;
}

void LTEChallengesTabTip::Awake() {
    *current = Ref<LTEChallengesTabTip>(this);
}

void LTEChallengesTabTip::OnDisable() {
    Hide();
}

// A menu put away takes its note with it, rather than bringing it back later with its time run out.
void LTEChallengesTabTip::LateUpdate() {
    if (!Showing()) {
        return;
    }
    if (const Ref<BottomMenuHudView> menu = GetComponentInParent<BottomMenuHudView>(); menu && menu->IsHidden()) {
        Hide();
    }
}

void LTEChallengesTabTip::Show() {
    if (!_tooltip) {
        return;
    }
    _hideRoutine.Stop();
    _hideRoutine = StartCoroutine(HideAfterDelay());
    _tooltip->SetActive(true);
    if (_text) {
        _text->SetText(LTEGates::IsLTERoom() ? Localize("EPISODE:COMING_SOON_EXCLAIM")
                                             : Localize("GENERIC_MESSAGE:UNLOCK_TEXT", LTEManager::MinLevel));
    }
}

void LTEChallengesTabTip::Hide() {
    _hideRoutine.Stop();
    if (_tooltip) {
        _tooltip->SetActive(false);
    }
}

bool LTEChallengesTabTip::Showing() const {
    return _tooltip && _tooltip->ActiveSelf();
}

Routine LTEChallengesTabTip::HideAfterDelay() {
    co_yield WaitForSeconds(_hideDelay);
    Hide();
}

DESCRIBE(LTEChallengesTabTip) {
    FIELD(_tooltip);
    FIELD(_text);
    FIELD(_hideDelay);
}

} // namespace velmora
