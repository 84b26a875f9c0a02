#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class FontController;

/// The matches' icon on the home's rail while a season runs and the player is elsewhere than the match room: a tap
/// goes into the running match's room, or to the match's card in the list of rooms; its badge counts what waits for
/// the player: rewards to collect, cells the match's currency buys, and a next match ready to find.
class PVPHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(PVPHUDIconView, Component)
public:
    static constexpr char kTemplatePath[] = "events/pvp/PVPHUDIcon";

    int Priority() const override { return Normal; }
    bool Refresh(bool shouldShow) override;
    void OnTap();
    static int GetNotificationCount();

private:
    Ref<GameObject> _container;
    Ref<GameObject> _badge;
    Ref<FontController> _badgeText;
};

} // namespace velmora
