/*
 * Draws one stop of the season's track from a season message and a count of points, and turns
 * presses on it into a collected reward, a bubble or a dialog. Configure stores copies of the
 * rewards, fills their lists and ends in Refresh, whose three parts are later run again one by
 * one. The points to show come from the caller, while the unlock handlers and the closing reward
 * dialog read the season's own count through Points. An unlock starts with a trigger on the
 * animator, and the Handle methods then change the containers midway and settle them at the end.
 * The bubble's view and the dialog that explains the points are filled here too.
 */
#include "seasonpass/views/SeasonPassCellView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "home/diy/RewardedFurniture.h"
#include "messages/content/DIYMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "rewards/RewardListView.h"
#include "rewards/TooltipManager.h"
#include "seasonpass/info/RewardedFurnitureInfoView.h"
#include "seasonpass/views/SeasonPassRewardView.h"
#include "seasonpass/views/SeasonPassView.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

using RewardType = SeasonPassEvent::RewardType;
using Items = SeasonPassEvent::Items;

// The animator's triggers, hashed once. Configure, the Show methods and the completion handlers
// share these values, so each name is spelled in one place.
const int kMilestoneUnlockTrigger = Animator::StringToHash("MilestoneUnlock");
const int kPremiumUnlockTrigger = Animator::StringToHash("PremiumUnlock");
const int kDeluxeUnlockTrigger = Animator::StringToHash("DeluxeUnlock");
const int kUpgradeUnlockTrigger = Animator::StringToHash("UpgradeUnlock");

/// The furniture of the first item that names a piece the game knows, or none.
Ptr<DIYItemMessage> FurnitureAmong(const std::optional<Items>& items) {
    const Ptr<AppContext> context = App::Context();
    if (!items || !context) {
        return nullptr;
    }
    for (const Ptr<RewardItemMessage>& item : *items) {
        // An id below 1 stands for no furniture. Empty entries are passed over as well.
        if (!item || item->diyItemId < 1) {
            continue;
        }
        // An id missing from the catalogue does not end the search: with ids 0, 70 and 12, of
        // which only 12 is known, the piece of 12 is returned.
        if (const auto found = context->diyItems.find(item->diyItemId); found != context->diyItems.end()) {
            return found->second;
        }
    }
    return nullptr;
}

// Shared by the cell's lists and the bubble's, so a timed reward reads the same in both.
RewardTimeFormatter ShortTime() {
    return [](int seconds) { return TimeUtils::FormatShortTimeString(seconds); };
}

// Accepts a missing object, which the template's optional deluxe parts rely on.
void ShowIf(const Ref<GameObject>& object, bool shown) {
    SetActiveIfNotNull(object, shown);
}

// Turns a missing list into a missing object, which ShowIf then passes over.
Ref<GameObject> ObjectOf(const Ref<RewardListView>& list) {
    return list ? Ref<GameObject>(list->GetGameObject()) : nullptr;
}

} // namespace

