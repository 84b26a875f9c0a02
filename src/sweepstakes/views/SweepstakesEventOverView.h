#pragma once

#include "engine/core/Ptr.h"
#include "engine/scene/Component.h"

namespace velmora {

class AnimatorStateMachineAdapter;
class FontController;
class PresentedViewController;
class RewardItemMessage;
class RewardListView;
class SweepstakesLeaderboardRewardMessage;

/// The end of a sweepstakes, in three steps of its animator that its button moves on: the reward meter's tiers still to
/// collect (without their tickets), paid as they show; the final leaderboard; and the prize of the player's rank, paid
/// as its gift box opens. Closing it shows the popup's over state with the player's ticket numbers for the draw.
class SweepstakesEventOverView : public Component {
    DESCRIBED(SweepstakesEventOverView, Component)
public:
    static constexpr const char* kDialogPath = "events/sweepstakes/SweepstakesEventOverView";

    static void Present();

    void Configure();
    void ButtonTapped();
    void OnDismissed();
    void OnCloseTapped();

private:
    void OnDestroy() override;
    void HookStates();
    void EnterUnclaimedRewards();
    void EnterLeaderboard();
    void ExitLeaderboard();
    void EnterGiftBox();

    Ref<AnimatorStateMachineAdapter> _adapter;
    Ref<RewardListView> _rewardList;
    Ref<FontController> _finalRank;
    std::vector<Ref<GameObject>> _leaderboardRewardObjects;
    std::vector<Ptr<RewardItemMessage>> _unclaimedRewards;
    Ptr<SweepstakesLeaderboardRewardMessage> _leaderboardReward;
    Ptr<PresentedViewController> _leaderboardViewController;
    bool _unclaimedGranted = false;
    bool _leaderboardRewardGranted = false;
    bool _hiding = false;
};

} // namespace velmora
