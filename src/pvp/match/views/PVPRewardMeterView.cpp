/*
 * Shows the season's points as a scrolling track of reward tiers with league boundaries on it.
 * Present sets the view's flags, runs Configure, which may hand over to a promotion or season
 * dialog, and then Refresh, which also runs on every later data update. The first Refresh that
 * finds tiers builds the track, sizes it, places the dividers and scrolls to the tier that
 * matters; later ones only redraw the values and tiles. Tiles hold just an index and look their
 * tier up in the active event each time. Handlers on the static touch and data events must be
 * removed before their object goes.
 */
#include "pvp/match/views/PVPRewardMeterView.h"

#include "app/backend/WebSocketManager.h"
#include "app/control/AppController.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/maths/ColorSpaces.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/text/Shadow.h"
#include "engine/text/Text.h"
#include "hud/HUDView.h"
#include "messages/events/RewardMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPLeagueSchedule.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/views/PVPLeaderboardView.h"
#include "pvp/match/views/PVPLeagueBadgeView.h"
#include "pvp/match/views/PVPLeagueDialogs.h"
#include "pvp/match/views/PVPPrompts.h"
#include "rewards/EventRewardView.h"
#include "rewards/RewardListView.h"
#include "rewards/RewardTooltipView.h"
#include "rewards/Rewards.h"
#include "services/assets/PrefabLoader.h"
#include "services/input/TouchInput.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/effects/GradientEffect.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Seconds a tooltip's button stays off after the tooltip hides. Without the pause, the touch that
// closes a tooltip could also press the button that opens it again.
constexpr float kButtonPause = 0.5f;

// The reference points into the active event's message, so use it within the call and do not store
// it. Without an event it refers to a shared empty list.
const std::vector<Ptr<PVPRewardMessage>>& Tiers() {
    static const std::vector<Ptr<PVPRewardMessage>> none;
    const Ptr<PVPEventMessage> event = PVPManager::Instance().ActiveEvent();
    return event ? event->rewards : none;
}

// A tier without a level counts as 0, which MeterFill treats as already reached when it comes
// first.
int Threshold(const Ptr<PVPRewardMessage>& tier) {
    return tier && tier->levelReward ? tier->levelReward->level : 0;
}

// Keeps the schedule's order and leaves out entries without a league, so promotions and dividers
// deal only with real boundaries.
std::vector<int> LeagueThresholds() {
    std::vector<int> thresholds;
    for (const auto& [points, league] : PVPLeagueSchedule::LoadSchedule()) {
        if (league) {
            thresholds.push_back(points);
        }
    }
    return thresholds;
}

/// "#RRGGBB", "0xRRGGBBAA" or plain hexadecimal; none when it is not that.
std::optional<Color> ParseHexColor(std::string text) {
    for (const std::string_view cut : {"#", "0x"}) {
        for (size_t at = text.find(cut); at != std::string::npos; at = text.find(cut)) {
            text.erase(at, cut.size());
        }
    }
    // Checked before the digits are converted, because std::stoi throws on text that is no number.
    // An upper-case "0X" is not cut above and fails here.
    if ((text.size() != 6 && text.size() != 8) ||
        !std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
        return std::nullopt;
    }
    // Each pair of digits becomes a share of 255: "FF8000" gives 1, 128 / 255 = 0.502 and 0, with
    // alpha 1 as there is no fourth pair.
    const auto byte = [&](size_t at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255; };
    return Color{byte(0), byte(2), byte(4), text.size() == 8 ? byte(6) : 1.f};
}

// When the service is down the press is dropped, not queued: a reconnect is started, the player
// sees a warning and has to press again.
bool ApiUp() {
    if (IPVPAPI::Instance().IsEnabled()) {
        return true;
    }
    Locate<WebSocketManager>().ReconnectIfNeeded(true);
    ToastManager::PresentLocalizedWarning("TEAM:NETWORK_ERROR");
    return false;
}

} // namespace

// The tier.

Ptr<PVPRewardMessage> PVPRewardMeterItemView::Reward() const {
    // Looked up anew at each call, so a tile follows the event's current data; an index outside
    // the list gives null rather than a stale tier.
    const auto& tiers = Tiers();
    return Index >= 0 && Index < static_cast<int>(tiers.size()) ? tiers[static_cast<size_t>(Index)] : nullptr;
}

bool PVPRewardMeterItemView::IsClaimed() const {
    const Ptr<PVPRewardMessage> tier = Reward();
    if (!tier || !tier->levelReward) {
        return false;
    }
    // Claims are kept by the tier's level, not by its index, and an entry that is present but
    // false is still unclaimed.
    const auto& claimed = PVPManager::Instance().ClaimedRewards();
    const auto found = claimed.find(tier->levelReward->level);
    return found != claimed.end() && found->second;
}

