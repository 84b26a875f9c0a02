#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class FontController;

/// The matches' icon on the home's rail while a season runs and the player is elsewhere than the match room: a tap
/// goes into the running match's room, or to the match's card in the list of rooms; its badge counts the rewards
/// waiting to be collected.
class PVPHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(PVPHUDIconView, Component)
public:
    static constexpr char kTemplatePath[] = "events/pvp/PVPHUDIcon";

    int Priority() const override { return High; }
    bool Refresh(bool shouldShow) override;
    void OnTap();

private:
    Ref<GameObject> _container;
    Ref<GameObject> _badge;
    Ref<FontController> _badgeText;
};

} // namespace velmora