// Can be run again on a cell already in use: every stored value is replaced and every part shown
// or hidden anew. PointsRequiredForNextMilestone is not among the parameters, yet the Refresh at
// the end reads it, so it has to be set before this call or the progress bar refreshed after it.
void SeasonPassCellView::Configure(const Ptr<SeasonPassEventMessage>& seasonPass, int pointsRequired,
                                   int milestoneNumber, int rewardIndex, const Items* reward, int purchasedRewardIndex,
                                   const Items* premiumReward, const Items* deluxeReward,
                                   RewardCallback rewardTappedCallback, RewardCallback rewardDismissedCallback,
                                   int pointsToDisplay) {
    _seasonPass = seasonPass;
    _pointsRequired = pointsRequired;
    _milestoneNumber = milestoneNumber;
    _rewardIndex = rewardIndex;
    // A null pointer means the milestone has no such reward. The items are copied, so the caller's
    // list need not outlive the call.
    _reward = reward ? std::optional<Items>(*reward) : std::nullopt;
    _purchasedRewardIndex = purchasedRewardIndex;
    _premiumReward = premiumReward ? std::optional<Items>(*premiumReward) : std::nullopt;
    _deluxeReward = deluxeReward ? std::optional<Items>(*deluxeReward) : std::nullopt;
    _rewardTappedCallback = std::move(rewardTappedCallback);
    _rewardDismissedCallback = std::move(rewardDismissedCallback);

    SetTextIfNotNull(_milestoneNumberTextLabels, Locate<LocalizationManager>().GetStringForNumber(milestoneNumber));
    // A trigger set earlier and not yet used up would play its unlock on the cell's new contents.
    if (_animator) {
        for (const int trigger :
             {kMilestoneUnlockTrigger, kPremiumUnlockTrigger, kDeluxeUnlockTrigger, kUpgradeUnlockTrigger}) {
            _animator->ResetTrigger(trigger);
        }
    }
    ShowIf(_rewardContainer, _reward.has_value());
    if (_reward) {
        FillList(_rewardList, *_reward);
    }
    ShowIf(_premiumRewardContainer, _premiumReward.has_value());
    if (_premiumReward) {
        // The first purchased reward, at index 0, goes into the list for social rewards, later
        // ones into the default list.
        const bool social = purchasedRewardIndex == 0;
        ShowRewardList(social ? _premiumRewardSocialRewardsList : _premiumRewardDefaultList,
                       social ? _premiumRewardDefaultList : _premiumRewardSocialRewardsList, *_premiumReward,
                       RewardType::Premium);
    }
    ShowIf(_deluxeRewardContainer, _deluxeReward.has_value());
    if (_deluxeReward) {
        // Deluxe asks for more than premium does: index 0 uses the social list only if the season
        // has deluxe social rewards.
        const bool social =
            purchasedRewardIndex == 0 && _seasonPass && SeasonPassEvent::HasDeluxeSocialRewards(*_seasonPass);
        ShowRewardList(social ? _deluxeRewardSocialRewardsList : _deluxeRewardDefaultList,
                       social ? _deluxeRewardDefaultList : _deluxeRewardSocialRewardsList, *_deluxeReward,
                       RewardType::Deluxe);
    }
    // Looked up before Refresh, which shows the premium info button by the result. Deluxe rewards
    // are not searched for furniture.
    _diyReward = FurnitureAmong(_reward);
    _premiumDiyReward = FurnitureAmong(_premiumReward);
    Refresh(pointsToDisplay);
}

// The edges are at four and six items: 3 give GiftBox1, 4 and 5 give GiftBox2, 6 give GiftBox3. An
// empty list gets GiftBox1 too.
EventRewardBoxType SeasonPassCellView::GetBoxType(const Items& rewards) {
    if (rewards.size() < 4) {
        return EventRewardBoxType::GiftBox1;
    }
    return rewards.size() < 6 ? EventRewardBoxType::GiftBox2 : EventRewardBoxType::GiftBox3;
}

void SeasonPassCellView::FillList(const Ref<RewardListView>& list, const Items& items) const {
    if (list) {
        list->Config(items, ShortTime(), true, "", GetBoxType(items), false);
    }
}

// Shows one of a reward's two lists and fills it, then puts the season's special picture, if it
// names one for this index and type, over that of the first item.
void SeasonPassCellView::ShowRewardList(const Ref<RewardListView>& chosen, const Ref<RewardListView>& other,
                                        const Items& items, RewardType type) const {
    // A template that has one list for both uses shows it, filled.
    ShowIf(ObjectOf(other), false);
    // Has to follow the hiding: if both fields hold the same list, the reverse order would leave
    // it hidden.
    ShowIf(ObjectOf(chosen), true);
    FillList(chosen, items);
    // Checked after filling, because the item views read here are those of the freshly filled
    // list. Without a season the list keeps its ordinary pictures.
    if (!chosen || chosen->Items().empty() || !_seasonPass) {
        return;
    }
    if (const std::optional<std::string> image =
            SeasonPassEvent::GetSpecialRewardImage(*_seasonPass, _purchasedRewardIndex, type)) {
        if (const Ref<RewardItemView>& first = chosen->Items().front()) {
            LoadSprite(first->ItemImage(), *image);
        }
    }
}

// The season's own count, which may differ from the points the cell was last told to display.
int SeasonPassCellView::Points() const {
    return _seasonPass ? SeasonPassEvent::Points(*_seasonPass) : 0;
}

