#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class Button;
class CoroutineHelper;
class CountdownLabel;
class FontController;
class GradientEffect;
class Image;
class PVPLeagueBadgeView;
class PVPRewardMessage;
class RectTransform;
class RewardListView;
class ScrollRect;
class Slider;
struct TouchEventData;

/// How a tier's quantities take their outline's value from the tier's colour.
NAMED_ENUM(QuantityTextOutlineAdjustType, Subtract, Override);

/// One reward tier of the meter: its items in the tier's colours, the points that reach it, and its state: locked,
/// ready to collect, or collected.
class PVPRewardMeterItemView : public Component {
    DESCRIBED(PVPRewardMeterItemView, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPRewardMeterItemView";
    static constexpr char kTooltipTemplate[] = "events/pvp/PVPRewardMeterTooltip";
    static constexpr char kGemIcon[] = "art/icon_gem_bundle";

    /// The picture of a reward of that many coins: a bigger pile from 500, 1,000 and 5,000 on.
    static std::string CoinImage(int coins);
    /// The outline of the quantities on a tier of that colour: its hue, its saturation or the override, and its value
    /// less the dim amount, or the dim amount itself.
    Color QuantityOutline(Color tier) const;

    Ptr<PVPRewardMessage> Reward() const;
    bool IsClaimed() const;
    bool CanClaim() const;
    void Refresh();
    void CollectButtonTapped();
    void TooltipButtonPressed();

    int Index = 0;

private:
    void OnDestroy() override;
    void HideTooltip(const TouchEventData&);

    Ref<GameObject> _locked;
    Ref<GameObject> _unlocked;
    Ref<GameObject> _collected;
    Ref<RewardListView> _lockedRewards;
    Ref<RewardListView> _unlockedRewards;
    Ref<RewardListView> _collectedRewards;
    Ref<Image> _backgroundImage;
    Ref<GradientEffect> _backgroundGradient;
    QuantityTextOutlineAdjustType _quantityTextOutlineAdjustType = QuantityTextOutlineAdjustType::Subtract;
    bool _quantityTextOutlineSaturationOverride = false;
    float _quantityTextOutlineSaturationOverrideAmount = 0.8f;
    float _quantityTextOutlineDimAmount = 0.1f;
    std::vector<Ref<FontController>> _progressNumberTexts;
    Ref<GameObject> _normalProgressNumberContainer;
    Ref<GameObject> _lastProgressNumberContainer;
    Ref<GameObject> _tooltipContainer;
    Ref<GameObject> _tooltipView;
};

/// A league's boundary on the meter's track, with its badge; the top league's offers a tooltip once it is reached.
class PVPRewardMeterDividerView : public Component {
    DESCRIBED(PVPRewardMeterDividerView, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPRewardMeterDividerView";

    void SetAllTooltipsFalse(int currentLeague);
    void OnTooltipButtonPressed();

private:
    void OnDestroy() override;
    void HideTooltip();
    void HandleTouch(const TouchEventData&) { HideTooltip(); }

    Ref<GameObject> _tooltip;
    Ref<Animator> _tooltipAnimator;
    std::string _showTooltipTrigger = "Shown";
    float _tooltipAutoDismissTimeout = 4;
    Ref<Button> _tooltipButton;
    Ptr<CoroutineHelper> _tooltipTimer;
    bool _isTooltipHidden = true;
};

/// The season's progress: a track of reward tiers by league points with a fill of the points now and one of the most
/// ever reached, the league badge, the leaderboard's door and, in the top league, the time left. Reached tiers are
/// collected here. Opened after a match, it first leads through a league's promotion or the season's end, and asks
/// on closing whether to start the next match.
class PVPRewardMeterView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(PVPRewardMeterView, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPRewardMeterView";

    /// A missing callback does nothing. `meterPointsOffset` is the points that the match just brought.
    static void Present(int meterPointsOffset, bool didMatchEnd, Action<Ref<PVPRewardMeterView>> onViewDismiss,
                        bool playTutorial);
    /// How far along the track a value of points reaches, from 0 to 1: each tier owns an equal share, filled linearly
    /// across its own range of points; a first tier at 0 counts as full.
    static float MeterFill(const std::vector<Ptr<PVPRewardMessage>>& tiers, int value);

    void Refresh();
    void LeaderboardButtonPressed();
    void CloseButtonPressed();
    void Invoke() override;
    void ShowPointsTooltip();
    void AdvanceStepOneFTUE();
    void AdvanceStepTwoFTUE();

    bool ShowingLeaderboard = false;

private:
    void Configure(int offset);
    void SetUpTutorial();
    void BuildTrack();
    void OnLayoutComplete();
    void MakeDividers(float width);
    void ScrollToTier(int index, float width);
    void HidePointsTooltip(const TouchEventData&);
    void OnDismissed();
    void OnDestroy() override;

    Ref<RectTransform> _rewardItemViewLayoutContainer;
    Ref<ScrollRect> _scrollRect;
    float _itemWidth = 180;
    std::vector<Ref<RectTransform>> _dynamicFitContainers;
    float _dynamicFitHorizontalPadding = 40;
    float _dynamicFitVerticalPadding = 105;
    float _dividerHorizontalOffset = 10;
    Ref<GameObject> _countdownContainer;
    Ref<CountdownLabel> _countdownLabel;
    Ref<FontController> _currentPointsValue;
    Ref<Slider> _currentPointSlider;
    Ref<Slider> _highestPointsSlider;
    Ref<GameObject> _dividerContainer;
    Ref<GameObject> _leaderboardButton;
    Ref<PVPLeagueBadgeView> _leagueBadgeView;
    std::vector<Ref<Button>> _pointsTooltipButtons;
    Ref<GameObject> _pointsTooltipContainer;
    float _pointsTooltipAutoShowDelay = 1;
    float _pointsTooltipAutoDismissDelay = 5;
    bool _pointsTooltipShouldAutoDismiss = true;
    Ref<GameObject> _closeButton;
    Ref<Animator> _animator;

    std::vector<Ref<PVPRewardMeterItemView>> _items;
    Ptr<CoroutineHelper> _tooltipStep;
    bool _startedWithPositiveOffset = false;
    bool _didMatchEnd = false;
    bool _madeDividers = false;
    bool _dismissed = false;
    bool _playTutorial = false;
};

} // namespace velmora
