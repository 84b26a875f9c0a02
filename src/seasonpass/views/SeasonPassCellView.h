#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "rewards/EventRewardBoxType.h"
#include "seasonpass/SeasonPassEvent.h"

namespace velmora {

class Animator;
class DIYItemMessage;
class FontController;
class RewardListView;
class SeasonPassEventMessage;
class Slider;

/// One milestone of the season's track: its knot with the milestone's number, the rope's progress towards the next
/// one, and at its points the free reward and the premium and deluxe rewards, each available, not reached yet,
/// collected or locked until the pass is bought. Its buttons collect a reward and show what it holds, explain a
/// reward that cannot be collected yet, and tell how points are earned; it plays the unlock of its milestone and the
/// wave that runs along the track when a pass is bought.
class SeasonPassCellView : public Component {
    DESCRIBED(SeasonPassCellView, Component)
public:
    using RewardType = SeasonPassEvent::RewardType;
    using PurchaseType = SeasonPassEvent::PurchaseType;
    using Items = SeasonPassEvent::Items;
    using RewardCallback = Action<int, RewardType>;

    static constexpr const char* kTooltipPath = "events/seasonpass/SeasonPassRewardTooltip";
    static constexpr const char* kTooltipBelowSuffix = "ForGiftBox_Below";
    static constexpr const char* kTooltipAboveSuffix = "ForGiftBox_Above";

    void Configure(const Ptr<SeasonPassEventMessage>& seasonPass, int pointsRequired, int milestoneNumber,
                   int rewardIndex, const Items* reward, int purchasedRewardIndex, const Items* premiumReward,
                   const Items* deluxeReward, RewardCallback rewardTappedCallback,
                   RewardCallback rewardDismissedCallback, int pointsToDisplay);
    /// The gift box that holds several items: a small one for up to three, a middling one for four or five.
    static EventRewardBoxType GetBoxType(const Items& rewards);

    void Refresh(int pointsToDisplay);
    void RefreshMilestoneInfo(int pointsToDisplay);
    void RefreshRewardInfo(int pointsToDisplay);
    void RefreshProgressBar(int pointsToDisplay);

    void ShowProgressBarAnimation(int startPoints, int endPoints, float duration, Action<> completeCallback);
    void ShowMilestoneUnlockAnimation(Action<> completeCallback);
    void ShowPurchaseAnimation(PurchaseType purchaseType);

    void OnCollectRewardButtonPressed() { Collect(RewardType::Regular); }
    void OnCollectPremiumRewardButtonPressed() { Collect(RewardType::Premium); }
    void OnCollectDeluxeRewardButtonPressed() { Collect(RewardType::Deluxe); }
    void OnUnavailableRewardButtonPressed();
    void OnUnavailablePremiumRewardButtonPressed();
    void OnUnavailableDeluxeRewardButtonPressed();
    void OnLockedPremiumRewardButtonPressed();
    void OnLockedDeluxeRewardButtonPressed();
    void OnPointsInfoButtonPressed();
    void OnSpecialPremiumRewardInfoButtonPressed();

    void HandleMilestoneUnlockAnimationShowMilestone();
    void HandleMilestoneUnlockAnimationHideLocked();
    void HandleMilestoneUnlockAnimationComplete();
    void HandlePremiumUnlockAnimationShowUnlocked();
    void HandlePremiumUnlockedAnimationComplete();
    void HandleDeluxeUnlockAnimationShowUnlocked();
    void HandleDeluxeUnlockedAnimationComplete();
    void HandleUpgradeUnlockAnimationShowUnlocked();
    void HandleUpgradeUnlockedAnimationComplete();

    int PointsRequired() const { return _pointsRequired; }
    int MilestoneNumber() const { return _milestoneNumber; }
    int PointsRequiredForNextMilestone = 0;

private:
    void FillList(const Ref<RewardListView>& list, const Items& items) const;
    void ShowRewardList(const Ref<RewardListView>& chosen, const Ref<RewardListView>& other, const Items& items,
                        RewardType type) const;
    void Collect(RewardType type);
    void ShowTooltip(const Ref<GameObject>& container, const std::string& text, const Items* rewards, bool below);
    Routine UpdateProgressBar(int startPoints, int endPoints, float duration, Action<> completeCallback);
    Routine TriggerAfter(float delay, int trigger);
    int Points() const;
    bool HasRewardOn(RewardType type) const;

