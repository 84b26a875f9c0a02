#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class FontController;
class Image;
class TeamProfileJson;

/// The team button on the home's rail: the team's badge, and a count of what waits there for the player.
class TeamHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(TeamHUDIconView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamHUDIcon";

    int Priority() const override { return High; }
    bool Refresh(bool shouldShow) override;
    void OnTap();

    /// The count as the badge shows it; empty for none.
    static std::string CountText(int count);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();
    void OnTeamUpdated(Ptr<TeamProfileJson>) { Redraw(); }

    Ref<Image> _teamIcon;
    Ref<GameObject> _badge;
    Ref<FontController> _badgeNumber;
    bool _shown = false;
};

} // namespace velmora
