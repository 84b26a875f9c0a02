#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class FontController;
class Image;
class TeamProfileJson;

/// A team button: the team's badge, and a count of what waits there for the player. The home shows it as the bottom
/// menu's team tab, which reads the same count.
class TeamHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(TeamHUDIconView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamHUDIcon";

    int Priority() const override { return High; }
    bool Refresh(bool shouldShow) override;
    void OnTap();

    /// The count as the badge shows it; empty for none.
    static std::string CountText(int count);
    /// What waits on the team's button: with a team, the count of new chats, requests the player may approve and
    /// contest attempts left; without one, "!" for a player who may join and has met teams; else empty.
    static std::string BadgeText();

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