// Tells whether the cell holds a reward of this type at all, collected or not.
bool SeasonPassCellView::HasRewardOn(RewardType type) const {
    switch (type) {
    case RewardType::Regular: return _reward.has_value();
    case RewardType::Premium: return _premiumReward.has_value();
    case RewardType::Deluxe: return _deluxeReward.has_value();
    case RewardType::None: return false;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

// The displayed points are a parameter so that the cell can show a count other than the season's,
// such as an earlier one before an animation.
void SeasonPassCellView::Refresh(int pointsToDisplay) {
    RefreshMilestoneInfo(pointsToDisplay);
    RefreshRewardInfo(pointsToDisplay);
    RefreshProgressBar(pointsToDisplay);
}

// Exactly one of the three knots is shown. A number below 1 takes the plain one; otherwise, with
// 30 points required, 29 shows the locked knot and 30 the open one.
void SeasonPassCellView::RefreshMilestoneInfo(int pointsToDisplay) {
    ShowIf(_milestoneContainerNoNumber, _milestoneNumber < 1);
    ShowIf(_milestoneContainerWithNumber, _milestoneNumber >= 1 && pointsToDisplay >= _pointsRequired);
    ShowIf(_milestoneContainerWithNumberLocked, _milestoneNumber >= 1 && pointsToDisplay < _pointsRequired);
}

// Sets the state of each reward from two sources: the displayed points decide whether the
// milestone looks reached, the season decides what is bought, collected or ready to collect. With
// 50 points required, 40 displayed and 60 in the season, a reward still looks out of reach until
// the display catches up.
void SeasonPassCellView::RefreshRewardInfo(int pointsToDisplay) {
    // This also runs late, from an animation's event or the reward dialog's closing, so a missing
    // object or season leaves everything as it was.
    if (!GetGameObject() || !_seasonPass) {
        return;
    }
    SeasonPassEventMessage& event = *_seasonPass;
    const bool reached = pointsToDisplay >= _pointsRequired;
    // A milestone at or above the season's highest points counts as the last, and its paid rewards
    // get the special container.
    const bool last = _pointsRequired >= SeasonPassEvent::GetMaxPoints(event);
    const bool purchased = SeasonPassEvent::Purchased(event);
    const bool deluxePurchased = SeasonPassEvent::DeluxePurchased(event);

    if (_reward) {
        const bool collected = SeasonPassEvent::HasCollectedReward(event, _rewardIndex, RewardType::Regular);
        const bool available = reached && SeasonPassEvent::CanCollectReward(event, _rewardIndex, RewardType::Regular);
        // Collected wins over the other two states, so one of the three containers is shown at a
        // time.
        ShowIf(_rewardAvailableContainer, available && !collected);
        ShowIf(_rewardUnavailableContainer, !available && !collected);
        ShowIf(_rewardCollectedContainer, collected);
    }
    if (_premiumReward) {
        const int index = _purchasedRewardIndex;
        const bool collected = SeasonPassEvent::HasCollectedReward(event, index, RewardType::Premium);
        // Unlike the free reward, this is not checked against collected below: it rests on
        // CanCollectReward refusing a reward already taken.
        const bool available = reached && SeasonPassEvent::CanCollectReward(event, index, RewardType::Premium);
        ShowIf(_premiumRewardBackgroundContainer, purchased);
        ShowIf(_premiumRewardSpecialContainer, last);
        ShowIf(_premiumRewardSpecialInfoButtonContainer, _premiumDiyReward != nullptr);
        ShowIf(_premiumRewardAvailableContainer, available);
        // Asks for the purchase, so this state and the lock never show together. The lock follows
        // the purchase alone, whatever the points.
        ShowIf(_premiumRewardUnavailableContainer, purchased && !collected && !available);
        ShowIf(_premiumRewardCollectedContainer, collected);
        ShowIf(_premiumRewardLockedContainer, !purchased);
    }
    if (_deluxeReward) {
        const int index = _purchasedRewardIndex;
        const bool collected = SeasonPassEvent::HasCollectedReward(event, index, RewardType::Deluxe);
        // The same states as premium, but measured by the deluxe purchase: with premium alone
        // bought, the deluxe reward stays locked.
        const bool available = reached && SeasonPassEvent::CanCollectReward(event, index, RewardType::Deluxe);
        ShowIf(_deluxeRewardBackgroundContainer, deluxePurchased);
        ShowIf(_deluxeRewardSpecialContainer, last);
        ShowIf(_deluxeRewardAvailableContainer, available);
        ShowIf(_deluxeRewardUnavailableContainer, deluxePurchased && !collected && !available);
        ShowIf(_deluxeRewardCollectedContainer, collected);
        ShowIf(_deluxeRewardLockedContainer, !deluxePurchased);
    }
}

// The rope runs from this milestone's points to the next one's. From 30 to 50 with 42 displayed,
// the slider spans 30 to 50 at 42 and the marker reads "12/20".
void SeasonPassCellView::RefreshProgressBar(int pointsToDisplay) {
    // Zero, the field's initial value, means there is no next milestone, so no rope leads on from
    // here.
    if (PointsRequiredForNextMilestone < 1) {
        ShowIf(_progressBarContainer, false);
        return;
    }
    ShowIf(_progressBarContainer, true);
    if (_progressBar) {
        // The range goes in before the value, so the value is never measured against the ends of
        // an earlier milestone. Setting it without notifying keeps a redraw from passing for a
        // change made on the slider.
        _progressBar->SetMinValue(float(_pointsRequired));
        _progressBar->SetMaxValue(float(PointsRequiredForNextMilestone));
        _progressBar->SetValueWithoutNotify(float(pointsToDisplay));
    }
    // The lower end is included and the upper is not: at 50 the marker leaves a rope from 30 to
    // 50, and a rope that starts at 50 takes it over.
    ShowIf(_progressMarkerContainer,
           _pointsRequired <= pointsToDisplay && pointsToDisplay < PointsRequiredForNextMilestone);
    // Written even while the marker is hidden, where it can be negative: 25 points on the rope
    // from 30 to 50 give "-5/20", which is not seen.
    SetTextIfNotNull(_progressMarkerTextLabel, Format("{0}/{1}", pointsToDisplay - _pointsRequired,
                                                      PointsRequiredForNextMilestone - _pointsRequired));
}

// Moves only the rope and its marker. The knot and the rewards keep their look until they are
// refreshed or the milestone's unlock is played.
void SeasonPassCellView::ShowProgressBarAnimation(int startPoints, int endPoints, float duration,
                                                  Action<> completeCallback) {
    StartCoroutine(UpdateProgressBar(startPoints, endPoints, duration, std::move(completeCallback)));
}

// Goes evenly from one count to the other, a step each frame. The callback is taken by value
// because the coroutine lives on after its caller's arguments are gone. A duration of zero or less
// skips the loop, drawing nothing, and goes straight to the callback.
Routine SeasonPassCellView::UpdateProgressBar(int startPoints, int endPoints, float duration,
                                              Action<> completeCallback) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::DeltaTime();
        // Capping the fraction at 1 makes the last step land on endPoints however long the frame
        // was. From 30 to 50 in 2 seconds, 0.5 seconds give 30 + int(0.25 * 20) = 35.
        RefreshProgressBar(startPoints + int(std::min(elapsed / duration, 1.f) * float(endPoints - startPoints)));
        co_yield NextFrame();
    }
    completeCallback.InvokeIfSet();
}