// Reaching the threshold exactly is enough: a tier at 100 can be claimed with 100 points. The
// current points decide, not the season's highest.
bool PVPRewardMeterItemView::CanClaim() const {
    const Ptr<PVPRewardMessage> tier = Reward();
    return !IsClaimed() && IsValid(tier) && PVPManager::Instance().Points() >= Threshold(tier);
}

std::string PVPRewardMeterItemView::CoinImage(int coins) {
    static constexpr std::pair<int, const char*> kCoinImages[] = {{0, "eventArt/pvp/pvp_reward_coins_250.png"},
                                                                  {500, "eventArt/pvp/pvp_reward_coins_500.png"},
                                                                  {1000, "eventArt/pvp/pvp_reward_coins_1000.png"},
                                                                  {5000, "eventArt/pvp/pvp_reward_coins_5000.png"}};
    const char* picture = kCoinImages[0].second;
    // The last row whose lower bound is reached wins, so the table must stay in rising order. For
    // 700 coins the rows 0 and 500 match and the 500 picture is used.
    for (const auto& [from, image] : kCoinImages) {
        if (coins >= from) {
            picture = image;
        }
    }
    return picture;
}

// Keeps the tier's hue and changes its brightness. With a brightness of 0.8 and an amount of 0.3,
// Subtract gives 0.5, while the other setting takes 0.3 as the brightness itself. The clamp turns
// 0.2 less 0.3 into 0 instead of a negative value.
Color PVPRewardMeterItemView::QuantityOutline(Color tier) const {
    ColorHSV outline(tier);
    if (_quantityTextOutlineSaturationOverride) {
        outline.s = _quantityTextOutlineSaturationOverrideAmount;
    }
    outline.v = std::clamp(_quantityTextOutlineAdjustType == QuantityTextOutlineAdjustType::Subtract
                               ? outline.v - _quantityTextOutlineDimAmount
                               : _quantityTextOutlineDimAmount,
                           0.0f, 1.0f);
    return outline;
}

void PVPRewardMeterItemView::Refresh() {
    const Ptr<PVPRewardMessage> tier = Reward();
    if (!PVPManager::Instance().ActiveEvent() || !IsValid(tier)) {
        return;
    }
    SetTextIfNotNull(_progressNumberTexts, Locate<LocalizationManager>().GetStringForNumber(Threshold(tier)));
    const bool last = Index + 1 == static_cast<int>(Tiers().size());
    SetActiveIfNotNull(_normalProgressNumberContainer, !last);
    SetActiveIfNotNull(_lastProgressNumberContainer, last);
    // The three states exclude each other, so one of the containers is shown at a time; the reward
    // list filled further down is the one in that container.
    const bool collected = IsClaimed();
    const bool claimable = CanClaim();
    SetActiveIfNotNull(_collected, collected);
    SetActiveIfNotNull(_unlocked, claimable && !collected);
    SetActiveIfNotNull(_locked, !claimable && !collected);
    // Black stays when the tier's colour cannot be read.
    Color outline = Color::Black();
    if (const std::optional<Color> colour = ParseHexColor(tier->hexColor)) {
        // The gradient tints the tile's own colour, which keeps its alpha; without one the tile takes the colour.
        if (_backgroundGradient) {
            _backgroundGradient->SetVertex1(*colour);
            // A second colour that cannot be read leaves the tile in the first.
            _backgroundGradient->SetVertex2(ParseHexColor(tier->hexColor2).value_or(*colour));
            if (_backgroundImage) {
                // The gradient colours the image's vertices, so the image has to build them again
                // before the new colours show.
                _backgroundImage->SetVerticesDirty();
            }
        } else if (_backgroundImage) {
            _backgroundImage->SetColor(*colour);
        }
        outline = QuantityOutline(*colour);
    }
    const Ref<RewardListView> list = collected ? _collectedRewards : claimable ? _unlockedRewards : _lockedRewards;
    if (!list) {
        return;
    }
    const std::vector<Ptr<RewardItemMessage>>& items = tier->levelReward->items;
    // Runs before the loop, which then replaces the picture and the quantity of cells that are
    // already set up.
    list->Config(items, [](int seconds) { return TimeUtils::FormatLongTimeString(seconds); });
    for (size_t k = 0; k < items.size() && k < list->Items().size(); ++k) {
        const Ref<RewardItemView>& cell = list->Items()[k];
        if (!cell || !items[k]) {
            continue;
        }
        // Coins are tested first, so a reward with both coins and gems gets the coin picture. One
        // with neither keeps the picture it already has.
        if (Coins(*items[k]) >= 1) {
            LoadSprite(cell->ItemImage(), CoinImage(Coins(*items[k])));
        } else if (Gems(*items[k]) >= 1) {
            LoadSprite(cell->ItemImage(), kGemIcon);
        }
        // Two rewards share a tier's card: "500 Münzen" beside "5 Edelsteine" ran into each other.
        cell->SetQuantity(MeterQuantityText(*items[k]));
        for (const Ref<Text>& label : cell->GetComponentsInChildren<Text>(true)) {
            label->SetOutlineColor(outline);
        }
        for (const Ref<Shadow>& shadow : cell->GetComponentsInChildren<Shadow>(true)) {
            shadow->effectColor = outline;
        }
    }
}

