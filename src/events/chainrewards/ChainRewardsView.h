#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class ChainRewardsNodeMessage;
class ChainRewardsNodeView;
class FontController;
class RewardItemMessage;
class TweenControllerBase;
class UserChainRewardsEventMessage;
class WebstoreFreeGiftRowButton;

/// The chain's dialog: a window of nodes along a path, the one to claim first. A claim flies the node's rewards to
/// the counters and slides the path on by a node; claims made while it slides are slid one after another.
class ChainRewardsView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(ChainRewardsView, Component)
public:
    static constexpr const char* kDialogPath = "app/Dialogs/ChainRewardsDialog";
    static constexpr const char* kNodePath = "app/Dialogs/ChainRewardsNodeView";

    static void Present();

    void Configure();
    int PoolCount() const { return int(nodeParents.size()); }
    void Refresh();
    void ClaimCurrentNode(const Ptr<ChainRewardsNodeMessage>& node, int index);
    void Hide();
    void Invoke() override { Hide(); }
    void PlayAdvanceNodesAnimation();
    static std::string GetViewControllerPoolKey(int index);

    /// Where a claimed node's reward starts its flight.
    Vec3 FindFlyingObjectStartPosition(int claimedIndex, const RewardItemMessage& reward);

    Ref<Animator> animator;
    std::vector<Ref<GameObject>> nodeParents;
    std::vector<Ref<TweenControllerBase>> anchorTweenControllers;
    Ref<GameObject> timerContainer;
    Ref<FontController> timerText;
    Ref<GameObject> exitAnchor;
    float timeBetweenNodeMoves = 0.1f;
    float delayBetweenFlyingObjectLaunches = 1.0f / 15;
    float flyingObjectWorldSpeed = 5;
    int maxFlyingObjectOfTypeToSpawn = 7;
    Vec2 floatUpTravelTarget{0, 1.5f};
    Ref<WebstoreFreeGiftRowButton> webstoreFreeGiftRowButton;

    /// How many pickups a reward of this quantity launches, flying to its counter.
    static int PickupCount(int quantity, int perPickup, int most);

private:
    void OnDestroy() override;
    Routine AdvanceNodes(float delay);
    void NodeAnimationComplete();
    void MoveFrontNodeToEnd();
    Routine Countdown();
    Routine FlyRewards(std::vector<Ptr<RewardItemMessage>> rewards, int index);
    Routine FloatRewards(std::vector<Ptr<RewardItemMessage>> rewards, int index);
    void GrantUnclaimedRewards();

    Ptr<UserChainRewardsEventMessage> _activeEvent;
    std::vector<Ref<ChainRewardsNodeView>> _nodes;
    int _pendingAdvanceAnimationCount = 0;
    int _activeNodeAnimationCount = 0;
    bool _playUnlockAnimations = false;
    bool _timerRunning = false;
    bool _hiding = false;
};

} // namespace velmora