// The callback is kept until the animation reports its end. Only one is held, so a new call
// replaces one still waiting.
void SeasonPassCellView::ShowMilestoneUnlockAnimation(Action<> completeCallback) {
    _milestoneAnimationCompleteCallback = std::move(completeCallback);
    if (_animator) {
        _animator->SetTrigger(kMilestoneUnlockTrigger);
    }
}

// Midway through the unlock the knot opens, by the season's count instead of the displayed one.
// The rewards follow with an event of their own.
void SeasonPassCellView::HandleMilestoneUnlockAnimationShowMilestone() {
    RefreshMilestoneInfo(Points());
}

void SeasonPassCellView::HandleMilestoneUnlockAnimationHideLocked() {
    RefreshRewardInfo(Points());
}

void SeasonPassCellView::HandleMilestoneUnlockAnimationComplete() {
    if (_animator) {
        _animator->ResetTrigger(kMilestoneUnlockTrigger);
    }
    // The field is emptied before the call, so a callback that starts another unlock on this cell
    // can store its own without losing it, and a repeated event finds nothing to run.
    std::exchange(_milestoneAnimationCompleteCallback, {}).InvokeIfSet();
}

// Each cell waits its delay times its milestone number, which makes the unlock travel along the
// track: at 0.1 seconds, milestone 1 starts after 0.1 and milestone 5 after 0.5. A cell without a
// matching paid reward stays still.
void SeasonPassCellView::ShowPurchaseAnimation(PurchaseType purchaseType) {
    const bool anyPaid = HasRewardOn(RewardType::Premium) || HasRewardOn(RewardType::Deluxe);
    switch (purchaseType) {
    case PurchaseType::Premium:
        if (HasRewardOn(RewardType::Premium)) {
            StartCoroutine(TriggerAfter(_premiumUnlockAnimationDelay * float(_milestoneNumber), kPremiumUnlockTrigger));
        }
        break;
    case PurchaseType::Deluxe:
        // Deluxe and upgrade play on a cell with either paid reward, while a premium purchase asks
        // for a premium one.
        if (anyPaid) {
            StartCoroutine(TriggerAfter(_deluxeUnlockAnimationDelay * float(_milestoneNumber), kDeluxeUnlockTrigger));
        }
        break;
    case PurchaseType::Upgrade:
        if (anyPaid) {
            StartCoroutine(TriggerAfter(_upgradeUnlockAnimationDelay * float(_milestoneNumber), kUpgradeUnlockTrigger));
        }
        break;
    case PurchaseType::None: break;
    }
}

