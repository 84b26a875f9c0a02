#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class IProfileViewData;
struct MadeUpPlayer;

/// The profile's general tab: years played and the match league with its badge. Another player of whom nothing is known
/// shows a line that says so.
class ProfileGeneralInfoView : public Component {
    DESCRIBED(ProfileGeneralInfoView, Component)
public:
    void Configure(const IProfileViewData& profile);
    /// A made-up player always has figures to show.
    void Configure(const MadeUpPlayer& player);

private:
    /// The badge of the league that the points stand in, as the feature of the matches shows it.
    void ShowLeague(int points);

    Ref<FontController> _yearsPlayed;
    Ref<FontController> _pvpAwardsCurrent;
    Ref<FontController> _pvpAwardsHighest;
    Ref<GameObject> _pvpBadge;
    Ref<FontController> _pvpBadgeLeagueNumber;
    std::vector<Ref<GameObject>> _noDataObjects;
    std::vector<Ref<GameObject>> _yesDataObjects;
};

} // namespace velmora
