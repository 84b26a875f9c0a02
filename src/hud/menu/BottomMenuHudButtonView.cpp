#include "hud/menu/BottomMenuHudButtonView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// The arrow's middle above the tab's, or beside it, clear of its badge.
constexpr Vec2 kArrowAbove{0, 118};
constexpr Vec2 kArrowBeside{104, 14};
/// The chosen tab's disc is raised and larger (the menu's tab in content/templates/home/HUD.xml): the count rides up
/// with it, onto its shoulder rather than over its sign, as far as the disc's own top, above which the HUD's buttons
/// may stand.
constexpr float kChosenBadgeLift = 5;

} // namespace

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
    const Ref<RectTransform> badge = _badgeContainer->GetComponent<RectTransform>();
    if (!badge) {
        return;
    }
    if (!_badgeRest) {
        _badgeRest = badge->AnchoredPosition();
    }
    badge->SetAnchoredPosition(*_badgeRest + Vec2(0, on ? kChosenBadgeLift : 0));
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
    // The menu lifts the arrow of a lit tab over the row; put away, it is the tab's own again.
    if (!shown) {
        Canvas::Lower(*_arrowContainer);
    }
    _arrowContainer->SetActive(shown);
    if (shown) {
        EnableButtons();
    }
}

void BottomMenuHudButtonView::EnableButtons() {
    SetButtonsEnabled(GetGameObject(), true);
}

void BottomMenuHudButtonView::PointArrowFrom(ArrowSide side) {
    // Placed from the tab; the menu lifts it again where it must be.
    Canvas::Lower(*_arrowContainer);
    auto* arrow = dynamic_cast<RectTransform*>(_arrowContainer->GetTransform());
    if (!arrow) {
        return;
    }
    // The drawing points down and bobs up and away; turned, it points in and bobs out the same way.
    switch (side) {
    case ArrowSide::Above:
        arrow->SetAnchoredPosition(kArrowAbove);
        arrow->SetAngle(0);
        break;
    case ArrowSide::Right:
        arrow->SetAnchoredPosition(kArrowBeside);
        arrow->SetAngle(-90);
        break;
    case ArrowSide::Left:
        arrow->SetAnchoredPosition({-kArrowBeside.x, kArrowBeside.y});
        arrow->SetAngle(90);
        break;
    }
}

bool BottomMenuHudButtonView::ArrowShown() const {
    return _arrowContainer->ActiveSelf();
}

void BottomMenuHudButtonView::SetSpotlightShown(bool shown) {
    if (!_spotlightObject) {
        return;
    }
    // The menu lifts a shown spotlight over the row with its size; put away, it covers its tab again.
    if (!shown && Canvas::IsRaised(*_spotlightObject)) {
        Canvas::Lower(*_arrowContainer);
        Canvas::Lower(*_spotlightObject);
        RectTransform& rect = RectTransform::Of(*_spotlightObject->GetTransform());
        rect.SetAnchors(Vec2(0), Vec2(1));
        rect.SetPivot(Vec2(0.5f));
        rect.ReleaseSize(0);
        rect.ReleaseSize(1);
        rect.SetOffsetMin(Vec2(0));
        rect.SetOffsetMax(Vec2(0));
    }
    _spotlightObject->SetActive(shown);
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
