#pragma once

#include "engine/scene/Component.h"
#include "seasonpass/SeasonPassEvent.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;

class FontController;
class Image;
class RectTransform;
class ScrollRect;
class SeasonPassCellView;
class SeasonPassEventMessage;
class Slider;

/// The season's screen: its name and the time left, the points earned, and the track of milestones that scrolls
/// sideways, from which the player claims each reward reached; the premium and deluxe rows stay locked until the pass
/// is bought from it. After the season's end it collects everything reached at once.
// TODO(season-pass): the featured furniture panel; the all-points tooltips
// ("SEASON_PASS_DIALOG:TOOLTIP_ALL_POINTS_UNCLAIMED", "SEASON_PASS_DIALOG:TOOLTIP_ALL_POINTS_ALL_CLAIMED"); the
// upgrade's upsell tooltip and the new deluxe pass's tutorial.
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
    void OnPremiumUpsellTooltipTapped();

    const std::vector<Ref<SeasonPassCellView>>& Cells() const { return _cellViews; }

private:
    void Start() override;
    void OnDestroy() override;
    /// On a screen on its side, the heading and the buttons stand at the left of the track, which takes the height.
    void LayOutOnItsSide();
    void BuildTrack();
    void ShowPoints();
    void PreparePointsAnimation();
    void PointsAnimationFollowUp();
    float BarSeconds(const SeasonPassCellView& cell, int from, int to) const;
    void CollectEverything();
    void FurnitureCollected(int64_t diyItemId);
    bool FreeRewardTutorialDue() const;
    Routine Countdown();
    Routine ShowUpsellTooltip();

    Ref<GameObject> _touchBlockerContainer;
    Ref<FontController> _eventNameText;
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
    Ref<GameObject> _freeRewardTutorialContainer;
    Ref<GameObject> _postEventContainer;
    Ref<RectTransform> _headingColumn;
    Ref<RectTransform> _trackArea;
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
};

} // namespace velmora