// With no delay, as for milestone number 0, the trigger is set without a wait. The animator is
// looked at after the wait, when it is used.
Routine SeasonPassCellView::TriggerAfter(float delay, int trigger) {
    if (delay > 0) {
        co_yield WaitForSeconds(delay);
    }
    if (_animator) {
        _animator->SetTrigger(trigger);
    }
}

// Only the background changes here. The lock and the other containers wait for the completion
// handler, so they do not jump in the middle of the animation.
void SeasonPassCellView::HandlePremiumUnlockAnimationShowUnlocked() {
    if (_premiumReward && _seasonPass) {
        ShowIf(_premiumRewardBackgroundContainer, SeasonPassEvent::Purchased(*_seasonPass));
    }
}

// Touches both backgrounds, each by its own purchase, and hides the background of a reward this
// cell does not have.
void SeasonPassCellView::HandleDeluxeUnlockAnimationShowUnlocked() {
    if (!_seasonPass) {
        return;
    }
    ShowIf(_premiumRewardBackgroundContainer, _premiumReward && SeasonPassEvent::Purchased(*_seasonPass));
    ShowIf(_deluxeRewardBackgroundContainer, _deluxeReward && SeasonPassEvent::DeluxePurchased(*_seasonPass));
}

// An upgrade concerns the deluxe side alone, so the premium background is left as it stands.
void SeasonPassCellView::HandleUpgradeUnlockAnimationShowUnlocked() {
    if (_deluxeReward && _seasonPass) {
        ShowIf(_deluxeRewardBackgroundContainer, SeasonPassEvent::DeluxePurchased(*_seasonPass));
    }
}

// Clears the trigger so that the unlock cannot start again by itself, then brings every reward
// container in line with the season, the lock included.
void SeasonPassCellView::HandlePremiumUnlockedAnimationComplete() {
    if (_animator) {
        _animator->ResetTrigger(kPremiumUnlockTrigger);
    }
    RefreshRewardInfo(Points());
}

// RefreshRewardInfo covers all reward types, so the premium side settles here together with the
// deluxe one.
void SeasonPassCellView::HandleDeluxeUnlockedAnimationComplete() {
    if (_animator) {
        _animator->ResetTrigger(kDeluxeUnlockTrigger);
    }
    RefreshRewardInfo(Points());
}

void SeasonPassCellView::HandleUpgradeUnlockedAnimationComplete() {
    if (_animator) {
        _animator->ResetTrigger(kUpgradeUnlockTrigger);
    }
    RefreshRewardInfo(Points());
}

