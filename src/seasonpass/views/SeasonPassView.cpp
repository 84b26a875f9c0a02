/*
 * Runs the season pass screen: the track of steps, the points, the tutorial notes, the tooltips
 * that sell the pass and the collection after a season's end. `Present` lets in one screen at a
 * time, and `Configure` fills it and decides what to scroll to, animate or point out. `Start`
 * carries those decisions out. Later taps and purchases change the season's shared record, and the
 * cells are refreshed from it. `HideDialog` is the way out and refuses while a tutorial step holds
 * the screen.
 */
#include "seasonpass/views/SeasonPassView.h"

#include "engine/animation/Animator.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Global.h"
#include "home/HomeController.h"
#include "home/diy/RewardedFurniture.h"
#include "hud/episodes/EpisodeView.h"
#include "messages/content/DIYMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "rewards/RewardListView.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/info/RewardedFurnitureInfoView.h"
#include "seasonpass/views/SeasonPassCellView.h"
#include "seasonpass/views/SeasonPassFTUEView.h"
#include "seasonpass/views/SeasonPassGenericView.h"
#include "seasonpass/views/SeasonPassRewardView.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tweens/TweenController.h"

namespace velmora {

namespace {

using SeasonPassEvent::PurchaseType;
using SeasonPassEvent::Track;

constexpr float kUpsellTooltipSeconds = 10;
const int kMilestoneUnlockTrigger = Animator::StringToHash("MilestoneUnlock");
/// The width of the heading beside the track on a screen on its side, and how much it is shrunk to it.
constexpr float kSideColumnWidth = 440;
constexpr float kSideColumnScale = 0.84f;
/// On a screen on its side the track's rows are drawn larger to fill the height of their panel, up to this much,
/// and no larger than shows this many steps beside the rows' heads: one and a half in sight asked for a scroll at
/// every step.
constexpr float kMaxSideTrackScale = 1.5f;
constexpr float kStepsInSightOnItsSide = 3.5f;
constexpr float kMargin = 16;
/// Where the tip of a bubble over the buy button stands on a screen on its side.
constexpr float kSideTooltipHeight = 150;
constexpr const char* kBannerFormat = "{0}_banner";
/// Between the season's art and the grand prize's card beside it, room for the card's lock.
constexpr float kBannerGap = 24;

// One flag for all instances: `Present` sets it, and `HideDialog` clears it, or `OnDestroy` for a
// screen that went without being hidden.
Global<bool> currentlyShowing;

// In a season with a deluxe pass, a player who owns just the premium one has not bought the
// highest tier and is still shown the upgrade.
bool HighestTierBought(const SeasonPassEventMessage& event) {
    return SeasonPassEvent::IsDeluxe(event) ? SeasonPassEvent::DeluxePurchased(event)
                                            : SeasonPassEvent::PremiumPurchased(event);
}

// Gives the id of the first item that is furniture, or 0 when none is; ids of 0 or less mean that
// an item is something else.
int64_t FirstFurniture(const SeasonPassEvent::Items& items) {
    for (const Ptr<RewardItemMessage>& item : items) {
        if (item->diyItemId > 0) {
            return item->diyItemId;
        }
    }
    return 0;
}

} // namespace

void SeasonPassView::Present(const Ptr<SeasonPassEventMessage>& event, bool suppressPurchaseUpsellTooltip,
                             bool checkPendingPurchases, bool postEventRewardCollection, Action<> dismissCallback) {
    if (*currentlyShowing || !event) {
        return;
    }
    // Set before the screen is configured, which clears it again when the season has no record to show: a screen
    // that closed itself leaves the way open for the next.
    *currentlyShowing = true;
    const char* path = SeasonPassEvent::IsDeluxe(*event) ? kDeluxeTemplatePath : kTemplatePath;
    BasicDialogViewController<SeasonPassView>::Present(path, [=](Ref<SeasonPassView> view) {
        view->Configure(event, suppressPurchaseUpsellTooltip, postEventRewardCollection, dismissCallback);
    });
    if (checkPendingPurchases) {
        AppController::CheckPendingPurchases();
    }
}

bool SeasonPassView::CurrentlyShowing() {
    return *currentlyShowing;
}

void SeasonPassView::Configure(const Ptr<SeasonPassEventMessage>& event, bool suppressPurchaseUpsellTooltip,
                               bool postEventRewardCollection, Action<> dismissCallback) {
    // These are stored before anything can close the screen, because `HideDialog` runs
    // `_dismissCallback` and the tutorial tests read the other two.
    _seasonPassEvent = event;
    _postEventRewardCollection = postEventRewardCollection;
    _dismissCallback = std::move(dismissCallback);
    if (!SeasonPassEvent::UserEvent(*event)) {
        return HideDialog(true);
    }
    if (Screen::Width() > Screen::Height()) {
        LayOutOnItsSide();
    }
    SetActiveIfNotNull(_touchBlockerContainer, postEventRewardCollection);
    SetActiveIfNotNull(_postEventContainer, postEventRewardCollection);
    // Ends the countdown of an earlier configuration, which would otherwise run on beside the one
    // started at the end of this method.
    StopAllCoroutines();
    SetTextIfNotNull(_eventNameText, SeasonPassEvent::Name(*event));
    SetTextIfNotNull(_eventNameText3D, SeasonPassEvent::Name(*event));
    SetTextIfNotNull(_seasonNumberText, Localize("SEASON_PASS:SEASON_NUMBER", SeasonPassEvent::SeasonId(*event)));
    SeasonPassEvent::LoadThemedAssetIntoImage(*event, kBannerFormat, _bannerImage);
    RefreshPurchaseView();
    BuildTrack();
    // The track can be enlarged only after `BuildTrack`, because the scale depends on the distance
    // between two built cells.
    if (Screen::Width() > Screen::Height()) {
        FillTrackAreaOnItsSide();
    }
    // Needs the featured reward and its step's index, which `BuildTrack` has just found.
    ShowFeaturedReward();
    ShowPoints();
    // Settled before the tooltips and the scroll target, both of which give way to a tutorial.
    SetTutorialActive(ShouldShowFreeRewardTutorial() || ShouldShowPurchaseTutorial() || ShouldShowNewDeluxeTutorial());
    PreparePointsAnimation();
    // A target of -1 makes `ScrollToView` do nothing, so the track stays at its start, where the
    // free reward is. This must follow `PreparePointsAnimation`, which may have set a target of
    // its own.
    if (_tutorialActive) {
        _scrollTarget = -1;
    }
    // The pass is offered only while there are points left to earn and a tier left to buy, and not
    // during a tutorial or the collection after the season.
    _showUpsellTooltip = !suppressPurchaseUpsellTooltip && !postEventRewardCollection && !_tutorialActive &&
                         !SeasonPassEvent::HasEarnedMaxPoints(*event) && !HighestTierBought(*event);
    // With points to animate, the tooltip waits until `PointsAnimationFollowUp`, so the two don't
    // compete for the player's eye.
    if (_showUpsellTooltip && _currentCellViewIndexForAnimation >= 0) {
        _showUpsellTooltip = false;
        _showUpsellTooltipAfterPointsAnimation = true;
    }
    const std::string name = SeasonPassEvent::Name(*event);
    SetTextIfNotNull(_allPointsUnclaimedTooltipText, Localize("SEASON_PASS_DIALOG:TOOLTIP_ALL_POINTS_UNCLAIMED", name));
    SetTextIfNotNull(_allPointsClaimedTooltipText, Localize("SEASON_PASS_DIALOG:TOOLTIP_ALL_POINTS_ALL_CLAIMED", name));
    UpdateAllPointsEarnedTooltips(false);
    // The tooltip for a finished track waits for the points animation in the same way.
    if (!_tutorialActive && !postEventRewardCollection && SeasonPassEvent::HasEarnedMaxPoints(*event)) {
        if (_currentCellViewIndexForAnimation >= 0) {
            _showAllPointsTooltipAfterPointsAnimation = true;
        } else {
            UpdateAllPointsEarnedTooltips(true);
        }
    }
    SetActiveIfNotNull(_premiumUpsellTooltipContainer, false);
    SetActiveIfNotNull(_upgradeUpsellTooltipContainer, false);
    SetActiveIfNotNull(_freeRewardTutorialContainer, false);
    SetScrolling(true);
    // The free reward's note goes first. If it is due, this one stays hidden until
    // `HandleRewardDismissed` brings it up after the first reward.
    SetActiveIfNotNull(_premiumTutorialContainer, ShouldShowPurchaseTutorial() && !ShouldShowFreeRewardTutorial());
    SetActiveIfNotNull(_newDeluxeTutorialIntroContainer, ShouldShowNewDeluxeTutorial());
    SetActiveIfNotNull(_newDeluxeTutorialActivationContainer, false);
    // Started last, because the countdown closes the screen when the season is already over.
    StartCoroutine(Countdown());
}

void SeasonPassView::LayOutOnItsSide() {
    if (_headingColumn) {
        _headingColumn->SetAnchors({0, 1}, {0, 1});
        _headingColumn->SetPivot({0, 1});
        // The width is divided by the scale that is applied below: 440 / 0.84 is about 524, which
        // is drawn 440 wide again.
        _headingColumn->SetSizeDelta({kSideColumnWidth / kSideColumnScale, _headingColumn->GetRect().height});
        _headingColumn->SetAnchoredPosition({kMargin, -kMargin});
        _headingColumn->SetLocalScale(Vec3(kSideColumnScale));
    }
    if (_trackArea) {
        // Leaves 440 + 2 * 16 = 472 units at the left for the heading and its margins, and 16 on
        // the other sides, counted from the area's anchors.
        _trackArea->SetOffsetMin({kSideColumnWidth + 2 * kMargin, kMargin});
        _trackArea->SetOffsetMax({-kMargin, -kMargin});
    }
    // The bubbles over the button that buys the pass follow it to the heading's column.
    for (const Ref<GameObject>& tooltip :
         {_premiumUpsellTooltipContainer, _upgradeUpsellTooltipContainer, _premiumTutorialContainer,
          _newDeluxeTutorialActivationContainer, _allPointsPremiumUpsellTooltipContainer,
          _allPointsUnclaimedTooltipContainer, _allPointsClaimedTooltipContainer}) {
        if (const Ref<RectTransform> place = tooltip ? tooltip->GetComponent<RectTransform>() : nullptr) {
            place->SetAnchors({0, 0}, {0, 0});
            // The middle of the heading's column: 16 + 440 / 2 = 236 units from the left edge.
            place->SetAnchoredPosition({kMargin + kSideColumnWidth / 2, kSideTooltipHeight});
        }
    }
    if (_buyRow) {
        _buyRow->SetAnchors({0, 0}, {0, 0});
        // With the pivot at the middle of its lower edge, the row shrinks evenly from both sides
        // in `FitBuyRowOnItsSide` and stays centred in the column.
        _buyRow->SetPivot({0.5f, 0});
        _buyRow->SetAnchoredPosition({kMargin + kSideColumnWidth / 2, 2 * kMargin});
        FitBuyRowOnItsSide();
    }
}

/// The track is laid out for a phone's tall panel. On a screen on its side the rows' heads and the scrolled steps are
/// drawn at one scale: as large as fills the panel's height, unless that shows fewer steps beside the heads than
/// `kStepsInSightOnItsSide`. The panel then takes the rows' height, halfway down the heading's column, instead of
/// leaving its lower part empty.
void SeasonPassView::FillTrackAreaOnItsSide() {
    const Ref<Transform> headsAt = _trackArea ? _trackArea->Find("Heads") : nullptr;
    const Ref<RectTransform> heads = headsAt ? headsAt->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    const Ref<RectTransform> scroll = _rewardsScrollRect ? _rewardsScrollRect->GetComponent<RectTransform>() : nullptr;
    // The steps below multiply positions as they stand, so a second run would enlarge what is
    // already enlarged. The flag is set only once both parts have been found; `Configure` and
    // `Start` can therefore both call this.
    if (!heads || !scroll || std::exchange(_trackFilledOnItsSide, true)) {
        return;
    }
    // The cells have just been made, and their places and sizes are not settled until the layout
    // has run.
    Canvas::ForceUpdateCanvases();
    const Vec2 headsAtRest = heads->AnchoredPosition();
    const float bottomInset = scroll->OffsetMin().y;
    // The full height that the rows need: the gap above the heads, the heads and the inset below.
    // Heads at y -40 and 400 high with an inset of 20 need 460, so a panel 600 high would allow a
    // scale of about 1.3.
    const float rows = -headsAtRest.y + heads->GetRect().height + bottomInset;
    const float height = _trackArea->GetRect().height;
    const float width = _trackArea->GetRect().width;
    const float right = -scroll->OffsetMax().x;
    if (rows <= 0) {
        return;
    }
    float scale = std::min(height / rows, kMaxSideTrackScale);
    if (const float step = StepWidth(); step > 0) {
        // The left inset and the steps grow with the scale, while the right inset does not. With a
        // width of 1000, insets of 120 and 20 and steps of 200, the limit is 980 / (120 + 700),
        // about 1.195, and it wins over the 1.3 that the height would allow.
        scale = std::min(scale, (width - right) / (scroll->OffsetMin().x + kStepsInSightOnItsSide * step));
    }
    // Half of the height left over goes above the rows and half below; it is 0 when the rows fill
    // the panel.
    const float spare = std::max(0.f, height - rows * scale) / 2;
    _trackArea->SetOffsetMin({_trackArea->OffsetMin().x, _trackArea->OffsetMin().y + spare});
    _trackArea->SetOffsetMax({_trackArea->OffsetMax().x, _trackArea->OffsetMax().y - spare});
    heads->SetLocalScale(Vec3(scale));
    heads->SetAnchoredPosition(headsAtRest * scale);
    // Both insets are read before the anchors change, because offsets are measured from the
    // anchors and would mean something else afterwards.
    const float left = scroll->OffsetMin().x * scale;
    const float top = -scroll->OffsetMax().y * scale;
    scroll->SetAnchors({0, 1}, {0, 1});
    scroll->SetPivot({0, 1});
    scroll->SetAnchoredPosition({left, -top});
    // The size is given in the view's own units, before its scale, hence the division. In the
    // example above, (1000 - 143.4 - 20) / 1.195 is 700, just the three and a half steps of 200.
    scroll->SetSizeDelta({(width - left - right) / scale, (height - 2 * spare - top - bottomInset) / scale});
    scroll->SetLocalScale(Vec3(scale));
}

/// From one step's left edge to the next's, as the track lays them out; a step's width for a track of one.
float SeasonPassView::StepWidth() const {
    // 0 tells the caller that there is no step to measure, and the limit on steps in sight is then
    // left out.
    if (!_rewardsContainer || _cellViews.empty() || !_cellViews.front()) {
        return 0;
    }
    const RectTransform& first = RectTransform::Of(*_cellViews.front());
    if (_cellViews.size() < 2 || !_cellViews[1]) {
        return first.GetRect().width;
    }
    const RectTransform& space = *_rewardsContainer;
    // Taking the distance between left edges counts the gap between cells as well: edges at 0 and
    // 210 give 210, though a cell may be 200 wide.
    return RectUtility::BoundsIn(RectTransform::Of(*_cellViews[1]), space).x - RectUtility::BoundsIn(first, space).x;
}

/// The buttons under the heading change with what is bought, the upgrade and the bought ticket being wider than the
/// column together: the row is drawn smaller to stay within it.
void SeasonPassView::FitBuyRowOnItsSide() {
    // `RefreshPurchaseView` calls this on any screen, so the upright one is turned away here.
    if (!_buyRow || Screen::Width() <= Screen::Height()) {
        return;
    }
    _buyRow->SetLocalScale(Vec3(1));
    // The row's buttons may just have been switched, and its new width is known only after the
    // layout has run.
    Canvas::ForceUpdateCanvases();
    // A row 550 wide is scaled to 440 / 550 = 0.8, and one 300 wide to 440 / 440 = 1, so it is
    // never enlarged.
    _buyRow->SetLocalScale(Vec3(kSideColumnWidth / std::max(kSideColumnWidth, _buyRow->GetRect().width)));
}

// This and the next two tests read the current state each time they are called. Once the first
// reward is collected and its tutorial completed, this one turns false, which lets the next step
// take over.
bool SeasonPassView::ShouldShowFreeRewardTutorial() const {
    return _seasonPassEvent && !_postEventRewardCollection && !HasCompletedTutorial(Tutorials::SeasonPassFreeReward) &&
           SeasonPassEvent::HasInitialRewardToCollect(*_seasonPassEvent, RewardType::Regular);
}

bool SeasonPassView::ShouldShowPurchaseTutorial() const {
    return _seasonPassEvent && !_postEventRewardCollection && !HasCompletedTutorial(Tutorials::SeasonPassPremium) &&
           !SeasonPassEvent::Purchased(*_seasonPassEvent);
}

// Asks for the premium tutorial to be completed, where the purchase tutorial asks for the
// opposite, so these two are never due together.
bool SeasonPassView::ShouldShowNewDeluxeTutorial() const {
    return _seasonPassEvent && !_postEventRewardCollection && SeasonPassEvent::IsDeluxe(*_seasonPassEvent) &&
           HasCompletedTutorial(Tutorials::SeasonPassPremium) && !HasCompletedTutorial(Tutorials::SeasonPassDeluxe) &&
           !SeasonPassEvent::Purchased(*_seasonPassEvent);
}

void SeasonPassView::SetScrolling(bool enabled) {
    if (_rewardsScrollRect) {
        _rewardsScrollRect->SetHorizontal(enabled);
    }
}

// Merges the regular and the premium track into one row of cells, one for each level, and notes
// the step to scroll to, the step reached and the step of the featured reward. Both tracks must be
// sorted by rising level, since the merge compares just their next entries.
void SeasonPassView::BuildTrack() {
    if (!_rewardsContainer) {
        return;
    }
    for (const Ref<Transform>& child : _rewardsContainer->Children()) {
        // The old children are removed at once, so that they take up no room when the layout is
        // measured later in the same call.
        DestroyImmediate(child->GetGameObject());
    }
    _cellViews.clear();
    SeasonPassEventMessage& event = *_seasonPassEvent;
    const Track& regular = SeasonPassEvent::Rewards(event);
    const Track& premium = SeasonPassEvent::PremiumRewards(event);
    const int points = SeasonPassEvent::Points(event);
    const char* cellPath = SeasonPassEvent::IsDeluxe(event) ? kDeluxeCellPath : kCellPath;
    size_t i = 0;
    size_t j = 0;
    int firstUnclaimed = -1;
    int current = -1;
    _featuredDIYRewardInfo = SeasonPassEvent::GetFeaturedDIYRewardInfo(event, true);
    const std::optional<SeasonPassEvent::DIYRewardInfo>& featured = _featuredDIYRewardInfo;
    // The final premium reward stands in only when no furniture is featured, so at most one of the
    // two is set.
    _finalPremiumReward = featured ? nullptr : SeasonPassEvent::GetFinalReward(event, RewardType::Premium);
    _featuredRewardViewIndex = -1;
    while (i < regular.size() || j < premium.size()) {
        const bool hasRegular = i < regular.size();
        const bool hasPremium = j < premium.size();
        // The lower level goes next, and equal levels share a cell. Regular levels 0, 10 and 30
        // with premium levels 10 and 20 make four cells: 0 regular, 10 both, 20 premium, 30
        // regular.
        const bool useRegular = hasRegular && (!hasPremium || regular[i]->level <= premium[j]->level);
        const bool usePremium = hasPremium && (!hasRegular || premium[j]->level <= regular[i]->level);
        const int requirement = useRegular ? regular[i]->level : premium[j]->level;
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(_rewardsContainer->GetGameObject(), cellPath);
        const Ref<SeasonPassCellView> cell = made ? made->GetComponent<SeasonPassCellView>() : nullptr;
        if (!cell) {
            return;
        }
        made->SetName(Concat("Season Pass Reward: ", requirement, " points"));
        const int n = static_cast<int>(_cellViews.size());
        const Track* deluxe = SeasonPassEvent::GetRewards(event, RewardType::Deluxe);
        // The deluxe track is read at the premium index, not by its own level: its entry j belongs
        // to the step of premium entry j. If it is shorter, the later steps have no deluxe reward.
        const bool hasDeluxe = usePremium && deluxe && j < deluxe->size();
        // A track without a reward at this level is passed as -1 and null. `n` counts cells, while
        // `i` and `j` are places in their own tracks, and the two differ as soon as one track
        // skips a level.
        cell->Configure(_seasonPassEvent, requirement, n, useRegular ? int(i) : -1,
                        useRegular ? &regular[i]->items : nullptr, usePremium ? int(j) : -1,
                        usePremium ? &premium[j]->items : nullptr, hasDeluxe ? &(*deluxe)[j]->items : nullptr,
                        Bind(this, &SeasonPassView::HandleRewardTapped),
                        Bind(this, &SeasonPassView::HandleRewardDismissed), points);
        // A cell's bar runs to the next milestone, which is known only now, so the cell before is
        // given the requirement and its bar is drawn again.
        if (!_cellViews.empty()) {
            _cellViews.back()->PointsRequiredForNextMilestone = requirement;
            _cellViews.back()->RefreshProgressBar(points);
        }
        if ((featured && requirement == featured->pointsRequired) ||
            (_finalPremiumReward && requirement == _finalPremiumReward->level)) {
            _featuredRewardViewIndex = n;
        }
        _cellViews.push_back(cell);
        const bool collectable =
            (useRegular && SeasonPassEvent::CanCollectReward(event, int(i), RewardType::Regular)) ||
            (usePremium && SeasonPassEvent::CanCollectReward(event, int(j), RewardType::Premium)) ||
            (usePremium && SeasonPassEvent::CanCollectReward(event, int(j), RewardType::Deluxe));
        // Keeps the first cell with something to collect in any of the three tracks.
        if (firstUnclaimed < 0 && collectable) {
            firstUnclaimed = n;
        }
        // Ends as the last step reached: with levels 0, 10 and 30, 15 points give 1. It stays -1
        // while no step is reached.
        if (points >= requirement) {
            current = n;
        }
        // A shared level moves both tracks on, otherwise its rewards would come up again in a cell
        // of their own.
        i += useRegular ? 1 : 0;
        j += usePremium ? 1 : 0;
    }
    RefreshCellViews();
    _currentPointsIndex = current;
    // A reward waiting to be collected is worth more than the latest step reached; -1 leaves the
    // track where it is.
    _scrollTarget = firstUnclaimed >= 0 ? firstUnclaimed : current;
}

void SeasonPassView::ShowFeaturedReward() {
    FillFeaturedReward();
    FitBannerBesideFeaturedReward();
}

/// The grand prize's card stands at the banner's right end: the season's art is drawn in what the card leaves. On a
/// screen on its side the heading's column leaves the art too little beside the card, and the card stands under it.
void SeasonPassView::FitBannerBesideFeaturedReward() {
    const Ref<RectTransform> art = _bannerImage ? _bannerImage->GetComponent<RectTransform>() : nullptr;
    const Ref<RectTransform> card =
        _finalPremiumRewardContainer ? _finalPremiumRewardContainer->GetComponent<RectTransform>() : nullptr;
    const Ref<Transform> parent = card ? card->Parent() : nullptr;
    const Ref<RectTransform> banner = parent ? parent->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    // If the image is the banner itself, there is no separate art that could make room for the
    // card.
    if (!art || !card || !banner || art.Get() == banner.Get()) {
        return;
    }
    const bool shown = _finalPremiumRewardContainer->ActiveSelf();
    if (Screen::Width() <= Screen::Height()) {
        // A card 200 wide pushes the art's right edge in by 224; a hidden card gives it the full
        // width back.
        art->SetOffsetMax({shown ? -(card->GetRect().width + kBannerGap) : 0, art->OffsetMax().y});
        return;
    }
    // What an earlier call put under the art is taken off first, so that repeated calls don't make
    // the banner grow. A banner of 200 with a card 100 high becomes 200 + 124 = 324, and the next
    // call starts again from 324 - 124 = 200.
    const float artHeight = banner->GetRect().height - art->OffsetMin().y;
    const float below = shown ? card->GetRect().height + kBannerGap : 0;
    card->SetAnchors({0.5f, 0}, {0.5f, 0});
    card->SetPivot({0.5f, 0});
    card->SetAnchoredPosition({0, 0});
    art->SetOffsetMin({art->OffsetMin().x, below});
    banner->SetHeight(artHeight + below);
}

void SeasonPassView::FillFeaturedReward() {
    if (!_finalPremiumRewardContainer) {
        return;
    }
    const std::optional<SeasonPassEvent::DIYRewardInfo>& featured = _featuredDIYRewardInfo;
    // A track with neither featured furniture nor a final premium reward has no card at all.
    if (!featured && !_finalPremiumReward) {
        _finalPremiumRewardContainer->SetActive(false);
        return;
    }
    _finalPremiumRewardContainer->SetActive(true);
    const auto fill = [](const Ref<RewardListView>& list, const SeasonPassEvent::Items& items) {
        if (list) {
            list->Config(
                items, [](int seconds) { return TimeUtils::FormatShortTimeString(seconds); }, true, "",
                EventRewardBoxType::None, true);
        }
    };
    // Templates differ in what they offer here. One with both lists switches between them, one
    // without shows furniture as a single image and other rewards in the plain list, and where a
    // final reward has no list the card is hidden.
    if (_finalPremiumDIYRewardListContainer && _finalPremiumRewardListContainer) {
        _finalPremiumDIYRewardListContainer->SetActive(featured.has_value());
        _finalPremiumRewardListContainer->SetActive(!featured);
        if (featured) {
            const SeasonPassEvent::Track* track = SeasonPassEvent::GetRewards(*_seasonPassEvent, featured->rewardType);
            // The featured place is checked against the track before it is used, and the list is
            // left unfilled if it does not fit.
            if (track && featured->rewardIndex >= 0 && featured->rewardIndex < std::ssize(*track)) {
                fill(_finalPremiumDIYRewardList, (*track)[size_t(featured->rewardIndex)]->items);
            }
        } else {
            fill(_finalPremiumRewardList, _finalPremiumReward->items);
        }
    } else if (featured) {
        RewardedFurniture::LoadFirstThumbailIntoImage(featured->diyItem, _diyRewardImage, false);
    } else if (_finalPremiumRewardListContainer) {
        _finalPremiumRewardListContainer->SetActive(true);
        fill(_finalPremiumRewardList, _finalPremiumReward->items);
    } else {
        _finalPremiumRewardContainer->SetActive(false);
    }
    // The number is the cell's place in the track, counted from 0, as in the milestone animation.
    SetTextIfNotNull(_finalPremiumRewardMilestoneText, std::to_string(_featuredRewardViewIndex));
    // The final reward is from the premium track and can always be locked. Furniture can be locked
    // only when it is not in the regular track.
    const bool lockable = _finalPremiumReward || (featured && featured->rewardType != RewardType::Regular);
    SetActiveIfNotNull(_finalPremiumRewardLockedContainer, lockable && !SeasonPassEvent::Purchased(*_seasonPassEvent));
}

// While a step's note holds the track still at the reward it asks for, the grand prize does not scroll it away.
void SeasonPassView::OnFeaturedDIYRewardTapped() {
    const std::optional<SeasonPassEvent::DIYRewardInfo>& featured = _featuredDIYRewardInfo;
    // `ScrollToView` gives true only for an index with a cell behind it, so the access below needs
    // no check of its own.
    if (!featured || TutorialHoldsTheScreen() || !ScrollToView(_featuredRewardViewIndex)) {
        return;
    }
    const Ref<SeasonPassCellView>& cell = _cellViews[size_t(_featuredRewardViewIndex)];
    const bool paid = featured->rewardType != RewardType::Regular;
    // The missing pass is pointed out before missing points. When neither is missing, the tap just
    // scrolls to the step.
    if (paid && !SeasonPassEvent::PremiumPurchased(*_seasonPassEvent)) {
        cell->OnLockedPremiumRewardButtonPressed();
    } else if (SeasonPassEvent::Points(*_seasonPassEvent) < featured->pointsRequired) {
        if (paid) {
            cell->OnUnavailablePremiumRewardButtonPressed();
        } else {
            cell->OnUnavailableRewardButtonPressed();
        }
    }
}

void SeasonPassView::OnFinalPremiumRewardTapped() {
    // One card serves both kinds of reward, so a tap on featured furniture is passed on.
    if (_featuredDIYRewardInfo) {
        return OnFeaturedDIYRewardTapped();
    }
    if (!_finalPremiumReward || TutorialHoldsTheScreen() || !ScrollToView(_featuredRewardViewIndex)) {
        return;
    }
    const Ref<SeasonPassCellView>& cell = _cellViews[size_t(_featuredRewardViewIndex)];
    if (!SeasonPassEvent::PremiumPurchased(*_seasonPassEvent)) {
        cell->OnLockedPremiumRewardButtonPressed();
    } else if (SeasonPassEvent::Points(*_seasonPassEvent) < _finalPremiumReward->level) {
        cell->OnUnavailablePremiumRewardButtonPressed();
    }
}

void SeasonPassView::ShowPoints() {
    SeasonPassEventMessage& event = *_seasonPassEvent;
    const int points = SeasonPassEvent::Points(event);
    const int max = SeasonPassEvent::GetMaxPoints(event);
    // Points beyond the last step are capped: 130 of 100 reads 100/100.
    SetTextIfNotNull(_pointsProgressText, Format("{0}/{1}", std::min(points, max), max));
    if (_pointsMeter) {
        // A season without any points to earn shows a full meter instead of dividing by 0.
        _pointsMeter->SetNormalizedValue(max > 0 ? std::min(1.f, float(points) / float(max)) : 1.f);
    }
    const int toNext = SeasonPassEvent::GetPointsToNextMilestone(event);
    SetTextIfNotNull(_nextRewardText,
                     toNext < 0 ? Localize("SEASON_PASS:ALL_REACHED") : Localize("SEASON_PASS:NEXT_REWARD", toNext));
}

// Sets the cells back to the points the player saw last, so that the gain can be played from
// there, and notes the cell in which it ends. `ShowPointsAnimation` plays it once the screen has
// started.
void SeasonPassView::PreparePointsAnimation() {
    SeasonPassEventMessage& event = *_seasonPassEvent;
    const int points = SeasonPassEvent::Points(event);
    // If the points are lower than those last seen, the mark comes down with them, so that the
    // next gain is animated from the right place.
    if (points < SeasonPassEvent::LastSeenPoints(event)) {
        SeasonPassEvent::SetLastSeenPoints(event, points);
    }
    _currentCellViewIndexForAnimation = -1;
    const int index = _currentPointsIndex;
    if (SeasonPassEvent::LastSeenPoints(event) >= points || index < 0 || index >= std::ssize(_cellViews)) {
        return;
    }
    _currentCellViewIndexForAnimation = index;
    // Only the last milestone crossed is animated: those before it show as reached already.
    if (index > 0 && _cellViews[size_t(index - 1)]) {
        const Ref<SeasonPassCellView>& previous = _cellViews[size_t(index - 1)];
        // With steps at 0, 10, 30 and 60, 5 points last seen and 35 now, the index is 2 and the
        // mark is raised from 5 to 10. The animation then runs from 10 to 30 and from 30 to 35.
        if (SeasonPassEvent::LastSeenPoints(event) < previous->PointsRequired()) {
            SeasonPassEvent::SetLastSeenPoints(event, previous->PointsRequired());
        }
        previous->Refresh(SeasonPassEvent::LastSeenPoints(event));
    }
    if (_cellViews[size_t(index)]) {
        _cellViews[size_t(index)]->Refresh(SeasonPassEvent::LastSeenPoints(event));
    }
    // Replaces the target that `BuildTrack` chose: the animated step has to be in sight, even if
    // an earlier reward is still unclaimed.
    _scrollTarget = index;
}

float SeasonPassView::BarSeconds(const SeasonPassCellView& cell, int from, int to) const {
    // A full bar takes the whole duration and a part of it its share: 5 points of a span of 20 at
    // 2 seconds take half a second. A cell with no higher milestone after it takes 0.
    const int span = cell.PointsRequiredForNextMilestone - cell.PointsRequired();
    return span > 0 ? _fullMilestoneProgressBarAnimationDuration * float(to - from) / float(span) : 0.f;
}

// Plays the gain in one of two ways. Within a step, the cell's own bar grows and
// `PointsAnimationFollowUp` ends it. Across a milestone, the previous bar fills first, then the
// unlock plays, and `HandleMilestoneUnlockAnimationComplete` goes on with the cell's own bar.
void SeasonPassView::ShowPointsAnimation() {
    const int index = _currentCellViewIndexForAnimation;
    if (index < 0 || index >= std::ssize(_cellViews) || !_cellViews[size_t(index)]) {
        return;
    }
    SeasonPassEventMessage& event = *_seasonPassEvent;
    const Ref<SeasonPassCellView> cell = _cellViews[size_t(index)];
    const int lastSeen = SeasonPassEvent::LastSeenPoints(event);
    const int points = SeasonPassEvent::Points(event);
    if (lastSeen < cell->PointsRequired() && index > 0 && _cellViews[size_t(index - 1)]) {
        const Ref<SeasonPassCellView> previous = _cellViews[size_t(index - 1)];
        const int start = std::max(lastSeen, previous->PointsRequired());
        // Blocks touches until the milestone's own animation is over, as the callbacks rely on the
        // cells and the index staying as they are.
        SetActiveIfNotNull(_touchBlockerContainer, true);
        previous->ShowProgressBarAnimation(start, cell->PointsRequired(),
                                           BarSeconds(*previous, start, cell->PointsRequired()),
                                           Bind(this, [this, index] {
                                               SetTextIfNotNull(_milestoneUnlockText, std::to_string(index));
                                               if (_animator) {
                                                   _animator->SetTrigger(kMilestoneUnlockTrigger);
                                               } else {
                                                   // Without an animator nothing would report the end
                                                   // of the unlock, and the touch blocker would stay
                                                   // on, so the next step is called directly.
                                                   HandleMilestoneUnlockAnimationComplete();
                                               }
                                           }));
    } else {
        cell->ShowProgressBarAnimation(lastSeen, points, BarSeconds(*cell, lastSeen, points),
                                       Bind(this, &SeasonPassView::PointsAnimationFollowUp));
    }
    // The new points are recorded as soon as the animation has started, so a screen closed halfway
    // does not play it again. The running animation uses the values read above.
    SeasonPassEvent::SetLastSeenPoints(event, points);
}

void SeasonPassView::HandleMilestoneUnlockAnimationComplete() {
    const int index = _currentCellViewIndexForAnimation;
    if (index < 0 || index >= std::ssize(_cellViews) || !_cellViews[size_t(index)]) {
        // The blocker is lifted here too, or a missing cell would leave the screen shut to
        // touches.
        SetActiveIfNotNull(_touchBlockerContainer, false);
        return;
    }
    const Ref<SeasonPassCellView> cell = _cellViews[size_t(index)];
    cell->ShowMilestoneUnlockAnimation(Bind(this, [this, cell] {
        SetActiveIfNotNull(_touchBlockerContainer, _postEventRewardCollection);
        if (!cell) {
            return;
        }
        const int points = SeasonPassEvent::Points(*_seasonPassEvent);
        // The rest of the gain, from the new milestone up to the present points; exactly at the
        // milestone it has no length.
        cell->ShowProgressBarAnimation(cell->PointsRequired(), points,
                                       BarSeconds(*cell, cell->PointsRequired(), points),
                                       Bind(this, &SeasonPassView::PointsAnimationFollowUp));
    }));
}

void SeasonPassView::PointsAnimationFollowUp() {
    _currentCellViewIndexForAnimation = -1;
    // Each flag is cleared as it is read, so its tooltip comes once. `Configure` sets the first
    // only below the maximum of points and the second only at it, so one never takes the other's
    // turn.
    if (std::exchange(_showUpsellTooltipAfterPointsAnimation, false)) {
        StartUpsellTooltip();
    } else if (std::exchange(_showAllPointsTooltipAfterPointsAnimation, false)) {
        UpdateAllPointsEarnedTooltips(true);
    }
}

// Shows at most one of three tooltips: the offer if the highest tier is not bought, otherwise the
// one for rewards still to collect or the one for all collected. False hides all three.
void SeasonPassView::UpdateAllPointsEarnedTooltips(bool setActive) {
    const bool topTier = setActive && _seasonPassEvent && HighestTierBought(*_seasonPassEvent);
    const bool toCollect = topTier && SeasonPassEvent::HasRewardToCollect(*_seasonPassEvent);
    SetActiveIfNotNull(_allPointsPremiumUpsellTooltipContainer, setActive && !topTier);
    SetActiveIfNotNull(_allPointsUnclaimedTooltipContainer, topTier && toCollect);
    SetActiveIfNotNull(_allPointsClaimedTooltipContainer, topTier && !toCollect);
}

// Callers hand the result to `UpdateAllPointsEarnedTooltips` after a change: a tooltip in sight is
// swapped for the one that now fits, and one that was put away stays away.
bool SeasonPassView::AllPointsEarnedTooltipShowing() const {
    for (const Ref<GameObject>& tooltip : {_allPointsPremiumUpsellTooltipContainer, _allPointsUnclaimedTooltipContainer,
                                           _allPointsClaimedTooltipContainer}) {
        if (tooltip && tooltip->ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

void SeasonPassView::OnAllPointsEarnedTooltipTapped() {
    UpdateAllPointsEarnedTooltips(false);
}

void SeasonPassView::Start() {
    if (!_seasonPassEvent) {
        // Shown without a season, as the gallery shows it: laid out all the same.
        if (Screen::Width() > Screen::Height()) {
            LayOutOnItsSide();
            FillTrackAreaOnItsSide();
        }
        return;
    }
    // From here on a tutorial holds the screen only while one of its notes or the touch blocker
    // shows; until now it held the screen without any.
    if (std::exchange(_viewFinishedShowing, true)) {
        return;
    }
    SeasonPassManager::OnSeasonPassPurchased() += Bind(this, &SeasonPassView::HandlePurchaseElsewhere);
    ScrollToView(_scrollTarget);
    // The collection after a season has no tutorials, points animation or offers, so it leaves
    // before them.
    if (_postEventRewardCollection) {
        return CollectEverything();
    }
    if (ShouldShowFreeRewardTutorial()) {
        SetTutorialActive(true);
        // Keeps the player from tapping during the lead-in, and also counts as holding the screen
        // until the note itself is up.
        SetActiveIfNotNull(_touchBlockerContainer, true);
        if (_freeRewardTutorialTweenController) {
            _freeRewardTutorialTweenController->PlayOneShot(
                Bind(this, &SeasonPassView::HandleFreeRewardTutorialTweenControllerComplete));
        } else {
            HandleFreeRewardTutorialTweenControllerComplete();
        }
    } else {
        ShowPointsAnimation();
    }
    if (_showUpsellTooltip) {
        StartUpsellTooltip();
    }
}

void SeasonPassView::OnDestroy() {
    SeasonPassManager::OnSeasonPassPurchased() -= Bind(this, &SeasonPassView::HandlePurchaseElsewhere);
    // A screen that was hidden has cleared the flag already. By the time it is destroyed another
    // screen may have set it again, and clearing it here would let in a second one.
    if (!_hidden) {
        *currentlyShowing = false;
    }
}

void SeasonPassView::HandleFreeRewardTutorialTweenControllerComplete() {
    SetActiveIfNotNull(_touchBlockerContainer, false);
    PointFreeRewardNoteAtItsClaim();
    SetActiveIfNotNull(_freeRewardTutorialContainer, true);
    // The track is held still so that the note goes on pointing at the Claim; `HandleRewardTapped`
    // sets it free.
    SetScrolling(false);
}

// The step's note hangs from the first reward's Claim, which it asks the player to press, wherever the shape puts
// the track: from a fixed place it pointed at the milestone above the reward, or, on a tablet, at the heading.
void SeasonPassView::PointFreeRewardNoteAtItsClaim() {
    const Ref<RectTransform> note =
        _freeRewardTutorialContainer ? _freeRewardTutorialContainer->GetComponent<RectTransform>() : nullptr;
    const Ref<Transform> claim = !_cellViews.empty() && _cellViews.front()
                                     ? _cellViews.front()->GetTransform()->Find("Tracks/Regular/Reward/Claim")
                                     : nullptr;
    RectTransform* parent = note ? note->ParentRect() : nullptr;
    if (!claim || !parent) {
        return;
    }
    Canvas::ForceUpdateCanvases();
    const Rect bounds = RectUtility::BoundsIn(RectTransform::Of(*claim), *parent);
    note->SetAnchors({0, 0}, {0, 0});
    // The bounds count from the parent's pivot but the anchors from its lower left corner, so the
    // corner is subtracted. With a parent starting at x -500 and a Claim at -300 that is 100 wide,
    // the note goes to -250 + 500 = 250.
    note->SetAnchoredPosition({bounds.x + bounds.width / 2 - parent->GetRect().x, bounds.y - parent->GetRect().y});
}

void SeasonPassView::OnNewDeluxeTutorialIntroTapped() {
    SetActiveIfNotNull(_newDeluxeTutorialIntroContainer, false);
    SetActiveIfNotNull(_touchBlockerContainer, true);
    // The deluxe intro borrows the free reward's lead-in; only the step that follows it differs.
    if (_freeRewardTutorialTweenController) {
        _freeRewardTutorialTweenController->PlayOneShot(
            Bind(this, &SeasonPassView::HandleNewDeluxeTutorialTweenControllerComplete));
    } else {
        HandleNewDeluxeTutorialTweenControllerComplete();
    }
}

void SeasonPassView::HandleNewDeluxeTutorialTweenControllerComplete() {
    SetActiveIfNotNull(_touchBlockerContainer, false);
    SetActiveIfNotNull(_newDeluxeTutorialActivationContainer, true);
    SetScrolling(false);
}

void SeasonPassView::HandlePurchaseElsewhere(Ptr<SeasonPassEventMessage> event, PurchaseType) {
    // A purchase made through this screen's own info dialog is left to that dialog's callback,
    // which also plays the cells' animation. Purchases for another season don't concern this
    // track.
    if (!event || !_seasonPassEvent || _premiumInfoDialogShowing ||
        SeasonPassEvent::SeasonId(*event) != SeasonPassEvent::SeasonId(*_seasonPassEvent)) {
        return;
    }
    RefreshPurchaseView();
    ShowFeaturedReward();
    RefreshCellViews();
}

void SeasonPassView::RefreshPurchaseView() {
    if (!_seasonPassEvent) {
        return;
    }
    const SeasonPassEventMessage& event = *_seasonPassEvent;
    const bool bought = SeasonPassEvent::Purchased(event);
    const bool deluxe = SeasonPassEvent::DeluxePurchased(event);
    SetActiveIfNotNull(_premiumLockedContainers, !bought);
    SetActiveIfNotNull(_premiumUnlockedContainers, bought);
    // The upgrade is offered to owners of the premium pass in a deluxe season, until they have the
    // deluxe one.
    SetActiveIfNotNull(_upgradeContainers,
                       SeasonPassEvent::IsDeluxe(event) && SeasonPassEvent::PremiumPurchased(event) && !deluxe);
    SetActiveIfNotNull(_deluxeLockedContainers, !deluxe);
    SetActiveIfNotNull(_deluxeUnlockedContainers, deluxe);
    // Comes after the switches above, since they change the width of the row.
    FitBuyRowOnItsSide();
}

void SeasonPassView::RefreshCellViews() {
    const int points = _seasonPassEvent ? SeasonPassEvent::Points(*_seasonPassEvent) : 0;
    for (const Ref<SeasonPassCellView>& cell : _cellViews) {
        if (cell) {
            cell->Refresh(points);
        }
    }
}

// Tells whether there is such a cell, not whether the track moved: a track that fits its view
// gives true and stays still.
bool SeasonPassView::ScrollToView(int viewIndex) {
    Canvas::ForceUpdateCanvases();
    if (!_rewardsContainer || !_rewardsScrollRect || viewIndex < 0 || viewIndex >= std::ssize(_cellViews) ||
        !_cellViews[size_t(viewIndex)]) {
        return false;
    }
    const float content = _rewardsContainer->GetRect().width;
    const float viewport = _rewardsScrollRect->GetComponent<RectTransform>()->GetRect().width;
    if (content <= viewport) {
        return true;
    }
    // The cell's left edge goes where the first cell's stands with the track at rest, just right of the rows' heads,
    // so that it stands whole; near the end the track scrolls as far as it goes.
    const RectTransform& space = *_rewardsContainer;
    const float left = RectUtility::BoundsIn(RectTransform::Of(*_cellViews[size_t(viewIndex)]), space).x;
    const float first = _cellViews.front() ? RectUtility::BoundsIn(RectTransform::Of(*_cellViews.front()), space).x : 0;
    // With 2000 of content in a view of 800, a cell at 650 and the first at 50, the position is
    // 600 / 1200 = 0.5. A cell at 1850 would give 1.5 and is held at 1, the end of the track.
    _rewardsScrollRect->SetHorizontalNormalizedPosition(std::clamp((left - first) / (content - viewport), 0.f, 1.f));
    return true;
}

void SeasonPassView::HandleRewardTapped(int index, RewardType rewardType) {
    const std::optional<SeasonPassEvent::Items> items =
        SeasonPassEvent::CollectReward(*_seasonPassEvent, index, rewardType);
    // Nothing was collected, so the tutorial and the cells stay as they are.
    if (!items) {
        return;
    }
    // The tutorial asks for the regular track's first reward, and collecting that one completes
    // the step and lets the track scroll again.
    if (_tutorialActive && rewardType == RewardType::Regular && index == 0) {
        UserTutorials().Complete(Tutorials::SeasonPassFreeReward);
        SetActiveIfNotNull(_freeRewardTutorialContainer, false);
        SetScrolling(true);
    }
    RefreshCellViews();
}

// Goes on once the page of a collected reward is put away: after the tutorial's reward with the
// next note, or with the end of the tutorial, and after any other one with the furniture it may
// have brought.
void SeasonPassView::HandleRewardDismissed(int index, RewardType rewardType) {
    if (_tutorialActive && rewardType == RewardType::Regular && index == 0) {
        // `_tutorialActive` stays set here, as the note for buying the pass is the next step;
        // `OnPremiumInfoButtonTapped` ends it.
        if (ShouldShowPurchaseTutorial()) {
            SetActiveIfNotNull(_premiumTutorialContainer, true);
            return;
        }
        SetTutorialActive(false);
        UpdateAllPointsEarnedTooltips(AllPointsEarnedTooltipShowing());
        return;
    }
    // The last reward may just have been collected, which changes which of the tooltips fits.
    UpdateAllPointsEarnedTooltips(AllPointsEarnedTooltipShowing());
    const SeasonPassEvent::Track* track = SeasonPassEvent::GetRewards(*_seasonPassEvent, rewardType);
    if (!track || index < 0 || index >= std::ssize(*track)) {
        return;
    }
    if (const int64_t furniture = FirstFurniture((*track)[size_t(index)]->items); furniture > 0) {
        FurnitureCollected(furniture);
    }
}

// Collects all that is left of an ended season first and only then shows it, so closing a page
// early loses nothing. The order is a page for the plain rewards, one for the furniture and the
// info on the last piece, and then the screen closes; a group that is empty is passed over.
void SeasonPassView::CollectEverything() {
    SeasonPassEvent::Items basic;
    SeasonPassEvent::Items furniture;
    const SeasonPassEvent::Items all = SeasonPassEvent::CollectAllUnclaimedRewards(*_seasonPassEvent, basic, furniture);
    RefreshCellViews();
    // Lifted before any of the ways out below, since `Configure` switched it on for the
    // collection.
    SetActiveIfNotNull(_touchBlockerContainer, false);
    if (all.empty()) {
        return HideDialog(true);
    }
    const int64_t lastFurniture = furniture.empty() ? 0 : furniture.back()->diyItemId;
    using ViewType = SeasonPassRewardView::ViewType;
    // Runs after the first page is closed, when this method has long returned, so the furniture is
    // captured by value.
    const Action<PurchaseType> followUp = Bind(this, [this, furniture, lastFurniture](PurchaseType) {
        if (furniture.empty()) {
            return HideDialog(true);
        }
        SeasonPassRewardView::Present(ViewType::DIYReward, furniture, Bind(this, [this, lastFurniture](PurchaseType) {
                                          FurnitureCollected(lastFurniture);
                                      }));
    });
    if (basic.empty()) {
        // With no plain rewards, the same step is run directly instead of after a page.
        return followUp.InvokeIfSet(PurchaseType::None);
    }
    SeasonPassRewardView::Present(ViewType::EventOver, basic, followUp);
}

void SeasonPassView::FurnitureCollected(int64_t diyItemId) {
    const Ref<HomeController> home = HomeController::Instance();
    const int64_t activeRoom = UserRooms().ActiveExpansionID();
    // The home is brought to the player's active room first, in case another one is on show.
    if (home && home->ActiveExpansionID() != activeRoom) {
        home->SwitchToExpansion(activeRoom, false, nullptr, false, {}, true);
    }
    // Read once and captured, so that the button's action still fits what the info view was opened
    // with, even if the tutorial is completed in between.
    const bool canPlace = HasCompletedTutorial(Tutorials::SeasonPassFurnitureCollect);
    RewardedFurnitureInfoView::Present(
        diyItemId, canPlace, Bind(this, [this, diyItemId, canPlace] {
            const Ptr<DIYItemMessage> piece = GetValueOrDefault(App::Context()->diyItems, diyItemId);
            if (canPlace) {
                // A piece that is missing from the content gives 0 for its expansion here, and an
                // empty name in the tutorial below.
                EpisodeView::Present(0, EpisodeViewState::DIY, piece ? piece->expansionId : 0);
            } else {
                ShowSeasonPassFurnitureCollectTutorial(diyItemId, piece ? RewardedFurniture::Name(*piece) : "");
            }
            HideDialog(true);
        }));
}

void SeasonPassView::OnInfoButtonTapped() {
    const Ptr<SeasonPassEventMessage> event = _seasonPassEvent;
    SeasonPassGenericView::Present(
        SeasonPassGenericView::ViewType::Info, event,
        [event] { SeasonPassManager::Instance().PresentSeasonPassView(event, true, true, false); }, Localize("IAP:OK"),
        {}, false, true);
    HideDialog(false);
    DialogUnderlay::HideImmediately();
}

void SeasonPassView::OnPremiumInfoButtonTapped() {
    if (!_seasonPassEvent || !SeasonPassEvent::UserEvent(*_seasonPassEvent)) {
        return;
    }
    // The pressed button is what the notes ask for, so the tutorial ends here. The premium note is
    // put away and its tutorial completed; otherwise it was the deluxe note, which had locked the
    // track.
    if (_tutorialActive) {
        SetTutorialActive(false);
        if (_premiumTutorialContainer && _premiumTutorialContainer->ActiveSelf()) {
            _premiumTutorialContainer->SetActive(false);
            UserTutorials().Complete(Tutorials::SeasonPassPremium);
        } else {
            SetScrolling(true);
            SetActiveIfNotNull(_newDeluxeTutorialActivationContainer, false);
        }
    }
    SetActiveIfNotNull(_premiumUpsellTooltipContainer, false);
    SetActiveIfNotNull(_upgradeUpsellTooltipContainer, false);
    // Set before the dialog opens, so that `HandlePurchaseElsewhere` leaves a purchase made in it
    // to the callback below.
    _premiumInfoDialogShowing = true;
    SeasonPassManager::Instance().PresentSeasonPassPremiumInfoView(
        _seasonPassEvent, "seasonPassView",
        Bind(this,
             [this](PurchaseType purchaseType) {
                 // The track goes back to its start before the cells play the purchase.
                 ScrollToView(0);
                 RefreshPurchaseView();
                 ShowFeaturedReward();
                 UpdateAllPointsEarnedTooltips(AllPointsEarnedTooltipShowing());
                 for (const Ref<SeasonPassCellView>& cell : _cellViews) {
                     if (cell) {
                         cell->ShowPurchaseAnimation(purchaseType);
                     }
                 }
             }),
        Bind(this, [this](bool error) {
            // Purchases made elsewhere are followed again from here on.
            _premiumInfoDialogShowing = false;
            if (error) {
                HideDialog(true);
            }
        }));
}

void SeasonPassView::OnPremiumUpsellTapped() {
    if (!_seasonPassEvent || SeasonPassEvent::PremiumPurchased(*_seasonPassEvent) || _tutorialActive) {
        return;
    }
    // The running routine is stopped first, or its end would cut the new tooltip short: after taps
    // at 0 and 6 seconds the tooltip goes at 16, not at 10.
    _premiumUpsellRoutine.Stop();
    _premiumUpsellRoutine = StartCoroutine(ShowUpsellTooltip(_premiumUpsellTooltipContainer));
}

void SeasonPassView::OnPremiumUpsellTooltipTapped() {
    SetActiveIfNotNull(_premiumUpsellTooltipContainer, false);
}

void SeasonPassView::OnUpgradeUpsellTooltipTapped() {
    SetActiveIfNotNull(_upgradeUpsellTooltipContainer, false);
}

Routine SeasonPassView::Countdown() {
    while (true) {
        const int64_t remaining = SeasonPassEvent::EndTime(*_seasonPassEvent) - TimeUtils::ServerTimeNow();
        // The last second, with 0 remaining, still belongs to the season.
        if (remaining < 0) {
            // The collection is opened for a season that is over, so it shows that and stays open.
            if (_postEventRewardCollection) {
                SetTextIfNotNull(_timerText, Localize("GENERIC_WORD:ENDED"));
                co_return;
            }
            HideDialog(true);
            co_return;
        }
        SetTextIfNotNull(_timerText, TimeUtils::FormatTwoDigitDHMSString(remaining));
        co_yield WaitForSeconds(1);
    }
}

void SeasonPassView::StartUpsellTooltip() {
    // Owners of the premium pass are offered the upgrade, all others the pass itself. Each tooltip
    // has its own routine, so that one can be restarted without touching the other.
    if (_seasonPassEvent && SeasonPassEvent::PremiumPurchased(*_seasonPassEvent)) {
        _upgradeUpsellRoutine.Stop();
        _upgradeUpsellRoutine = StartCoroutine(ShowUpsellTooltip(_upgradeUpsellTooltipContainer));
    } else {
        _premiumUpsellRoutine.Stop();
        _premiumUpsellRoutine = StartCoroutine(ShowUpsellTooltip(_premiumUpsellTooltipContainer));
    }
}

Routine SeasonPassView::ShowUpsellTooltip(Ref<GameObject> tooltip) {
    SetActiveIfNotNull(tooltip, true);
    co_yield WaitForSeconds(kUpsellTooltipSeconds);
    SetActiveIfNotNull(tooltip, false);
}

void SeasonPassView::SetTutorialActive(bool active) {
    _tutorialActive = active;
    RefreshCloseButton();
}

/// A step's note on screen, or the lead-in to the free reward's under the touch blocker. Until the screen has started,
/// the step that its configuration chose is still on its way.
bool SeasonPassView::TutorialHoldsTheScreen() const {
    if (!_tutorialActive) {
        return false;
    }
    if (!_viewFinishedShowing) {
        return true;
    }
    return std::ranges::any_of(std::array{_freeRewardTutorialContainer, _premiumTutorialContainer,
                                          _newDeluxeTutorialIntroContainer, _newDeluxeTutorialActivationContainer,
                                          _touchBlockerContainer},
                               [](const Ref<GameObject>& note) { return note && note->ActiveSelf(); });
}

/// While a tutorial's step holds the screen, its close button is put away rather than left to do nothing; between
/// steps, or once a step went without leading to the next (its reward page put away elsewhere), it is back.
void SeasonPassView::RefreshCloseButton() {
    SetActiveIfNotNull(_closeButtonContainer, !TutorialHoldsTheScreen());
}

void SeasonPassView::LateUpdate() {
    // Notes and the blocker are switched in many places, so the close button is worked out again
    // each frame rather than at each of them.
    RefreshCloseButton();
}

/// A tutorial's step holds the screen open, against the back key, the close button and the season's end alike: each
/// step leads on to the next within the screen.
void SeasonPassView::HideDialog(bool checkPendingPurchases) {
    if (_hidden || TutorialHoldsTheScreen()) {
        return;
    }
    // Set before the callback runs, so a call that comes back here from it, or a second tap during
    // the fade, returns at once.
    _hidden = true;
    // Ends the countdown and the tooltip routines, which would otherwise go on working on a
    // closing screen.
    StopAllCoroutines();
    std::exchange(_dismissCallback, {}).InvokeIfSet();
    DialogUtil::FadeOutAndHide(this);
    *currentlyShowing = false;
    if (checkPendingPurchases) {
        AppController::CheckPendingPurchases();
    }
}

// The regular and the deluxe template are both filled through this class, so an optional field may
// be null and needs a check before use.
DESCRIBE(SeasonPassView) {
    OPTIONAL_FIELD(_touchBlockerContainer);
    OPTIONAL_FIELD(_closeButtonContainer);
    FIELD(_eventNameText);
    OPTIONAL_FIELD(_eventNameText3D);
    OPTIONAL_FIELD(_seasonNumberText);
    FIELD(_timerText);
    FIELD(_pointsProgressText);
    OPTIONAL_FIELD(_nextRewardText);
    OPTIONAL_FIELD(_pointsMeter);
    FIELD(_rewardsContainer);
    FIELD(_rewardsScrollRect);
    OPTIONAL_FIELD(_bannerImage);
    OPTIONAL_FIELD(_premiumLockedContainers);
    OPTIONAL_FIELD(_premiumUnlockedContainers);
    OPTIONAL_FIELD(_upgradeContainers);
    OPTIONAL_FIELD(_deluxeLockedContainers);
    OPTIONAL_FIELD(_deluxeUnlockedContainers);
    OPTIONAL_FIELD(_premiumUpsellTooltipContainer);
    OPTIONAL_FIELD(_upgradeUpsellTooltipContainer);
    OPTIONAL_FIELD(_freeRewardTutorialTweenController);
    OPTIONAL_FIELD(_freeRewardTutorialContainer);
    OPTIONAL_FIELD(_premiumTutorialContainer);
    OPTIONAL_FIELD(_newDeluxeTutorialIntroContainer);
    OPTIONAL_FIELD(_newDeluxeTutorialActivationContainer);
    OPTIONAL_FIELD(_finalPremiumRewardContainer);
    OPTIONAL_FIELD(_diyRewardImage);
    OPTIONAL_FIELD(_finalPremiumDIYRewardListContainer);
    OPTIONAL_FIELD(_finalPremiumDIYRewardList);
    OPTIONAL_FIELD(_finalPremiumRewardListContainer);
    OPTIONAL_FIELD(_finalPremiumRewardList);
    OPTIONAL_FIELD(_finalPremiumRewardMilestoneText);
    OPTIONAL_FIELD(_finalPremiumRewardLockedContainer);
    OPTIONAL_FIELD(_postEventContainer);
    OPTIONAL_FIELD(_headingColumn);
    OPTIONAL_FIELD(_trackArea);
    OPTIONAL_FIELD(_buyRow);
    OPTIONAL_FIELD(_animator);
    OPTIONAL_FIELD(_milestoneUnlockText);
    OPTIONAL_FIELD(_allPointsPremiumUpsellTooltipContainer);
    OPTIONAL_FIELD(_allPointsUnclaimedTooltipContainer);
    OPTIONAL_FIELD(_allPointsUnclaimedTooltipText);
    OPTIONAL_FIELD(_allPointsClaimedTooltipContainer);
    OPTIONAL_FIELD(_allPointsClaimedTooltipText);
    HANDLER(OnAllPointsEarnedTooltipTapped);
    FIELD(_fullMilestoneProgressBarAnimationDuration);
    HANDLER(HandleMilestoneUnlockAnimationComplete);
    HANDLER(Close);
    HANDLER(OnInfoButtonTapped);
    HANDLER(OnPremiumInfoButtonTapped);
    HANDLER(OnPremiumUpsellTapped);
    HANDLER(OnPremiumUpsellTooltipTapped);
    HANDLER(OnUpgradeUpsellTooltipTapped);
    HANDLER(OnNewDeluxeTutorialIntroTapped);
    HANDLER(OnFinalPremiumRewardTapped);
    HANDLER(OnFeaturedDIYRewardTapped);
    HANDLER(HandleFreeRewardTutorialTweenControllerComplete);
    HANDLER(HandleNewDeluxeTutorialTweenControllerComplete);
}

} // namespace velmora
