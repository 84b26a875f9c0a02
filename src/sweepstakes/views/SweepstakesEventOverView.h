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

/// The end of a sweepstakes, in three steps that its button moves on: the reward meter's tiers still to collect
/// (without their tickets), paid as they show; the final leaderboard; and the prize of the player's rank, paid as its
/// gift box opens. Closing it shows the popup's over state with the player's ticket numbers for the draw.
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
    enum class Step { Start, UnclaimedRewards, Leaderboard, GiftBox, Done };

    void Show(Step step);
    void EnterUnclaimedRewards();
    void EnterLeaderboard();
    void ExitLeaderboard();
    void EnterGiftBox();

    Ref<AnimatorStateMachineAdapter> _adapter;
    Ref<GameObject> _unclaimedStep;
    Ref<GameObject> _leaderboardStep;
    Ref<GameObject> _giftStep;
    Ref<RewardListView> _rewardList;
    Ref<FontController> _finalRank;
    std::vector<Ref<GameObject>> _leaderboardRewardObjects;
    std::vector<Ptr<RewardItemMessage>> _unclaimedRewards;
    Ptr<SweepstakesLeaderboardRewardMessage> _leaderboardReward;
    Ptr<PresentedViewController> _leaderboardViewController;
    Step _step = Step::Start;
    bool _unclaimedGranted = false;
    bool _leaderboardRewardGranted = false;
    bool _hiding = false;
};

} // namespace velmora