// Runs in a fixed order: check, tapped callback, reward dialog, and on its closing a refresh and
// the dismissed callback.
void SeasonPassCellView::Collect(RewardType type) {
    // The free reward has an index of its own; premium and deluxe share the purchased one.
    const int index = type == RewardType::Regular ? _rewardIndex : _purchasedRewardIndex;
    const std::optional<Items>& items = type == RewardType::Regular   ? _reward
                                        : type == RewardType::Premium ? _premiumReward
                                                                      : _deluxeReward;
    // A second press in the frame of the first finds the reward gone and shows nothing.
    if (!_seasonPass || !items || !SeasonPassEvent::CanCollectReward(*_seasonPass, index, type)) {
        return;
    }
    // This method does not mark the reward as taken itself. That is left to the callback, which
    // runs before the dialog opens, so a further press is already refused by the check above.
    _rewardTappedCallback.InvokeIfSet(index, type);
    // Decides the kind of dialog. A deluxe reward gets the basic one, since no furniture is looked
    // up for it.
    const bool furniture = type == RewardType::Regular   ? _diyReward != nullptr
                           : type == RewardType::Premium ? _premiumDiyReward != nullptr
                                                         : false;
    using ViewType = SeasonPassRewardView::ViewType;
    // Index and type are captured by value, as the dialog closes long after this method has
    // returned. The cell is refreshed before the dismissed callback, which therefore finds it
    // already showing the reward's new state.
    SeasonPassRewardView::Present(furniture ? ViewType::DIYReward : ViewType::BasicReward, *items,
                                  Bind(this, [this, index, type](PurchaseType) {
                                      RefreshRewardInfo(Points());
                                      _rewardDismissedCallback.InvokeIfSet(index, type);
                                  }));
}

// Opens a bubble at the container. Two or more rewards take a gift box template, whose suffix says
// on which side it lies: three rewards with below set give
// "events/seasonpass/SeasonPassRewardTooltipForGiftBox_Below". With one reward or none the plain
// template is used and below has no effect.
void SeasonPassCellView::ShowTooltip(const Ref<GameObject>& container, const std::string& text, const Items* rewards,
                                     bool below) {
    if (!container) {
        return;
    }
    // A bubble opened beside the button that a tutorial's step asks for may lie over it, with the close put away: the
    // track's bubbles wait until the step is over.
    const Ref<SeasonPassView> screen = GetGameObject()->GetComponentInParent<SeasonPassView>();
    // A cell that is not under a season screen has no tutorial to wait for, and its bubble stays
    // in the container.
    if (screen && screen->TutorialHoldsTheScreen()) {
        return;
    }
    const bool boxed = rewards && rewards->size() >= 2;
    const std::string path =
        boxed ? Concat(kTooltipPath, below ? kTooltipBelowSuffix : kTooltipAboveSuffix) : std::string(kTooltipPath);
    // Made inside the container first, so that it takes its place from the pressed reward before
    // it is moved.
    const Ref<GameObject> tooltip = PrefabLoader::InstantiateOnObject(container, path);
    const Ref<SeasonPassRewardTooltipView> view =
        tooltip ? tooltip->GetComponent<SeasonPassRewardTooltipView>() : nullptr;
    if (!view) {
        return;
    }
    view->Configure(text, rewards ? *rewards : Items{});
    // The track's mask would cut the bubble at the edge of the rope: it floats over the screen where it was made.
    if (screen) {
        // Passing true keeps the bubble's position in the world, so it stays by its reward under
        // the new parent.
        tooltip->GetTransform()->SetParent(screen->GetTransform(), true);
    }
    TooltipManager::Instance().RegisterTooltip(tooltip);
}

// The free reward's bubble opens below; those of the paid rewards open above.
void SeasonPassCellView::OnUnavailableRewardButtonPressed() {
    ShowTooltip(_rewardUnavailableTooltipContainer,
                Localize("SEASON_PASS:REWARD_UNAVAILABLE_TOOLTIP_TEXT", _pointsRequired), _reward ? &*_reward : nullptr,
                true);
}

// A reward with furniture is explained by the piece's name, others by the points alone.
void SeasonPassCellView::OnUnavailablePremiumRewardButtonPressed() {
    const std::string text = _premiumDiyReward
                                 ? Localize("SEASON_PASS_TOOLTIP_VIEW:PREMIUM_SPECIAL_ITEM_LOCKED_TEXT",
                                            _pointsRequired, RewardedFurniture::Name(*_premiumDiyReward))
                                 : Localize("SEASON_PASS:REWARD_UNAVAILABLE_TOOLTIP_TEXT", _pointsRequired);
    ShowTooltip(_premiumRewardUnavailableTooltipContainer, text, _premiumReward ? &*_premiumReward : nullptr, false);
}

