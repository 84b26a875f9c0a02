#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;

/// One tab of the bottom menu: its selected and unselected looks, its badge, its tap arrow and its tutorial spotlight.
class BottomMenuHudButtonView : public Component {
    DESCRIBED(BottomMenuHudButtonView, Component)
public:
    /// Marks `active` as the selected tab and `button` as one of the others, unless it is the same.
    static void ToggleActive(const Ref<BottomMenuHudButtonView>& button, const Ref<BottomMenuHudButtonView>& active);

    void SetIsOn(bool on);
    bool IsOn() const;
    /// Empty hides the badge.
    void SetBadgeText(const std::string& text);
    std::string BadgeText() const;
    /// Showing the arrow makes the button tappable even while the rest of the menu is not.
    void SetArrowShown(bool shown);
    bool ArrowShown() const;
    /// Lets the button take taps while the rest of the menu is disabled, for a tutorial that points at it.
    void EnableButtons();
    /// Where the tap arrow points at the tab from: down from above it, or in from its right or its left.
    enum class ArrowSide { Above, Right, Left };
    void PointArrowFrom(ArrowSide side);
    /// The tap arrow's drawing, shown or not.
    const Ref<GameObject>& Arrow() const { return _arrowContainer; }
    void SetSpotlightShown(bool shown);
    bool SpotlightShown() const;
    /// The spotlight's object; null for a button without one.
    Ref<GameObject> SpotlightObject() const { return _spotlightObject; }

private:
    void Awake() override;

    Ref<GameObject> _onContainer;
    Ref<GameObject> _offContainer;
    Ref<GameObject> _badgeContainer;
    Ref<FontController> _badgeText;
    Ref<GameObject> _arrowContainer;
    Ref<GameObject> _spotlightObject;
    /// Where the template puts the badge, on the shoulder of the disc of a tab that is not chosen.
    std::optional<Vec2> _badgeRest;
};

} // namespace velmora
