#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "seasonpass/SeasonPassEvent.h"

namespace velmora {

class FontController;
class Image;
class RewardListView;
class SeasonPassEventMessage;
class Slider;

/// One milestone of the season's track: the points it needs, the free reward and, at the same points, the premium
/// and deluxe rewards, each with its claim button, its lock until the pass is bought and its tick once claimed; and
/// the rope's progress towards the next milestone.
// TODO(season-pass): the tooltips of a locked or unreached reward ("SEASON_PASS:REWARD_UNAVAILABLE_TOOLTIP_TEXT"), the
// points info dialog ("events/seasonpass/SeasonPointsInfoDialog"), the milestone number over the knot, and the
// furniture cell of the list of rooms' workshop tab with its pass section (SeasonPassDIYCellView, EpisodeView).
class SeasonPassCellView : public Component {
    DESCRIBED(SeasonPassCellView, Component)
public:
    using RewardType = SeasonPassEvent::RewardType;
    using Tapped = Action<int, RewardType>;

    struct Setup {
        Ptr<SeasonPassEventMessage> event;
        int pointsRequired = 0;
        int milestone = 0;
        /// -1 for a track that has no reward at these points.
        int regularIndex = -1;
        int premiumIndex = -1;
        Tapped tapped;
    };

    void Configure(Setup setup);
    /// Shows the claims, locks and ticks, and the rope filled up to `points`.
    void Refresh(int points);
    void ClaimRegular() { Claim(RewardType::Regular); }
    void ClaimPremium() { Claim(RewardType::Premium); }
    void ClaimDeluxe() { Claim(RewardType::Deluxe); }

    int PointsRequired() const { return _setup.pointsRequired; }
    int PointsRequiredForNextMilestone = 0;

private:
    int IndexOf(RewardType type) const;
    void Claim(RewardType type);
    void ShowTrack(RewardType type, const Ref<RewardListView>& rewards, const Ref<GameObject>& claim,
                   const Ref<GameObject>& claimed, const Ref<GameObject>& locked, const Ref<GameObject>& empty);

    Setup _setup;
    Ref<FontController> _pointsText;
    Ref<GameObject> _nodeReached;
    Ref<Slider> _progress;
    Ref<RewardListView> _regularRewards;
    Ref<RewardListView> _premiumRewards;
    Ref<RewardListView> _deluxeRewards;
    Ref<GameObject> _regularClaim;
    Ref<GameObject> _premiumClaim;
    Ref<GameObject> _deluxeClaim;
    Ref<GameObject> _regularClaimed;
    Ref<GameObject> _premiumClaimed;
    Ref<GameObject> _deluxeClaimed;
    Ref<GameObject> _premiumLocked;
    Ref<GameObject> _deluxeLocked;
    Ref<GameObject> _regularEmpty;
    Ref<GameObject> _premiumEmpty;
    Ref<GameObject> _deluxeEmpty;
};

} // namespace velmora