// The claim is made only when the gift dialog calls back, by which time the tile may be gone. The
// callback therefore holds a copy of the index and never touches the tile. Saving directly after
// the claim keeps it from waiting for a later save.
void PVPRewardMeterItemView::CollectButtonTapped() {
    if (!CanClaim()) {
        return;
    }
    const int index = Index;
    const auto items = New<RewardList>(Reward()->levelReward->items);
    EventRewardView::PresentGiftDialog(EventRewardBoxType::None, items, [index] {
        PVPManager::Instance().ClaimReward(index);
        AppController::SaveNowIfRunning();
    });
}

void PVPRewardMeterItemView::TooltipButtonPressed() {
    const Ptr<PVPRewardMessage> tier = Reward();
    // An open tooltip refuses a second one, so there is one touch handler for each tooltip shown.
    if (!tier || !tier->levelReward || _tooltipView || !_tooltipContainer) {
        return;
    }
    _tooltipView = PrefabLoader::InstantiateOnObject(_tooltipContainer, kTooltipTemplate);
    if (const Ref<RewardTooltipView> tooltip =
            _tooltipView ? _tooltipView->GetComponent<RewardTooltipView>() : nullptr) {
        tooltip->Configure(tier->levelReward->items, "", "");
    }
    TouchInput::TouchBegin() += Bind(this, &PVPRewardMeterItemView::HideTooltip);
}

// Any touch closes the tooltip. The handler is removed and the member emptied as the object is
// destroyed, so the next press can open a new one.
void PVPRewardMeterItemView::HideTooltip(const TouchEventData&) {
    TouchInput::TouchBegin() -= Bind(this, &PVPRewardMeterItemView::HideTooltip);
    Destroy(std::exchange(_tooltipView, nullptr));
}

// The touch event is static and outlives the tile, so a tile destroyed with its tooltip open must
// not stay subscribed.
void PVPRewardMeterItemView::OnDestroy() {
    TouchInput::TouchBegin() -= Bind(this, &PVPRewardMeterItemView::HideTooltip);
}

// The league's boundary.

void PVPRewardMeterDividerView::SetAllTooltipsFalse(int currentLeague) {
    // The argument is the threshold of this divider's own league. Only the top league's divider
    // keeps its tooltip, and only once the season's highest points reached it: with a top of 1000
    // and a highest of 1200, the divider at 1000 keeps its button and one at 600 loses it.
    const int top = PVPLeagueSchedule::TopThreshold();
    const Ptr<UserPVPEventMessage> record = PVPManager::Instance().UserEvent();
    if (currentLeague != top || !record || record->highestPoints < top) {
        SetActiveIfNotNull(_tooltip, false);
        SetActiveIfNotNull(_tooltipButton ? _tooltipButton->GetGameObject() : nullptr, false);
        return;
    }
    // HideTooltip returns early when the flag says hidden, so it is cleared first to make the call
    // take effect and bring the animator and button to their closed state.
    _isTooltipHidden = false;
    HideTooltip();
}

void PVPRewardMeterDividerView::OnTooltipButtonPressed() {
    if (!_isTooltipHidden) {
        return;
    }
    _isTooltipHidden = false;
    SetActiveIfNotNull(_tooltip, true);
    if (_tooltipAnimator) {
        _tooltipAnimator->SetBool(_showTooltipTrigger, true);
    }
    // One timer serves both the automatic hiding and the pause of the button. A pause still
    // running has to stop here, or it would switch the button back on under the open tooltip.
    if (_tooltipTimer) {
        _tooltipTimer->Stop();
    }
    _tooltipTimer = CoroutineHelper::DoAfterDelay(_tooltipAutoDismissTimeout, Bind(this, [this](bool stopped) {
                                                      if (!stopped) {
                                                          HideTooltip();
                                                      }
                                                  }));
    if (_tooltipButton) {
        _tooltipButton->SetInteractable(false);
    }
    TouchInput::UnvalidatedTouchBegin() += Bind(this, &PVPRewardMeterDividerView::HandleTouch);
}

