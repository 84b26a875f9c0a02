#pragma once

#include "engine/scene/Component.h"
#include "rewards/RewardItemView.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class CountdownLabel;
class PVPLeagueBadgeView;
class RewardListView;

/// A match has lifted the player into a higher league. At the top league it leads on to the season's rules, and then,
/// for a player who may see them, to the leaderboards.
class PVPLeaguePromoteDialog : public Component {
    DESCRIBED(PVPLeaguePromoteDialog, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPLeaguePromoteDialog";

    /// `awardCount` is the player's new points. Missing callbacks do nothing.
    static void Present(int awardCount, bool seasonDialogShown, Action<> dismissCallback,
                        Action<> flowCompleteCallback);
    void Configure(int awardCount, bool seasonDialogShown);
    void OnOKButtonPressed();
    bool ShowsSeasonDialog() const { return _showSeasonDialog; }

private:
    Ref<PVPLeagueBadgeView> _badgeView;
    Action<> _flowCompleteCallback;
    bool _showSeasonDialog = false;
};

/// The league season: how it runs (info) or that it has started again (reset), with the time the season has left.
class PVPLeagueSeasonDialog : public Component {
    DESCRIBED(PVPLeagueSeasonDialog, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPLeagueSeasonDialog";

    /// A missing callback does nothing.
    static void Present(bool showSeasonReset, Action<> onViewDismiss);
    void Configure(bool showSeasonReset);
    void OnOKButtonPressed();

private:
    Ref<GameObject> _seasonInfoDialog;
    Ref<GameObject> _seasonResetDialog;
    Ref<GameObject> _countdownCountdown;
    Ref<CountdownLabel> _countdownLabel;
    bool _showSeasonReset = false;
};

/// At a season's end, every reached tier not yet collected, grouped by item, collected with one press.
class PVPLeagueSeasonResetRewardView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(PVPLeagueSeasonResetRewardView, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPLeagueSeasonResetRewardView";

    /// A missing callback does nothing.
    static void Present(Action<> onViewDismiss);
    /// The items of the reached, unclaimed tiers, one entry an item id with the quantities added, in the order in which
    /// the ids first come.
    static RewardList GroupedUnclaimedRewards();
    void Configure();
    void OnOKButtonPressed();
    /// The back key collects them too: they are owed until collected, and would bring the season's screens back.
    void Invoke() override { OnOKButtonPressed(); }

private:
    Ref<RewardListView> _rewardListView;
};

} // namespace velmora
