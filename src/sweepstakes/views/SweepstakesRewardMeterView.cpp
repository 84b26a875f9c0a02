/*
 * Shows a scrolling meter of reward tiers, each unlocked at a ticket count, and lets the player
 * collect the ones reached. The view builds a collection whose controllers configure one item view
 * per tier, and those items look their tier up in the manager by index instead of keeping a copy.
 * A data update refreshes the view, which refreshes the collection. Collecting a tier opens a gift
 * dialog whose callback claims, saves and syncs. Configure subscribes to the events and
 * OnViewDismiss unsubscribes and releases the collection, so the two must stay paired.
 */
#include "sweepstakes/views/SweepstakesRewardMeterView.h"

#include "app/content/AppContext.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/maths/ColorSpaces.h"
#include "core/pools/ObjectPool.h"
#include "core/routines/Schedule.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/text/Text.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"
#include "sweepstakes/SweepstakesManager.h"
#include "sweepstakes/views/SweepstakesLeaderboardView.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/collections/ScrollSpatialHandler.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// A tier's coins by their amount.
const Schedule<int, std::string>& CoinImages() {
    static const Schedule<int, std::string> images{{0, "eventArt/pvp/pvp_reward_coins_1000"},
                                                   {10000, "eventArt/pvp/pvp_reward_coins_5000"}};
    return images;
}

constexpr const char* kGiftDialogPath = "events/sweepstakes/SweepstakesEventRewardView";
constexpr const char* kGemIcon = "art/icon_gem_bundle";
constexpr const char* kSweepstakesIcon = "eventArt/sweepstakes/sweepstakes_icon_ticket_stack";

SweepstakesManager& Sweepstakes() {
    return SweepstakesManager::Instance();
}

// A null tier and a tier with no items count alike as nothing to show or collect. Callers rely on
// this test to guard their later dereference of the tier.
bool HasItems(const Ptr<SweepstakesMeterRewardMessage>& tier) {
    return tier && !tier->items.empty();
}

// Claims are keyed by the tier's level, not by its position in the list. With no user record, no
// entry, or an entry set to false, the tier counts as unclaimed. The lookup is guarded by contains
// because at needs an existing key.
bool Claimed(const SweepstakesMeterRewardMessage& tier) {
    const Ptr<UserSweepstakesMessage> record = SweepstakesManager::Record();
    return record && record->claimedRewards.contains(tier.level) && record->claimedRewards.at(tier.level);
}

} // namespace

void SweepstakesRewardMeterView::Present(int meterPointsOffset, Action<Ref<SweepstakesRewardMeterView>> onViewDismiss,
                                         bool playTutorial, bool playTutorialUnclaimed) {
    BasicDialogViewController<SweepstakesRewardMeterView>::Present(
        kDialogPath,
        [=](Ref<SweepstakesRewardMeterView> view) {
            // The callback is stored before Configure, which may hide the view straight away when
            // there is no sweepstakes data.
            view->_onViewDismiss = onViewDismiss;
            view->Configure(meterPointsOffset, playTutorial, playTutorialUnclaimed);
        },
        BasicDialogViewController<SweepstakesRewardMeterView>::ViewDismissThen());
}

// Gives every tier an equal share of the bar, whatever the gap between levels, and fills each
// share by the tickets gained within its gap. With levels 0, 10 and 30 and 20 tickets, the first
// tier gives 1/3, the second is full for another 1/3, and the third is half full for 1/6, so the
// result is 5/6. An empty list gives 0.
float SweepstakesRewardMeterView::Progress(int tickets, const std::vector<Ptr<SweepstakesMeterRewardMessage>>& tiers) {
    const int count = static_cast<int>(tiers.size());
    if (count == 0) {
        return 0;
    }
    float value = 0;
    int previous = 0;
    size_t first = 0;
    // A first tier at level 0 needs no tickets, so its share is granted outright and the loop
    // starts after it.
    if (tiers[0] && tiers[0]->level == 0) {
        value = 1.0f / float(count);
        first = 1;
    }
    for (size_t i = first; i < tiers.size(); ++i) {
        // A null tier takes the level before it, which makes its gap zero.
        const int level = tiers[i] ? tiers[i]->level : previous;
        if (tickets - previous > 0) {
            // Equal levels would divide by zero, so such a share counts as full once the tickets
            // exceed that level. The clamp below caps tiers already passed at one share.
            const float part = level == previous ? 1.0f : float(tickets - previous) / float(level - previous);
            value += std::clamp(part, 0.0f, 1.0f) / float(count);
        }
        previous = level;
    }
    return value;
}