// Called by the timer and from SetAllTooltipsFalse. The flag is raised before the old timer is
// stopped and makes a repeated call do nothing, so the pause is not started over. The tooltip
// closes through its animator; its object stays active.
void PVPRewardMeterDividerView::HideTooltip() {
    if (_isTooltipHidden) {
        return;
    }
    TouchInput::UnvalidatedTouchBegin() -= Bind(this, &PVPRewardMeterDividerView::HandleTouch);
    if (_tooltipAnimator) {
        _tooltipAnimator->SetBool(_showTooltipTrigger, false);
    }
    _isTooltipHidden = true;
    if (_tooltipTimer) {
        _tooltipTimer->Stop();
    }
    _tooltipTimer = CoroutineHelper::DoAfterDelay(kButtonPause, Bind(this, [this](bool stopped) {
                                                      if (!stopped && _tooltipButton) {
                                                          _tooltipButton->SetInteractable(true);
                                                      }
                                                  }));
}

// Removes the two ways by which something outside could still call into the divider: the static
// touch event and the running timer.
void PVPRewardMeterDividerView::OnDestroy() {
    TouchInput::UnvalidatedTouchBegin() -= Bind(this, &PVPRewardMeterDividerView::HandleTouch);
    if (_tooltipTimer) {
        _tooltipTimer->Stop();
    }
}

// The meter.

void PVPRewardMeterView::Present(int meterPointsOffset, bool didMatchEnd, Action<Ref<PVPRewardMeterView>> onViewDismiss,
                                 bool playTutorial) {
    // The flags must be set before the calls that read them: SetUpTutorial needs the tutorial flag
    // and Configure the positive offset. On dismissal the caller's callback runs first, while the
    // view has not yet cleaned up, and OnDismissed follows.
    BasicDialogViewController<PVPRewardMeterView>::Present(
        kTemplate,
        [meterPointsOffset, didMatchEnd, playTutorial](Ref<PVPRewardMeterView> view) {
            view->_didMatchEnd = didMatchEnd;
            view->_startedWithPositiveOffset = meterPointsOffset > 0;
            view->_playTutorial = playTutorial;
            view->SetUpTutorial();
            view->Configure(meterPointsOffset);
            view->Refresh();
            PVPManager::DataUpdated() += Bind(view.Get(), &PVPRewardMeterView::Refresh);
        },
        [onViewDismiss](Ref<PVPRewardMeterView> view) {
            onViewDismiss.InvokeIfSet(view);
            if (view) {
                view->OnDismissed();
            }
        });
}

// Every tier takes an equal share of the bar, however many points it spans, so the fill lines up
// with tiles of equal width. For tiers at 0, 100 and 300 and a value of 200, the first gives 1/3,
// the second 1/3 and the third half of 1/3, together 0.83.
float PVPRewardMeterView::MeterFill(const std::vector<Ptr<PVPRewardMessage>>& tiers, int value) {
    if (tiers.empty()) {
        return 0;
    }
    const float share = 1.f / static_cast<float>(tiers.size());
    float fill = 0;
    size_t first = 0;
    // A first tier at 0 has no points to climb, so its share is filled from the start.
    if (Threshold(tiers[0]) == 0) {
        fill = share;
        first = 1;
    }
    int previous = 0;
    for (size_t i = first; i < tiers.size(); ++i) {
        const int threshold = Threshold(tiers[i]);
        const int span = std::max(threshold - previous, 0);
        const int past = value - previous;
        if (past > 0) {
            // Two tiers at the same threshold leave no span to divide by; the second counts as
            // full as soon as the value is past it.
            const float part = span > 0 ? static_cast<float>(past) / static_cast<float>(span) : 1.f;
            fill += std::clamp(part, 0.f, 1.f) * share;
        }
        previous = threshold;
    }
    return std::clamp(fill, 0.f, 1.f);
}

// Hides the close button so that the first showing is walked through: AdvanceStepOneFTUE moves the
// animator on, and AdvanceStepTwoFTUE closes the view, which completes the tutorial.
void PVPRewardMeterView::SetUpTutorial() {
    if (!_playTutorial) {
        return;
    }
    SetActiveIfNotNull(_closeButton, false);
    if (_animator) {
        _animator->SetBool("PlayFTUE", true);
    }
}

void PVPRewardMeterView::AdvanceStepOneFTUE() {
    if (_animator) {
        _animator->SetTrigger("Next");
    }
}

void PVPRewardMeterView::AdvanceStepTwoFTUE() {
    CloseButtonPressed();
}

