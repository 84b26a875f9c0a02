#pragma once

#include "engine/core/Signal.h"
#include "ui/back/AndroidBackButtonManager.h"
#include "ui/collections/BasicItemViewControllers.h"
#include "ui/collections/ScrollableViewControllerCollection.h"

namespace velmora {

class AnimatorStateMachineAdapter;
class FollowRectTransformUIObject;
class FontController;
class Image;
class RewardItemMessage;
class ScrollSpatialHandler;
class Slider;
class SweepstakesMeterRewardMessage;
class SweepstakesRewardMeterItemView;

/// The sweepstakes' reward meter: the tickets held, a bar in which each tier owns an equal stretch, and the tiers in a
/// scrolling list, where a reached tier is collected.
class SweepstakesRewardMeterView : public Component,
                                   public IAndroidBackButtonCallbackHandler,
                                   public IScrollableViewControllerCollectionDelegate<
                                       BasicScrollableItemViewController<SweepstakesRewardMeterItemView>>,
                                   public IScrollableViewControllerCollectionCallbackSubscriber {
    DESCRIBED(SweepstakesRewardMeterView, Component)
public:
    using TierController = BasicScrollableItemViewController<SweepstakesRewardMeterItemView>;

    static constexpr const char* kDialogPath = "events/sweepstakes/SweepstakesRewardMeterView";
    static constexpr const char* kTierPath = "events/sweepstakes/SweepstakesRewardMeterItemView";
    static constexpr int kTierPoolLimit = 10;

    static void Present(int meterPointsOffset, Action<Ref<SweepstakesRewardMeterView>> onViewDismiss, bool playTutorial,
                        bool playTutorialUnclaimed);

    /// The bar's fill for so many tickets: each tier an equal part, filled between the tier before and its own.
    static float Progress(int tickets, const std::vector<Ptr<SweepstakesMeterRewardMessage>>& tiers);
    /// The tier that the list opens on: the last reached (and, while some wait, unclaimed) tier with items.
    static int TargetIndex(bool toUnclaimed);

    void Configure(int meterPointsOffset, bool playTutorial, bool playTutorialUnclaimed);
    void Refresh();
    void CloseButtonPressed();
    void LeaderboardButtonPressed();
    void AdvanceStep4CFTUE();
    void FinishRewardUnclaimedFTUE();
    void Invoke() override;
    void OnViewDismiss();
    Signal<>& RewardClaimed() { return _rewardClaimed; }

    int PoolCount() const override;
    Ptr<TierController> MakeViewController(int index) override;
    std::string GetViewControllerPoolKey(int) const override { return kTierPath; }
    LayoutElementConfig GetViewLayoutConfig(int index) const override;
    void OnLayoutComplete() override;

    bool ShowingLeaderboard = false;

private:
    void Hide();

    Ref<RectTransform> _itemViewBoundingContainer;
    Ref<RectTransform> _itemViewLayoutContainer;
    Ref<RectTransform> _itemViewPrefabRect;
    std::vector<Ref<RectTransform>> _dynamicFitContainers;
    float _dynamicFitHorizontalPadding = 40;
    float _dynamicFitVerticalPadding = 105;
    Ref<FontController> _currentPointsValue;
    Ref<Slider> _currentPointSlider;
    Ref<ScrollSpatialHandler> _scrollSpatialHandler;
    Ref<GameObject> _closeButton;
    Ref<GameObject> _leaderboardButton;
    Ref<AnimatorStateMachineAdapter> _animator;
    Ref<FollowRectTransformUIObject> _step07FTUESpotlight;
    Ptr<ScrollableViewControllerCollection<TierController>> _collection;
    Action<Ref<SweepstakesRewardMeterView>> _onViewDismiss;
    Signal<> _rewardClaimed;
    bool _startedWithPositiveOffset = false;
    bool _dismissed = false;
    bool _playTutorial = false;
    bool _playTutorialUnclaimed = false;
    bool _hiding = false;
};

/// One state's look of a meter tier for a number of rewards: their pictures and amounts.
class SweepstakesRewardStateFields : public Component {
    DESCRIBED(SweepstakesRewardStateFields, Component)
public:
    std::vector<Ref<Image>> images;
    std::vector<Ref<FontController>> quantityTexts;
};

/// One tier of the reward meter: its ticket count, its rewards, and whether it is locked, to collect or collected.
class SweepstakesRewardMeterItemView : public Component {
    DESCRIBED(SweepstakesRewardMeterItemView, Component)
public:
    enum class QuantityTextOutlineAdjustType { Subtract = 0, Override = 1 };

    struct GradientData {
        DESCRIBED_RECORD(GradientData)
        Color color1;
        Color color2;
    };

    /// The picture and the amount text of a reward on a tier.
    static std::string ImageOf(const RewardItemMessage& item);
    static std::string QuantityTextOf(const RewardItemMessage& item);

    void Configure(int index, int poolCount, const Ref<SweepstakesRewardMeterView>& meter);
    Ptr<SweepstakesMeterRewardMessage> Reward() const;
    bool IsClaimed() const;
    bool CanClaim() const;
    void Refresh();
    void CollectButtonTapped();
    /// The colour of the amounts' outline, from the tier's background.
    Color OutlineColor(const GradientData& gradient) const;

    int Index = 0;
    int PoolCount = 0;

private:
    Ref<GameObject> _locked;
    Ref<GameObject> _unlocked;
    Ref<GameObject> _collected;
    std::vector<Ref<SweepstakesRewardStateFields>> _lockedStates;
    std::vector<Ref<SweepstakesRewardStateFields>> _unlockedStates;
    std::vector<Ref<SweepstakesRewardStateFields>> _collectedStates;
    Ref<Image> _backgroundImage;
    std::vector<Ref<FontController>> _progressNumberTexts;
    Ref<GameObject> _normalProgressNumberContainer;
    Ref<GameObject> _lastProgressNumberContainer;
    GradientData _gradient1;
    GradientData _gradient2;
    int _quantityTextOutlineAdjustType = 0;
    bool _quantityTextOutlineSaturationOverride = false;
    float _quantityTextOutlineSaturationOverrideAmount = 0.8f;
    float _quantityTextOutlineDimAmount = 0.1f;
    Ref<SweepstakesRewardMeterView> _meter;
};

} // namespace velmora