// Furniture is checked first, so its text is used even at zero points. After that, a milestone at
// 0 points gets the text for the first reward, with no number in it, and one at 40 gets the text
// that names 40.
void SeasonPassCellView::OnLockedPremiumRewardButtonPressed() {
    std::string text;
    if (_premiumDiyReward) {
        text = Localize("SEASON_PASS_TOOLTIP_VIEW:PREMIUM_SPECIAL_ITEM_INACTIVE_TEXT", _pointsRequired,
                        RewardedFurniture::Name(*_premiumDiyReward));
    } else if (_pointsRequired < 1) {
        text = Localize("SEASON_PASS:PREMIUM_FIRST_REWARD_UNAVAILABLE_TOOLTIP_TEXT");
    } else {
        text = Localize("SEASON_PASS:PREMIUM_REWARD_UNAVAILABLE_TOOLTIP_TEXT", _pointsRequired);
    }
    ShowTooltip(_premiumRewardLockedTooltipContainer, text, _premiumReward ? &*_premiumReward : nullptr, false);
}

void SeasonPassCellView::OnUnavailableDeluxeRewardButtonPressed() {
    ShowTooltip(_deluxeRewardUnavailableTooltipContainer,
                Localize("SEASON_PASS:REWARD_UNAVAILABLE_TOOLTIP_TEXT", _pointsRequired),
                _deluxeReward ? &*_deluxeReward : nullptr, false);
}

// Has no text for furniture, only the choice between the first reward and a number of points.
void SeasonPassCellView::OnLockedDeluxeRewardButtonPressed() {
    const std::string text =
        _pointsRequired < 1 ? Localize("SEASON_PASS:PREMIUM_FIRST_REWARD_UNAVAILABLE_TOOLTIP_TEXT_DELUXE")
                            : Localize("SEASON_PASS:PREMIUM_REWARD_UNAVAILABLE_TOOLTIP_TEXT_DELUXE", _pointsRequired);
    ShowTooltip(_deluxeRewardLockedTooltipContainer, text, _deluxeReward ? &*_deluxeReward : nullptr, false);
}

void SeasonPassCellView::OnPointsInfoButtonPressed() {
    SeasonPassPointsInfoView::Present();
}

void SeasonPassCellView::OnSpecialPremiumRewardInfoButtonPressed() {
    // The button is shown only with furniture, but a later Configure can empty the field, so it is
    // checked again on the press.
    if (_premiumDiyReward) {
        RewardedFurnitureInfoView::Present(_premiumDiyReward->id, false, {});
    }
}

void SeasonPassRewardTooltipView::Configure(const std::string& text, const SeasonPassEvent::Items& rewards) {
    SetTextIfNotNull(_tooltipText, text);
    if (_rewardList) {
        // Asks for no gift box, where the cell's own lists pick one by the number of items: the
        // bubble is there to show what the reward holds.
        _rewardList->Config(rewards, ShortTime(), true, "", EventRewardBoxType::None, true);
    }
}

void SeasonPassPointsInfoView::Present() {
    BasicDialogViewController<SeasonPassPointsInfoView>::Present(
        kTemplatePath, [](Ref<SeasonPassPointsInfoView> view) { view->Configure(); });
}

// Takes the numbers from the season's own constants, so the dialog changes along with them.
void SeasonPassPointsInfoView::Configure() {
    const LocalizationManager& texts = Locate<LocalizationManager>();
    SetTextIfNotNull(_regularPointsLabel, texts.GetStringForNumber(SeasonPassEvent::kLevelWinPoints));
    SetTextIfNotNull(_hardPointsLabel, texts.GetStringForNumber(SeasonPassEvent::kHardLevelWinPoints));
    for (size_t k = 0; k < _attemptMultiplierLabels.size(); ++k) {
        // An attempt without an entry of at least 2 reads "x1".
        int multiplier = 1;
        for (const auto& [attempt, times] : SeasonPassEvent::WinMultipliers) {
            // Labels count from 0 and attempts from 1: an entry of attempt 2 with 3 times puts
            // "x3" on the label at index 1.
            if (attempt == int(k) + 1 && times >= 2) {
                multiplier = times;
            }
        }
        SetTextIfNotNull(_attemptMultiplierLabels[k], Format("x{0}", multiplier));
    }
}

void SeasonPassPointsInfoView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