void PVPRewardMeterView::Configure(int offset) {
    PVPManager& manager = PVPManager::Instance();
    const Ptr<UserPVPEventMessage> record = manager.UserEvent();
    if (!manager.ActiveEvent() || !record) {
        CloseButtonPressed();
        return;
    }
    const int points = manager.Points();
    if (_startedWithPositiveOffset) {
        for (const int threshold : LeagueThresholds()) {
            // True when this match carried the points over the threshold. With 120 points after
            // +30, the player came from 90, so 100 is crossed. Landing on 100 exactly counts,
            // while starting from it does not, so no promotion shows twice.
            if (points - offset < threshold && threshold <= points) {
                // This view is about to give way to the promotion, so it must not ask for the next
                // match as it closes. The meter opened after the dialog gets didMatchEnd as true
                // and asks then; its offset of 0 keeps it from promoting again.
                _didMatchEnd = false;
                PVPLeaguePromoteDialog::Present(points, threshold < record->highestPoints,
                                                Bind(
                                                    this,
                                                    [this] {
                                                        DialogUnderlay::HideImmediately();
                                                        CloseButtonPressed();
                                                    }),
                                                [] { PVPRewardMeterView::Present(0, true, nullptr, false); });
                return;
            }
        }
    }
    // Looks the record up when it runs, as the dialog may close long after this call and the
    // record may have been replaced.
    const auto clearReset = [] {
        if (const Ptr<UserPVPEventMessage> user = PVPManager::Instance().UserEvent()) {
            user->shouldShowSeasonReset = false;
        }
    };
    // Rewards left from the ending season come first, and the season dialog follows only if its
    // flag is still set when that view calls back. With nothing to claim, the flag alone opens the
    // dialog.
    if (IsPendingReset(manager.ActiveEvent()) &&
        manager.RewardsNeedToBeClaimed(manager.ActiveEvent(), manager.ScheduledEvent(), record)) {
        PVPLeagueSeasonResetRewardView::Present([clearReset] {
            const Ptr<UserPVPEventMessage> user = PVPManager::Instance().UserEvent();
            if (user && user->shouldShowSeasonReset) {
                PVPLeagueSeasonDialog::Present(true, clearReset);
            }
        });
    } else if (record->shouldShowSeasonReset) {
        PVPLeagueSeasonDialog::Present(true, clearReset);
    }
}

// Safe to repeat only because the track is built once and the tooltip is not scheduled while a
// step is held. The dismissed test stops updates that arrive while the view closes.
void PVPRewardMeterView::Refresh() {
    if (_dismissed) {
        return;
    }
    PVPManager& manager = PVPManager::Instance();
    const Ptr<PVPEventMessage> event = manager.ActiveEvent();
    const Ptr<UserPVPEventMessage> record = manager.UserEvent();
    if (!event || !record) {
        CloseButtonPressed();
        return;
    }
    SetActiveIfNotNull(_leaderboardButton, manager.IsLeaderboardEnabled());
    const int points = manager.Points();
    SetTextIfNotNull(_currentPointsValue, Locate<LocalizationManager>().GetStringForNumber(points));
    if (_leagueBadgeView) {
        _leagueBadgeView->Configure(points);
    }
    // The longer of the two times counts, so with 5 minutes left of the event and 20 of the match
    // the countdown runs for 20.
    const int64_t time = std::max(GetTimeRemaining(event), TimeRemaining(manager.CurrentMatch()));
    const int top = PVPLeagueSchedule::TopThreshold();
    // A top threshold of 0 does not count as a top league; otherwise every player would be there.
    const bool atTop = top > 0 && points >= top;
    SetActiveIfNotNull(_countdownContainer, atTop);
    if (_countdownLabel) {
        const std::string ended = Locate<LocalizationManager>().GetStringForKey("GENERIC_WORD:ENDED");
        if (!atTop) {
            _countdownLabel->StopCountdown();
        } else if (time < 1) {
            _countdownLabel->SetStaticText(ended);
        } else {
            _countdownLabel->SetupCountdown(
                time, [](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); }, nullptr,
                Bind(this, [this, ended] { _countdownLabel->SetStaticText(ended); }));
        }
    }
    const auto& tiers = event->rewards;
    if (_currentPointSlider) {
        // Set without notifying, so that drawing the value does not set off the slider's own
        // change listeners.
        _currentPointSlider->SetValueWithoutNotify(MeterFill(tiers, points));
    }
    if (_highestPointsSlider) {
        _highestPointsSlider->SetValueWithoutNotify(MeterFill(tiers, record->highestPoints));
    }
    BuildTrack();
    for (const Ref<PVPRewardMeterItemView>& item : _items) {
        if (item) {
            item->Refresh();
        }
    }
    if (!_tooltipStep && !_playTutorial) {
        _tooltipStep = CoroutineHelper::DoAfterDelay(_pointsTooltipAutoShowDelay, Bind(this, [this](bool stopped) {
                                                         // Cleared before ShowPointsTooltip, which stops the
                                                         // step it finds and would otherwise stop the one
                                                         // that is calling it.
                                                         _tooltipStep = nullptr;
                                                         if (!stopped && !_dismissed) {
                                                             ShowPointsTooltip();
                                                         }
                                                     }));
    }
}

