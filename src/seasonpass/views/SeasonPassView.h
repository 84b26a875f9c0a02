#pragma once

#include "engine/scene/Component.h"
#include "seasonpass/SeasonPassEvent.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;

class FontController;
class Image;
class TweenController;
class LevelRewardMessage;
class RectTransform;
class RewardListView;
class ScrollRect;
class SeasonPassCellView;
class SeasonPassEventMessage;
class Slider;

/// The season's screen: its name and the time left, the points earned, and the track of milestones that scrolls
/// sideways, from which the player claims each reward reached; the premium and deluxe rows stay locked until the pass
/// is bought from it. After the season's end it collects everything reached at once.
class SeasonPassView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SeasonPassView, Component)
public:
    using RewardType = SeasonPassEvent::RewardType;

    static constexpr const char* kTemplatePath = "events/seasonpass/SeasonPassDialog";
    static constexpr const char* kDeluxeTemplatePath = "events/seasonpass/SeasonPassDialog_Deluxe";
    static constexpr const char* kCellPath = "events/seasonpass/SeasonPassCellView";
    static constexpr const char* kDeluxeCellPath = "events/seasonpass/SeasonPassCellView_Deluxe";

    static void Present(const Ptr<SeasonPassEventMessage>& event, bool suppressPurchaseUpsellTooltip,
                        bool checkPendingPurchases, bool postEventRewardCollection, Action<> dismissCallback);
    /// Whether a screen is up or on its way; a second one is not presented meanwhile.
    static bool CurrentlyShowing();

    void Configure(const Ptr<SeasonPassEventMessage>& event, bool suppressPurchaseUpsellTooltip,
                   bool postEventRewardCollection, Action<> dismissCallback);
    void HideDialog(bool checkPendingPurchases);
    void Close() { HideDialog(true); }
    void Invoke() override { HideDialog(true); }

    void RefreshPurchaseView();
    void RefreshCellViews();
    bool ScrollToView(int viewIndex);
    /// A cell's reward is collected as it is pressed, before its dialog shows it.
    void HandleRewardTapped(int index, RewardType rewardType);
    /// Its dialog has closed: the furniture among it goes on to its room.
    void HandleRewardDismissed(int index, RewardType rewardType);

    /// Runs the points won since the last look along the rope into the milestone they reach, unlocking it.
    void ShowPointsAnimation();
    void HandleMilestoneUnlockAnimationComplete();
    /// The cell whose bar the opening animates; -1 when none is due.
    int CellIndexForAnimation() const { return _currentCellViewIndexForAnimation; }

    /// For a player who has earned every point: the offer of the pass, the rewards still to collect, or all collected.
    void UpdateAllPointsEarnedTooltips(bool setActive);
    bool AllPointsEarnedTooltipShowing() const;
    void OnAllPointsEarnedTooltipTapped();

    void OnInfoButtonTapped();
    void OnPremiumInfoButtonTapped();
    /// The locked premium row asks what it holds: the offer's bubble shows again, unless the pass is bought.
    void OnPremiumUpsellTapped();
    void OnPremiumUpsellTooltipTapped();
    void OnUpgradeUpsellTooltipTapped();
    void OnNewDeluxeTutorialIntroTapped();
    void HandleFreeRewardTutorialTweenControllerComplete();
    void HandleNewDeluxeTutorialTweenControllerComplete();
    /// The featured reward's cell, and why it cannot be collected yet.
    void OnFinalPremiumRewardTapped();
    void OnFeaturedDIYRewardTapped();

    /// The screen's own tutorials: the first free reward, then the premium pass, and later the new deluxe pass.
    bool ShouldShowFreeRewardTutorial() const;
    bool ShouldShowPurchaseTutorial() const;
    bool ShouldShowNewDeluxeTutorial() const;
    bool TutorialActive() const { return _tutorialActive; }
    /// A tutorial's step holds the screen: its note asks for one button, and the close is put away.
    bool TutorialHoldsTheScreen() const;

    const std::vector<Ref<SeasonPassCellView>>& Cells() const { return _cellViews; }

