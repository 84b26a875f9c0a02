#pragma once

#include "engine/scene/Component.h"
#include "pvp/match/PVPLeagueSchedule.h"

#include <optional>

namespace velmora {

class FontController;
class Image;
class Shadow;

/// The badge of a player's league beside their picture in the matches' views: the league's shield and threshold, its
/// name in the league's colour. Points below the first league show no badge.
class PVPLeagueBadgeView : public Component {
    DESCRIBED(PVPLeagueBadgeView, Component)
public:
    /// The league whose threshold is the highest one not above the points.
    void Configure(int points);
    void Configure(const std::optional<PVPLeagueInfo>& league);

    const std::optional<PVPLeagueInfo>& League() const { return _leagueInfo; }

private:
    void OnEnable() override;
    void ColourShadows();

    Ref<Image> _badgeImage;
    Ref<FontController> _leagueNumberText;
    std::vector<Ref<FontController>> _tmpText;

    std::vector<Ref<Shadow>> _backupEffects;
    std::optional<PVPLeagueInfo> _leagueInfo;
};

} // namespace velmora