// Builds nothing once there are tiles. While the event has no tiers the list stays empty, so the
// next Refresh tries again.
void PVPRewardMeterView::BuildTrack() {
    if (!_items.empty() || !_rewardItemViewLayoutContainer) {
        return;
    }
    const auto& tiers = Tiers();
    for (size_t i = 0; i < tiers.size(); ++i) {
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(_rewardItemViewLayoutContainer->GetGameObject(),
                                                                       PVPRewardMeterItemView::kTemplate);
        const Ref<PVPRewardMeterItemView> item = made ? made->GetComponent<PVPRewardMeterItemView>() : nullptr;
        if (item) {
            // The tier's position and not the tile's: if one tile cannot be made, those after it
            // still show their own tiers.
            item->Index = static_cast<int>(i);
            _items.push_back(item);
        }
    }
    OnLayoutComplete();
}

void PVPRewardMeterView::OnLayoutComplete() {
    if (!PVPManager::Instance().ActiveEvent()) {
        CloseButtonPressed();
        return;
    }
    // Ten tiles of 200 make a layout of 2000, and a horizontal padding of 50 widens the containers
    // around it to 2050. MakeDividers and ScrollToTier both count on this wider figure.
    const float layoutWidth = _itemWidth * static_cast<float>(_items.size());
    const float width = layoutWidth + _dynamicFitHorizontalPadding;
    const float height = _rewardItemViewLayoutContainer ? _rewardItemViewLayoutContainer->RectSize().y : 0;
    if (_rewardItemViewLayoutContainer) {
        _rewardItemViewLayoutContainer->SetWidth(layoutWidth);
    }
    for (const Ref<RectTransform>& fit : _dynamicFitContainers) {
        if (fit) {
            fit->SetSize({width, height + _dynamicFitVerticalPadding});
        }
    }
    MakeDividers(width);
    PVPManager& manager = PVPManager::Instance();
    const int points = manager.Points();
    int target = -1;
    // With nothing to claim, or right after points were won, the track goes to the highest tier
    // reached; otherwise to the last one that can be claimed. Later matches overwrite earlier
    // ones: with tiers at 0, 100, 200 and 300 and 250 points the target is index 2. If none
    // matches, the first tier is used.
    if (manager.NumberOfUnclaimedRewards() == 0 || _startedWithPositiveOffset) {
        for (const Ref<PVPRewardMeterItemView>& item : _items) {
            if (item && IsValid(item->Reward()) && Threshold(item->Reward()) <= points) {
                target = item->Index;
            }
        }
    } else {
        for (const Ref<PVPRewardMeterItemView>& item : _items) {
            if (item && IsValid(item->Reward()) && item->CanClaim()) {
                target = item->Index;
            }
        }
    }
    ScrollToTier(std::max(target, 0), width);
}

void PVPRewardMeterView::MakeDividers(float width) {
    if (_madeDividers || !_dividerContainer) {
        return;
    }
    _madeDividers = true;
    const auto& tiers = Tiers();
    const float count = static_cast<float>(tiers.size());
    for (const int threshold : LeagueThresholds()) {
        float value = 0;
        for (size_t i = 0; i < tiers.size(); ++i) {
            if (Threshold(tiers[i]) == threshold) {
                // A boundary lies at the right edge of the tier with the same threshold: the third
                // of ten tiers gives 3 / 10 = 0.3.
                value = static_cast<float>(i + 1) / count;
            }
        }
        // 0 means that no tier has this threshold, and 1 is the end of the track, where there is
        // nothing left to divide.
        if (value <= 0 || value >= 1) {
            continue;
        }
        const Ref<GameObject> made =
            PrefabLoader::InstantiateOnObject(_dividerContainer, PVPRewardMeterDividerView::kTemplate);
        if (!made) {
            continue;
        }
        if (auto* rect = dynamic_cast<RectTransform*>(made->GetTransform())) {
            const float padding = _dynamicFitHorizontalPadding;
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
            // Measured from the left edge, to which the anchors tie it. For a width of 2050, a
            // padding of 50, no offset and a value of 0.3 this is 50 + 0.3 * 2000 = 650.
            rect->SetX(_dividerHorizontalOffset + padding + value * (width - padding));
        }
        if (const Ref<PVPLeagueBadgeView> badge = made->GetComponent<PVPLeagueBadgeView>()) {
            badge->Configure(threshold);
        }
        if (const Ref<PVPRewardMeterDividerView> divider = made->GetComponent<PVPRewardMeterDividerView>()) {
            divider->SetAllTooltipsFalse(threshold);
        }
    }
}

