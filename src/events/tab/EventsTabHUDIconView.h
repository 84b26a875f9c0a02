#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class FontController;

/// The home's way into the events tab while the tab is switched on, with the count of what waits in it.
class EventsTabHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(EventsTabHUDIconView, Component)
public:
    static constexpr const char* kTemplate = "events/commonui/EventsTabHUDIcon";

    int Priority() const override { return Normal; }
    bool Refresh(bool shouldShow) override;
    void OnTap();

private:
    Ref<GameObject> _badge;
    Ref<FontController> _badgeText;
};

} // namespace velmora