// Finds the furthest tier the tickets reach, since a later match overwrites an earlier one. With
// levels 10, 20 and 30, 25 tickets and just the 20 tier claimed, the unclaimed search gives 0 and
// the plain search gives 1. When nothing matches, the unclaimed search falls back to the first
// tier and the plain one returns -1, which callers must check.
int SweepstakesRewardMeterView::TargetIndex(bool toUnclaimed) {
    const auto& tiers = SweepstakesManager::MeterRewards();
    const int tickets = Sweepstakes().TicketCount();
    int target = toUnclaimed ? 0 : -1;
    for (int i = 0; i < std::ssize(tiers); ++i) {
        if (HasItems(tiers[i]) && tiers[i]->level <= tickets && (!toUnclaimed || !Claimed(*tiers[i]))) {
            target = i;
        }
    }
    return target;
}

void SweepstakesRewardMeterView::Configure(int meterPointsOffset, bool playTutorial, bool playTutorialUnclaimed) {
    // Remembered for OnLayoutComplete: a positive offset makes it scroll to the furthest tier
    // reached instead of an unclaimed one.
    _startedWithPositiveOffset = meterPointsOffset > 0;
    _playTutorial = playTutorial;
    _playTutorialUnclaimed = playTutorialUnclaimed;
    // Raised by a tier's collect tap while the unclaimed-reward tutorial is still open.
    _rewardClaimed += Bind(this, &SweepstakesRewardMeterView::FinishRewardUnclaimedFTUE);
    if (!SweepstakesManager::Message() || !SweepstakesManager::Record()) {
        return Hide();
    }
    // This tutorial removes both buttons that leave the meter; Invoke ignores the back button for
    // the same reason.
    if (_playTutorial) {
        SetActiveIfNotNull(_closeButton, false);
        SetActiveIfNotNull(_leaderboardButton, false);
        if (_animator) {
            _animator->SetBool("PlayFTUE", true);
        }
    }
    if (_playTutorialUnclaimed && _animator) {
        _animator->SetBool("PlayFTUEUnclaimed", true);
    }
    Refresh();
    // Subscribed after the first Refresh, so that one runs directly and later ones follow the
    // manager's updates.
    Sweepstakes().DataUpdated += Bind(this, &SweepstakesRewardMeterView::Refresh);
}

void SweepstakesRewardMeterView::Refresh() {
    // An update arriving after dismissal would otherwise build a new collection that nothing
    // disposes.
    if (_dismissed) {
        return;
    }
    if (!SweepstakesManager::Record()) {
        return Hide();
    }
    const int tickets = Sweepstakes().TicketCount();
    SetTextIfNotNull(_currentPointsValue, Locate<LocalizationManager>().GetStringForNumber(tickets));
    if (_currentPointSlider) {
        _currentPointSlider->SetNormalizedValue(Progress(tickets, SweepstakesManager::MeterRewards()));
    }
    // The collection is built once, on the first refresh that has both containers, and later
    // refreshes reuse it. This view is its delegate and also subscribes to it, so OnViewDismiss
    // has to unsubscribe as well as dispose.
    if (!_collection && _itemViewLayoutContainer && _itemViewBoundingContainer) {
        _collection = New<ScrollableViewControllerCollection<TierController>>(
            _itemViewLayoutContainer, _itemViewBoundingContainer, Ref<SweepstakesRewardMeterView>(this));
        _collection->Subscribe(Ref<SweepstakesRewardMeterView>(this));
    }
    if (_collection) {
        _collection->Refresh();
    }
}

int SweepstakesRewardMeterView::PoolCount() const {
    return static_cast<int>(SweepstakesManager::MeterRewards().size());
}

// The index argument is ignored because the controller passes the index to the callback when it
// binds a row. The tier count goes along so that a row can tell whether it is the last.
Ptr<SweepstakesRewardMeterView::TierController> SweepstakesRewardMeterView::MakeViewController(int) {
    return New<TierController>(kTierPath, kTierPoolLimit,
                               Bind(this, [this](Ref<SweepstakesRewardMeterItemView> tier, int index) {
                                   if (tier) {
                                       tier->Configure(index, PoolCount(), Ref<SweepstakesRewardMeterView>(this));
                                   }
                               }));
}