void PVPRewardMeterView::ScrollToTier(int index, float width) {
    if (!_scrollRect || _items.empty() || width <= 0) {
        return;
    }
    // The tier's middle goes to the middle of the track, as near as the track's ends allow: a share of the content's
    // width would scroll the first tiers partly out of sight at the left.
    const float start = _rewardItemViewLayoutContainer ? _rewardItemViewLayoutContainer->X() : 0;
    const float centre = start + (static_cast<float>(index) + 0.5f) * _itemWidth;
    const float viewport = _scrollRect->Viewport().Width();
    const float range = width - viewport;
    // With tiles of 200 starting at 50, index 4 has its middle at 950. In a viewport of 800 over a
    // width of 2050 the position is (950 - 400) / 1250 = 0.44. Index 0 comes out negative and is
    // clamped to the left end, and a track that fits the viewport does not scroll.
    const float position = range > 0 ? (centre - viewport / 2) / range : 0;
    _scrollRect->SetNormalizedPosition({std::clamp(position, 0.f, 1.f), 0});
}

void PVPRewardMeterView::ShowPointsTooltip() {
    // During the tutorial a tooltip that is already up is left alone, with no timer or touch
    // handler added to close it.
    if (!_pointsTooltipContainer || (_playTutorial && _pointsTooltipContainer->ActiveSelf())) {
        return;
    }
    _pointsTooltipContainer->SetActive(true);
    for (const Ref<Button>& button : _pointsTooltipButtons) {
        if (button) {
            button->SetInteractable(false);
        }
    }
    // The step found here may be the pause from an earlier hiding, which would switch the buttons
    // back on while the tooltip is open.
    if (_tooltipStep) {
        _tooltipStep->Stop();
        _tooltipStep = nullptr;
    }
    if (_pointsTooltipShouldAutoDismiss) {
        _tooltipStep = CoroutineHelper::DoAfterDelay(_pointsTooltipAutoDismissDelay, Bind(this, [this](bool stopped) {
                                                         if (!stopped && !_dismissed) {
                                                             HidePointsTooltip({});
                                                         }
                                                     }));
    }
    TouchInput::TouchBegin() += Bind(this, &PVPRewardMeterView::HidePointsTooltip);
}

// Serves both a touch and the timer, which passes an empty event. The new step is kept after it
// has run, and that keeps a following Refresh from scheduling the automatic showing again.
void PVPRewardMeterView::HidePointsTooltip(const TouchEventData&) {
    TouchInput::TouchBegin() -= Bind(this, &PVPRewardMeterView::HidePointsTooltip);
    SetActiveIfNotNull(_pointsTooltipContainer, false);
    if (_tooltipStep) {
        _tooltipStep->Stop();
    }
    _tooltipStep = CoroutineHelper::DoAfterDelay(kButtonPause, Bind(this, [this](bool stopped) {
                                                     if (stopped || _dismissed) {
                                                         return;
                                                     }
                                                     for (const Ref<Button>& button : _pointsTooltipButtons) {
                                                         if (button) {
                                                             button->SetInteractable(true);
                                                         }
                                                     }
                                                 }));
}

void PVPRewardMeterView::LeaderboardButtonPressed() {
    if (!PVPManager::Instance().IsLeaderboardEnabled() || !ApiUp()) {
        return;
    }
    // Set before closing, because the caller's dismiss callback receives this view and can read it
    // there.
    ShowingLeaderboard = true;
    PVPLeaderboardView::Present([] {
        // Coming back from the leaderboard is no match end, so the meter reopens with no offset
        // and without the prompt for a next match.
        PVPRewardMeterView::Present(0, false, nullptr, false);
        DialogUnderlay::HideImmediately();
    });
    DialogUnderlay::HideImmediately();
    CloseButtonPressed();
}

void PVPRewardMeterView::CloseButtonPressed() {
    // The first showing ends with its own button, which completes it.
    if (_playTutorial) {
        _playTutorial = false;
        UserTutorials().Complete(Tutorials::PVPReward);
    }
    DialogUtil::FadeOutAndHide(this);
}

// The back button does nothing until the tutorial is completed, so it cannot cut the first showing
// short.
void PVPRewardMeterView::Invoke() {
    if (HasCompletedTutorial(Tutorials::PVPReward)) {
        CloseButtonPressed();
    }
}

