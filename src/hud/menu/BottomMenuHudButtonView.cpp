#include "hud/menu/BottomMenuHudButtonView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void BottomMenuHudButtonView::ToggleActive(const Ref<BottomMenuHudButtonView>& button,
                                           const Ref<BottomMenuHudButtonView>& active) {
    if (button) {
        button->SetIsOn(button == active);
    }
}

void BottomMenuHudButtonView::Awake() {
    SetBadgeText("");
    SetArrowShown(false);
}

void BottomMenuHudButtonView::SetIsOn(bool on) {
    _onContainer->SetActive(on);
    _offContainer->SetActive(!on);
}

bool BottomMenuHudButtonView::IsOn() const {
    return _onContainer->ActiveSelf();
}

void BottomMenuHudButtonView::SetBadgeText(const std::string& text) {
    _badgeContainer->SetActive(!text.empty());
    _badgeText->SetText(text);
}

std::string BottomMenuHudButtonView::BadgeText() const {
    return _badgeContainer->ActiveSelf() ? _badgeText->GetText() : "";
}

void BottomMenuHudButtonView::SetArrowShown(bool shown) {
    _arrowContainer->SetActive(shown);
    if (shown) {
        EnableButtons();
    }
}

void BottomMenuHudButtonView::EnableButtons() {
    SetButtonsEnabled(GetGameObject(), true);
}

bool BottomMenuHudButtonView::ArrowShown() const {
    return _arrowContainer->ActiveSelf();
}

void BottomMenuHudButtonView::SetSpotlightShown(bool shown) {
    if (_spotlightObject) {
        _spotlightObject->SetActive(shown);
    }
}

bool BottomMenuHudButtonView::SpotlightShown() const {
    return _spotlightObject && _spotlightObject->ActiveSelf();
}

DESCRIBE(BottomMenuHudButtonView) {
    FIELD(_onContainer);
    FIELD(_offContainer);
    FIELD(_badgeContainer);
    FIELD(_badgeText);
    FIELD(_arrowContainer);
    OPTIONAL_FIELD(_spotlightObject);
}

} // namespace velmora