private:
    void Start() override;
    void OnDestroy() override;
    /// On a screen on its side, the heading and the buttons stand at the left of the track, which takes the height.
    void LayOutOnItsSide();
    void FitBuyRowOnItsSide();
    void FillTrackAreaOnItsSide();
    float StepWidth() const;
    void PointFreeRewardNoteAtItsClaim();
    void BuildTrack();
    void ShowPoints();
    void PreparePointsAnimation();
    void PointsAnimationFollowUp();
    float BarSeconds(const SeasonPassCellView& cell, int from, int to) const;
    void CollectEverything();
    void FurnitureCollected(int64_t diyItemId);
    void ShowFeaturedReward();
    void FillFeaturedReward();
    void FitBannerBesideFeaturedReward();
    void SetScrolling(bool enabled);
    void SetTutorialActive(bool active);
    void RefreshCloseButton();
    void LateUpdate() override;
    void HandlePurchaseElsewhere(Ptr<SeasonPassEventMessage> event, SeasonPassEvent::PurchaseType purchaseType);
    Routine Countdown();
    /// The offer's bubble of the next pass up: the upgrade once the premium pass is bought.
    void StartUpsellTooltip();
    Routine ShowUpsellTooltip(Ref<GameObject> tooltip);

    Ref<GameObject> _touchBlockerContainer;
    Ref<GameObject> _closeButtonContainer;
    Ref<FontController> _eventNameText;
    Ref<FontController> _eventNameText3D;
    Ref<FontController> _seasonNumberText;
    Ref<FontController> _timerText;
    Ref<FontController> _pointsProgressText;
    Ref<FontController> _nextRewardText;
    Ref<Slider> _pointsMeter;
    Ref<RectTransform> _rewardsContainer;
    Ref<ScrollRect> _rewardsScrollRect;
    Ref<Image> _bannerImage;
    std::vector<Ref<GameObject>> _premiumLockedContainers;
    std::vector<Ref<GameObject>> _premiumUnlockedContainers;
    std::vector<Ref<GameObject>> _upgradeContainers;
    std::vector<Ref<GameObject>> _deluxeLockedContainers;
    std::vector<Ref<GameObject>> _deluxeUnlockedContainers;
    Ref<GameObject> _premiumUpsellTooltipContainer;
    Ref<GameObject> _upgradeUpsellTooltipContainer;
    Ref<TweenController> _freeRewardTutorialTweenController;
    Ref<GameObject> _freeRewardTutorialContainer;
    Ref<GameObject> _premiumTutorialContainer;
    Ref<GameObject> _newDeluxeTutorialIntroContainer;
    Ref<GameObject> _newDeluxeTutorialActivationContainer;
    Ref<GameObject> _finalPremiumRewardContainer;
    Ref<Image> _diyRewardImage;
    Ref<GameObject> _finalPremiumDIYRewardListContainer;
    Ref<RewardListView> _finalPremiumDIYRewardList;
    Ref<GameObject> _finalPremiumRewardListContainer;
    Ref<RewardListView> _finalPremiumRewardList;
    Ref<FontController> _finalPremiumRewardMilestoneText;
    Ref<GameObject> _finalPremiumRewardLockedContainer;
    Ref<GameObject> _postEventContainer;
    Ref<RectTransform> _headingColumn;
    Ref<RectTransform> _trackArea;
    bool _trackFilledOnItsSide = false;
    Ref<RectTransform> _buyRow;
    Ref<Animator> _animator;
    Ref<FontController> _milestoneUnlockText;
    Ref<GameObject> _allPointsPremiumUpsellTooltipContainer;
    Ref<GameObject> _allPointsUnclaimedTooltipContainer;
    Ref<FontController> _allPointsUnclaimedTooltipText;
    Ref<GameObject> _allPointsClaimedTooltipContainer;
    Ref<FontController> _allPointsClaimedTooltipText;
    /// How long the bar takes to cross a whole milestone.
    float _fullMilestoneProgressBarAnimationDuration = 1;

    Ptr<SeasonPassEventMessage> _seasonPassEvent;
    std::vector<Ref<SeasonPassCellView>> _cellViews;
    Action<> _dismissCallback;
    bool _postEventRewardCollection = false;
    bool _showUpsellTooltip = false;
    bool _tutorialActive = false;
    bool _hidden = false;
    int _scrollTarget = -1;
    int _currentPointsIndex = -1;
    int _currentCellViewIndexForAnimation = -1;
    bool _showUpsellTooltipAfterPointsAnimation = false;
    bool _showAllPointsTooltipAfterPointsAnimation = false;
    bool _viewFinishedShowing = false;
    bool _premiumInfoDialogShowing = false;
    int _featuredRewardViewIndex = -1;
    Ptr<LevelRewardMessage> _finalPremiumReward;
    /// The season's single piece of furniture, which takes the panel in place of the last premium reward.
    std::optional<SeasonPassEvent::DIYRewardInfo> _featuredDIYRewardInfo;
    Routine _premiumUpsellRoutine;
    Routine _upgradeUpsellRoutine;
};

} // namespace velmora