// The deluxe containers and lists are optional, so a template may leave them out; the null checks
// in ShowIf, ObjectOf, FillList and ShowRewardList let the same code serve both kinds.
DESCRIBE(SeasonPassCellView) {
    FIELD(_milestoneNumberTextLabels);
    FIELD(_milestoneContainerNoNumber);
    FIELD(_milestoneContainerWithNumber);
    FIELD(_milestoneContainerWithNumberLocked);
    FIELD(_progressBarContainer);
    FIELD(_progressBar);
    FIELD(_progressMarkerContainer);
    FIELD(_progressMarkerTextLabel);
    FIELD(_animator);
    FIELD(_rewardContainer);
    FIELD(_rewardList);
    FIELD(_rewardAvailableContainer);
    FIELD(_rewardUnavailableContainer);
    FIELD(_rewardUnavailableTooltipContainer);
    FIELD(_rewardCollectedContainer);
    FIELD(_premiumRewardContainer);
    FIELD(_premiumRewardDefaultList);
    FIELD(_premiumRewardSocialRewardsList);
    FIELD(_premiumRewardBackgroundContainer);
    FIELD(_premiumRewardSpecialContainer);
    OPTIONAL_FIELD(_premiumRewardSpecialInfoButtonContainer);
    FIELD(_premiumRewardAvailableContainer);
    FIELD(_premiumRewardUnavailableContainer);
    FIELD(_premiumRewardUnavailableTooltipContainer);
    FIELD(_premiumRewardCollectedContainer);
    FIELD(_premiumRewardLockedContainer);
    FIELD(_premiumRewardLockedTooltipContainer);
    FIELD(_premiumUnlockAnimationDelay);
    OPTIONAL_FIELD(_deluxeRewardContainer);
    OPTIONAL_FIELD(_deluxeRewardDefaultList);
    OPTIONAL_FIELD(_deluxeRewardSocialRewardsList);
    OPTIONAL_FIELD(_deluxeRewardBackgroundContainer);
    OPTIONAL_FIELD(_deluxeRewardSpecialContainer);
    OPTIONAL_FIELD(_deluxeRewardAvailableContainer);
    OPTIONAL_FIELD(_deluxeRewardUnavailableContainer);
    OPTIONAL_FIELD(_deluxeRewardUnavailableTooltipContainer);
    OPTIONAL_FIELD(_deluxeRewardCollectedContainer);
    OPTIONAL_FIELD(_deluxeRewardLockedContainer);
    OPTIONAL_FIELD(_deluxeRewardLockedTooltipContainer);
    FIELD(_deluxeUnlockAnimationDelay);
    FIELD(_upgradeUnlockAnimationDelay);
    // Button presses and animation events arrive through these handlers. Nothing in the class
    // calls them, so one that seems uncalled may still be in use by a template.
    HANDLER(OnCollectRewardButtonPressed);
    HANDLER(OnCollectPremiumRewardButtonPressed);
    HANDLER(OnCollectDeluxeRewardButtonPressed);
    HANDLER(OnUnavailableRewardButtonPressed);
    HANDLER(OnUnavailablePremiumRewardButtonPressed);
    HANDLER(OnUnavailableDeluxeRewardButtonPressed);
    HANDLER(OnLockedPremiumRewardButtonPressed);
    HANDLER(OnLockedDeluxeRewardButtonPressed);
    HANDLER(OnPointsInfoButtonPressed);
    HANDLER(OnSpecialPremiumRewardInfoButtonPressed);
    HANDLER(HandleMilestoneUnlockAnimationShowMilestone);
    HANDLER(HandleMilestoneUnlockAnimationHideLocked);
    HANDLER(HandleMilestoneUnlockAnimationComplete);
    HANDLER(HandlePremiumUnlockAnimationShowUnlocked);
    HANDLER(HandlePremiumUnlockedAnimationComplete);
    HANDLER(HandleDeluxeUnlockAnimationShowUnlocked);
    HANDLER(HandleDeluxeUnlockedAnimationComplete);
    HANDLER(HandleUpgradeUnlockAnimationShowUnlocked);
    HANDLER(HandleUpgradeUnlockedAnimationComplete);
}

DESCRIBE(SeasonPassRewardTooltipView) {
    FIELD(_tooltipText);
    // Optional, so a bubble may consist of its text alone.
    OPTIONAL_FIELD(_rewardList);
}

DESCRIBE(SeasonPassPointsInfoView) {
    FIELD(_regularPointsLabel);
    FIELD(_hardPointsLabel);
    // The number of labels in the template sets how many attempts the dialog explains.
    FIELD(_attemptMultiplierLabels);
    HANDLER(HideDialog);
}

} // namespace velmora