// All tiers take the size of the prefab's rectangle, so their layout doesn't depend on their
// content. Without that rectangle the preferred size is zero.
LayoutElementConfig SweepstakesRewardMeterView::GetViewLayoutConfig(int) const {
    const Vec2 size = _itemViewPrefabRect ? _itemViewPrefabRect->RectSize() : Vec2{};
    return {.preferredWidth = size.x, .preferredHeight = size.y};
}

void SweepstakesRewardMeterView::OnLayoutComplete() {
    if (!SweepstakesManager::Message()) {
        return Hide();
    }
    const Vec2 size = _itemViewLayoutContainer ? _itemViewLayoutContainer->RectSize() : Vec2{};
    for (const Ref<RectTransform>& fit : _dynamicFitContainers) {
        if (fit) {
            // These containers follow the laid-out content plus a fixed padding, so their size can
            // be set only once the layout is known.
            fit->SetSize(size + Vec2{_dynamicFitHorizontalPadding, _dynamicFitVerticalPadding});
        }
    }
    // Prefers a tier that still waits to be collected, unless the meter was opened with a positive
    // point offset.
    const bool toUnclaimed = Sweepstakes().GetNumberOfUnclaimedRewards(false) > 0 && !_startedWithPositiveOffset;
    const int target = TargetIndex(toUnclaimed);
    if (_scrollSpatialHandler && target >= 0) {
        _scrollSpatialHandler->MoveToIndex(target);
    }
    if (_step07FTUESpotlight && _collection) {
        const auto& visible = _collection->VisibleViewControllers();
        // The spotlight is aimed only when the target tier is among the visible controllers and
        // has a layout element. Otherwise it keeps the target it had.
        if (const auto found = visible.find(target); found != visible.end()) {
            const auto& elements = _collection->LayoutElements();
            if (target >= 0 && target < std::ssize(elements) && elements[target]) {
                _step07FTUESpotlight->SetTargetTransform(elements[target]->GetTransform());
            }
        }
    }
}

