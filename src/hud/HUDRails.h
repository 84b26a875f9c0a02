#pragma once

#include "core/collections/HubPart.h"

namespace velmora {

class HUDView;
class IHUDIconView;
class RectTransform;

/// The HUD's two rails of icons, which the features contribute (`HUDIcons`), and the features' panels beside the play
/// button (`HUDWidgets`): which of them show, in what order, and where they stand now.
class HUDRails : public HubPart<HUDView> {
public:
    explicit HUDRails(HUDView& hud) : HubPart(hud) {}

    /// The rails of the home's HUD, while the home shows one; null elsewhere.
    static HUDRails* AtHome();

    /// Makes the features' icons on their rails, once, as the HUD wakes.
    void AddContributedIcons();
    /// Offers every icon to its rail, which shows as many as it has room for, highest priorities first.
    void UpdateEventHUD();
    /// The icons that showed at the last pass, by rail.
    std::vector<std::string> ShownIcons(bool rightRail) const;
    /// How many icons the rail holds at the current layout before the lowest priorities wait; an icon with something
    /// to collect never waits, and shows beyond it.
    static int RailCapacity(bool rightRail);
    /// The features' panels that show now.
    const std::vector<Ref<GameObject>>& FeatureWidgets() const { return _featureWidgets; }
    /// Lets the icons take presses, or not; the spotlit icon of a first showing always does.
    void SetIconsTappable(bool tappable);
    /// A spotlight on a rail's icon is lifted over the later rail, so that it shades that rail too.
    void RaiseSpotlights();
    /// The icons that showed at the last pass on a rail: active, and taking a place on it.
    std::vector<RectTransform*> ShownIconRects(bool rightRail) const;

private:
    friend class HUDView;

    /// Makes, refreshes and destroys the features' panels.
    void UpdateFeatureWidgets();
    void AddIconView(const Ref<Component>& icon);

    /// The features' own icons, made on their rails at waking.
    std::vector<Ref<Component>> _contributedIcons;
    Ref<GameObject> _featureWidgetContainer;
    /// A feature's panel by its place among the contributions; absent while it does not show.
    std::vector<Ref<GameObject>> _featureWidgets;
    /// Filled afresh by every pass over the rails.
    std::vector<Ref<IHUDIconView>> _leftIconViews;
    std::vector<Ref<IHUDIconView>> _rightIconViews;
};

} // namespace velmora