void PVPRewardMeterView::OnDismissed() {
    if (_dismissed) {
        return;
    }
    // Raised first, so that stopping the step or a late update finds the view already dismissed
    // and does nothing more.
    _dismissed = true;
    TouchInput::TouchBegin() -= Bind(this, &PVPRewardMeterView::HidePointsTooltip);
    PVPManager::DataUpdated() -= Bind(this, &PVPRewardMeterView::Refresh);
    if (_tooltipStep) {
        _tooltipStep->Stop();
    }
    // Only a meter opened after a match leads on to the next one, and only if that match is ready
    // to be followed. The promotion path cleared the flag, so the prompt does not come up beneath
    // its dialog.
    if (_didMatchEnd && IsReadyForNextMatch(PVPManager::Instance().CurrentMatch())) {
        PVPNextMatchPromptDialog::Present();
        if (const Ref<HUDView> hud = HUDView::AtHome()) {
            hud->SendToBackground();
        }
    }
}

// Covers a view destroyed without being dismissed: the static events must not keep calling it, but
// no prompt is due.
void PVPRewardMeterView::OnDestroy() {
    TouchInput::TouchBegin() -= Bind(this, &PVPRewardMeterView::HidePointsTooltip);
    PVPManager::DataUpdated() -= Bind(this, &PVPRewardMeterView::Refresh);
}

// The index is not among these: BuildTrack assigns it after making the tile, and Refresh must come
// after that.
DESCRIBE(PVPRewardMeterItemView) {
    FIELD(_locked);
    FIELD(_unlocked);
    FIELD(_collected);
    FIELD(_lockedRewards);
    FIELD(_unlockedRewards);
    FIELD(_collectedRewards);
    OPTIONAL_FIELD(_backgroundImage);
    OPTIONAL_FIELD(_backgroundGradient);
    OPTIONAL_FIELD(_quantityTextOutlineAdjustType);
    OPTIONAL_FIELD(_quantityTextOutlineSaturationOverride);
    OPTIONAL_FIELD(_quantityTextOutlineSaturationOverrideAmount);
    OPTIONAL_FIELD(_quantityTextOutlineDimAmount);
    FIELD(_progressNumberTexts);
    OPTIONAL_FIELD(_normalProgressNumberContainer);
    OPTIONAL_FIELD(_lastProgressNumberContainer);
    OPTIONAL_FIELD(_tooltipContainer);
    HANDLER(CollectButtonTapped);
    HANDLER(TooltipButtonPressed);
}

DESCRIBE(PVPRewardMeterDividerView) {
    OPTIONAL_FIELD(_tooltip);
    OPTIONAL_FIELD(_tooltipAnimator);
    OPTIONAL_FIELD(_showTooltipTrigger);
    OPTIONAL_FIELD(_tooltipAutoDismissTimeout);
    OPTIONAL_FIELD(_tooltipButton);
    HANDLER(OnTooltipButtonPressed);
}

// The tile width and paddings set here have to match the tile's template, since the track, the
// dividers and the scrolling are computed from them rather than measured.
DESCRIBE(PVPRewardMeterView) {
    FIELD(_rewardItemViewLayoutContainer);
    OPTIONAL_FIELD(_scrollRect);
    OPTIONAL_FIELD(_itemWidth);
    OPTIONAL_FIELD(_dynamicFitContainers);
    OPTIONAL_FIELD(_dynamicFitHorizontalPadding);
    OPTIONAL_FIELD(_dynamicFitVerticalPadding);
    OPTIONAL_FIELD(_dividerHorizontalOffset);
    FIELD(_countdownContainer);
    FIELD(_countdownLabel);
    FIELD(_currentPointsValue);
    FIELD(_currentPointSlider);
    FIELD(_highestPointsSlider);
    OPTIONAL_FIELD(_dividerContainer);
    FIELD(_leaderboardButton);
    FIELD(_leagueBadgeView);
    OPTIONAL_FIELD(_pointsTooltipButtons);
    OPTIONAL_FIELD(_pointsTooltipContainer);
    OPTIONAL_FIELD(_pointsTooltipAutoShowDelay);
    OPTIONAL_FIELD(_pointsTooltipAutoDismissDelay);
    OPTIONAL_FIELD(_pointsTooltipShouldAutoDismiss);
    OPTIONAL_FIELD(_closeButton);
    OPTIONAL_FIELD(_animator);
    HANDLER(LeaderboardButtonPressed);
    HANDLER(CloseButtonPressed);
    HANDLER(ShowPointsTooltip);
    HANDLER(AdvanceStepOneFTUE);
    HANDLER(AdvanceStepTwoFTUE);
}

} // namespace velmora