void SweepstakesRewardMeterView::Hide() {
    // Several paths lead here, among them the buttons, the tutorials and missing data, and one
    // fade is enough for all of them.
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

void SweepstakesRewardMeterView::CloseButtonPressed() {
    Hide();
}

void SweepstakesRewardMeterView::LeaderboardButtonPressed() {
    // Set before hiding starts, so the flag is already true when the dismiss callback receives
    // this view.
    ShowingLeaderboard = true;
    SweepstakesLeaderboardView::Present({}, false, false);
    Hide();
    DialogUnderlay::HideImmediately();
}

void SweepstakesRewardMeterView::AdvanceStep4CFTUE() {
    // The tutorial is marked complete before the view goes, so finishing this step is what ends
    // it.
    UserTutorials().Complete(Tutorials::SweepstakesV2RewardMeter);
    Hide();
}

void SweepstakesRewardMeterView::FinishRewardUnclaimedFTUE() {
    // Once this is complete, CollectButtonTapped no longer raises the event that leads here.
    UserTutorials().Complete(Tutorials::SweepstakesRewardMeterUnclaimed);
    Hide();
}

void SweepstakesRewardMeterView::Invoke() {
    if (!_playTutorial) {
        Hide();
    }
}

// Runs its body once. The caller's callback comes first, while the collection and the
// subscriptions are still in place, and teardown follows.
void SweepstakesRewardMeterView::OnViewDismiss() {
    if (_dismissed) {
        return;
    }
    _onViewDismiss.InvokeIfSet(Ref<SweepstakesRewardMeterView>(this));
    _dismissed = true;
    Sweepstakes().DataUpdated -= Bind(this, &SweepstakesRewardMeterView::Refresh);
    _rewardClaimed -= Bind(this, &SweepstakesRewardMeterView::FinishRewardUnclaimedFTUE);
    // The field is cleared before the collection is torn down, so nothing reached during Dispose
    // can find it through this view. The pool is trimmed to zero tier rows after that, not before.
    if (const auto collection = std::exchange(_collection, nullptr)) {
        collection->Unsubscribe(Ref<SweepstakesRewardMeterView>(this));
        collection->Dispose();
    }
    ObjectPoolFactory::GetObjectPool()->Trim(kTierPath, 0);
}

// Coins choose their picture by amount, tickets and gems have fixed ones, and any other item uses
// its general icon.
std::string SweepstakesRewardMeterItemView::ImageOf(const RewardItemMessage& item) {
    if (item.IsCoins()) {
        return CoinImages().GetCurrentValue(item.quantity);
    }
    if (item.IsSweepstakeTickets()) {
        return kSweepstakesIcon;
    }
    if (item.IsGems()) {
        return kGemIcon;
    }
    return Icon(item);
}

std::string SweepstakesRewardMeterItemView::QuantityTextOf(const RewardItemMessage& item) {
    return MeterQuantityText(item);
}

// Index and count must be set before Refresh, which reads both. Rows are pooled, so the same
// object may be configured again for a different tier.
void SweepstakesRewardMeterItemView::Configure(int index, int poolCount, const Ref<SweepstakesRewardMeterView>& meter) {
    Index = index;
    PoolCount = poolCount;
    _meter = meter;
    Refresh();
}

// Looks the tier up afresh on each call, so a row follows the manager's current list. An index
// outside that list gives null, which can happen if the list shrinks while a row is alive.
Ptr<SweepstakesMeterRewardMessage> SweepstakesRewardMeterItemView::Reward() const {
    const auto& tiers = SweepstakesManager::MeterRewards();
    return Index >= 0 && Index < std::ssize(tiers) ? tiers[Index] : nullptr;
}

bool SweepstakesRewardMeterItemView::IsClaimed() const {
    const Ptr<SweepstakesMeterRewardMessage> tier = Reward();
    return tier && Claimed(*tier);
}

bool SweepstakesRewardMeterItemView::CanClaim() const {
    const Ptr<SweepstakesMeterRewardMessage> tier = Reward();
    // HasItems has to come first because it rejects a null tier before the dereferences that
    // follow. The threshold is inclusive: 50 tickets are enough for a tier at level 50.
    return HasItems(tier) && !Claimed(*tier) && Sweepstakes().TicketCount() >= tier->level;
}

Color SweepstakesRewardMeterItemView::OutlineColor(const GradientData& gradient) const {
    const ColorHSV background(gradient.color1);
    const float dim = _quantityTextOutlineDimAmount;
    const bool override = _quantityTextOutlineAdjustType == int(QuantityTextOutlineAdjustType::Override);
    return ColorHSV(background.h,
                    _quantityTextOutlineSaturationOverride ? _quantityTextOutlineSaturationOverrideAmount
                                                           : background.s,
                    std::clamp(override ? dim : background.v - dim, 0.0f, 1.0f), background.a);
}

// Sets visibility for every state on each pass, because a reused row may last have shown another
// one. A tier without items returns early and leaves the row as it was.
void SweepstakesRewardMeterItemView::Refresh() {
    const Ptr<SweepstakesMeterRewardMessage> tier = Reward();
    if (!HasItems(tier)) {
        return;
    }
    const bool last = Index == PoolCount - 1;
    SetActiveIfNotNull(_lastProgressNumberContainer, last);
    SetActiveIfNotNull(_normalProgressNumberContainer, !last);
    SetTextIfNotNull(_progressNumberTexts, Locate<LocalizationManager>().GetStringForNumber(tier->level));
    const bool claimed = IsClaimed();
    // Claimed wins over unlocked, and locked is whatever remains, so exactly one of the three
    // state objects is active.
    const bool unlocked = !claimed && CanClaim();
    SetActiveIfNotNull(_collected, claimed);
    SetActiveIfNotNull(_unlocked, unlocked);
    SetActiveIfNotNull(_locked, !claimed && !unlocked);
    // Neighbouring tiers alternate between two gradients: even indexes use the first, odd ones the
    // second.
    const GradientData& gradient = Index % 2 == 1 ? _gradient2 : _gradient1;
    if (_backgroundImage) {
        _backgroundImage->SetColor(gradient.color1);
    }
    const Color outline = OutlineColor(gradient);
    const std::vector<Ref<SweepstakesRewardStateFields>>& layouts = claimed    ? _collectedStates
                                                                    : unlocked ? _unlockedStates
                                                                               : _lockedStates;
    const int items = static_cast<int>(tier->items.size());
    for (int k = 0; k < std::ssize(layouts); ++k) {
        const Ref<SweepstakesRewardStateFields>& layout = layouts[k];
        if (!layout) {
            continue;
        }
        // Layout k is made for k + 1 items, so a tier with two items turns on layouts[1] and turns
        // the others off. A tier with more items than there are layouts shows none of them.
        layout->GetGameObject()->SetActive(k + 1 == items);
        if (k + 1 != items) {
            continue;
        }
        // Bounded by both the items and the image slots, so a layout with fewer slots leaves the
        // extra items undrawn.
        for (int j = 0; j < items && j < std::ssize(layout->images); ++j) {
            LoadSprite(layout->images[j], ImageOf(*tier->items[j]));
        }
        for (int j = 0; j < items && j < std::ssize(layout->quantityTexts); ++j) {
            const Ref<FontController>& text = layout->quantityTexts[j];
            SetTextIfNotNull(text, QuantityTextOf(*tier->items[j]));
            if (const Ref<Text> label = text ? text->RichLabel() : nullptr) {
                // The outline and the shadow under it both take the tier's colour; a label without a shadow keeps none.
                label->SetOutlineColor(outline);
                // The shadow takes the outline's red, green and blue but keeps its own alpha,
                // which is how an invisible shadow stays invisible.
                label->SetShadowColor(Color(outline.r, outline.g, outline.b, label->ShadowColor().a));
            }
        }
    }
}

void SweepstakesRewardMeterItemView::CollectButtonTapped() {
    // State is checked again at the tap, since tickets or claims may have changed since the row
    // was last refreshed.
    if (!CanClaim() || IsClaimed()) {
        return;
    }
    if (!HasCompletedTutorial(Tutorials::SweepstakesRewardMeterUnclaimed) && _meter) {
        // While the tutorial is open this completes it and hides the meter, before the gift dialog
        // is presented.
        _meter->RewardClaimed().Invoke();
    }
    const Ptr<SweepstakesMeterRewardMessage> tier = Reward();
    // The index is copied so that the callback captures no pointer to this row, which may be gone
    // or reused for another tier by the time it runs.
    const int index = Index;
    EventRewardView::PresentGiftDialog(
        EventRewardBoxType::None, New<RewardList>(tier->items),
        [index] {
            SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
            // The claim is recorded first, then saved locally, then synced, so both the save and
            // the sync include it. Moving either ahead of the claim would leave it out.
            sweepstakes.ClaimReward(index, false);
            AppController::SaveNowIfRunning();
            sweepstakes.SyncSweepstakesWithServer(true);
        },
        {}, true, kGiftDialogPath);
}

DESCRIBE(SweepstakesRewardMeterView) {
    FIELD(_itemViewBoundingContainer);
    FIELD(_itemViewLayoutContainer);
    FIELD(_itemViewPrefabRect);
    OPTIONAL_FIELD(_dynamicFitContainers);
    OPTIONAL_FIELD(_dynamicFitHorizontalPadding);
    OPTIONAL_FIELD(_dynamicFitVerticalPadding);
    OPTIONAL_FIELD(_currentPointsValue);
    OPTIONAL_FIELD(_currentPointSlider);
    OPTIONAL_FIELD(_scrollSpatialHandler);
    OPTIONAL_FIELD(_closeButton);
    OPTIONAL_FIELD(_leaderboardButton);
    OPTIONAL_FIELD(_animator);
    OPTIONAL_FIELD(_step07FTUESpotlight);
    HANDLER(CloseButtonPressed);
    HANDLER(LeaderboardButtonPressed);
    HANDLER(AdvanceStep4CFTUE);
}

DESCRIBE(SweepstakesRewardStateFields) {
    OPTIONAL_FIELD(images);
    OPTIONAL_FIELD(quantityTexts);
}

DESCRIBE(SweepstakesRewardMeterItemView::GradientData) {
    OPTIONAL_FIELD(color1);
    OPTIONAL_FIELD(color2);
}

DESCRIBE(SweepstakesRewardMeterItemView) {
    // The three state roots are not marked optional, while the layouts under them are and may
    // contain empty slots, which Refresh skips.
    FIELD(_locked);
    FIELD(_unlocked);
    FIELD(_collected);
    OPTIONAL_FIELD(_lockedStates);
    OPTIONAL_FIELD(_unlockedStates);
    OPTIONAL_FIELD(_collectedStates);
    OPTIONAL_FIELD(_backgroundImage);
    OPTIONAL_FIELD(_progressNumberTexts);
    OPTIONAL_FIELD(_normalProgressNumberContainer);
    OPTIONAL_FIELD(_lastProgressNumberContainer);
    OPTIONAL_FIELD(_gradient1);
    OPTIONAL_FIELD(_gradient2);
    // Held as a plain integer, which is why OutlineColor casts the enum value before comparing.
    OPTIONAL_FIELD(_quantityTextOutlineAdjustType);
    OPTIONAL_FIELD(_quantityTextOutlineSaturationOverride);
    OPTIONAL_FIELD(_quantityTextOutlineSaturationOverrideAmount);
    OPTIONAL_FIELD(_quantityTextOutlineDimAmount);
    HANDLER(CollectButtonTapped);
}

} // namespace velmora