    std::vector<Ref<FontController>> _milestoneNumberTextLabels;
    Ref<GameObject> _milestoneContainerNoNumber;
    Ref<GameObject> _milestoneContainerWithNumber;
    Ref<GameObject> _milestoneContainerWithNumberLocked;
    Ref<GameObject> _progressBarContainer;
    Ref<Slider> _progressBar;
    Ref<GameObject> _progressMarkerContainer;
    Ref<FontController> _progressMarkerTextLabel;
    Ref<Animator> _animator;
    Ref<GameObject> _rewardContainer;
    Ref<RewardListView> _rewardList;
    Ref<GameObject> _rewardAvailableContainer;
    Ref<GameObject> _rewardUnavailableContainer;
    Ref<GameObject> _rewardUnavailableTooltipContainer;
    Ref<GameObject> _rewardCollectedContainer;
    Ref<GameObject> _premiumRewardContainer;
    Ref<RewardListView> _premiumRewardDefaultList;
    Ref<RewardListView> _premiumRewardSocialRewardsList;
    Ref<GameObject> _premiumRewardBackgroundContainer;
    Ref<GameObject> _premiumRewardSpecialContainer;
    Ref<GameObject> _premiumRewardSpecialInfoButtonContainer;
    Ref<GameObject> _premiumRewardAvailableContainer;
    Ref<GameObject> _premiumRewardUnavailableContainer;
    Ref<GameObject> _premiumRewardUnavailableTooltipContainer;
    Ref<GameObject> _premiumRewardCollectedContainer;
    Ref<GameObject> _premiumRewardLockedContainer;
    Ref<GameObject> _premiumRewardLockedTooltipContainer;
    float _premiumUnlockAnimationDelay = 0.1f;
    Ref<GameObject> _deluxeRewardContainer;
    Ref<RewardListView> _deluxeRewardDefaultList;
    Ref<RewardListView> _deluxeRewardSocialRewardsList;
    Ref<GameObject> _deluxeRewardBackgroundContainer;
    Ref<GameObject> _deluxeRewardSpecialContainer;
    Ref<GameObject> _deluxeRewardAvailableContainer;
    Ref<GameObject> _deluxeRewardUnavailableContainer;
    Ref<GameObject> _deluxeRewardUnavailableTooltipContainer;
    Ref<GameObject> _deluxeRewardCollectedContainer;
    Ref<GameObject> _deluxeRewardLockedContainer;
    Ref<GameObject> _deluxeRewardLockedTooltipContainer;
    float _deluxeUnlockAnimationDelay = 0.1f;
    float _upgradeUnlockAnimationDelay = 0.1f;

    int _pointsRequired = 0;
    int _milestoneNumber = 0;
    Ptr<SeasonPassEventMessage> _seasonPass;
    int _rewardIndex = -1;
    std::optional<Items> _reward;
    int _purchasedRewardIndex = -1;
    std::optional<Items> _premiumReward;
    std::optional<Items> _deluxeReward;
    RewardCallback _rewardTappedCallback;
    RewardCallback _rewardDismissedCallback;
    Ptr<DIYItemMessage> _diyReward;
    Ptr<DIYItemMessage> _premiumDiyReward;
    Action<> _milestoneAnimationCompleteCallback;
};

/// The bubble over a reward that cannot be collected yet: why, and what the reward holds.
class SeasonPassRewardTooltipView : public Component {
    DESCRIBED(SeasonPassRewardTooltipView, Component)
public:
    void Configure(const std::string& text, const SeasonPassEvent::Items& rewards);

private:
    Ref<FontController> _tooltipText;
    Ref<RewardListView> _rewardList;
};

/// How season points are earned: a won level, a won hard level, and the multiplier of the first tries.
class SeasonPassPointsInfoView : public Component {
    DESCRIBED(SeasonPassPointsInfoView, Component)
public:
    static constexpr const char* kTemplatePath = "events/seasonpass/SeasonPointsInfoDialog";

    static void Present();
    void Configure();
    void HideDialog();

private:
    Ref<FontController> _regularPointsLabel;
    Ref<FontController> _hardPointsLabel;
    std::vector<Ref<FontController>> _attemptMultiplierLabels;
};

} // namespace velmora
