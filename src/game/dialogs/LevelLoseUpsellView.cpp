/*
 * Runs the dialog that sells extra moves after a loss and confirms an early exit. `Configure`
 * stores the controller that nearly every other method reads, then sets up the gem, video and
 * child offers. Buying, watching, keeping on and giving up all pass through `Choose`, so one
 * choice at a time is carried out; a failed purchase or an unwatched video gives the choice back.
 * Closing advances `_warnStep` through the warning pages before `GiveUp` leads by way of an
 * interstitial to `ExitToLoseLife`. The exit animations then call `AddMoves` or `LoseLevel`, which
 * do the actual work on the level.
 */
#include "game/dialogs/LevelLoseUpsellView.h"

#include "app/App.h"
#include "app/control/VoiceoverManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerWallet.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "game/dialogs/ILevelLoseOffer.h"
#include "game/dialogs/InterstitialFollowUps.h"
#include "game/dialogs/LevelCompletionViewController.h"
#include "game/dialogs/LoseDialogLevelKinds.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/dialogs/warnings/FeatureLoseWarnings.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "game/levels/PuzzleItems.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/RunningLevel.h"
#include "rewards/RewardListView.h"
#include "services/ads/InterstitialManager.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/audio/AudioController.h"
#include "services/telemetry/Breadcrumbs.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

namespace Warnings = MultiWarningUpsellWarningViewUtil;

// From this many earned currencies on, one combined warning replaces the separate ones.
constexpr int kCombinedCurrencyKinds = 3;

/// The slots of a page, each filled at most once, in order.
class Slots {
public:
    // Keeps a reference, not a copy, so the list must outlive this object. Both users pass a
    // member of the view.
    explicit Slots(const std::vector<Ref<GameObject>>& slots) : _slots(slots) {}

    bool Remain() const { return _next < _slots.size(); }
    // Does no bounds check: call it only after `Remain` or when the list is known to hold a free
    // slot.
    const Ref<GameObject>& Take() { return _slots[_next++]; }
    bool AnyTaken() const { return _next > 0; }

private:
    const std::vector<Ref<GameObject>>& _slots;
    size_t _next = 0;
};

} // namespace

void LevelLoseUpsellView::OnEnable() {
    RewardedVideoManager::Instance().OnVideoAvailable += Bind(this, &LevelLoseUpsellView::OnRewardedVideoAvailable);
}

void LevelLoseUpsellView::OnDisable() {
    RewardedVideoManager::Instance().OnVideoAvailable -= Bind(this, &LevelLoseUpsellView::OnRewardedVideoAvailable);
}

// With a cost of 900 and 100 gems, the offer stands only if in-app purchases are enabled. A true
// result also guarantees that `ExtraMovesItem` is not null, which callers rely on when they
// dereference it.
bool LevelLoseUpsellView::CanOffer() const {
    const Ptr<PuzzleItemMessage> offer = _controller->ExtraMovesItem();
    return offer && (UserWallet().Gems() >= FavorCost(*offer) || App::Config().IsIAPEnabled());
}

void LevelLoseUpsellView::Configure(Ptr<LevelCompletionViewController> controller) {
    // Must come before the helpers below, which all read `_controller`.
    _controller = controller;
    const bool early = controller->earlyExit;
    const PuzzleMessage& puzzle = *controller->puzzle;
    _headerText->SetText(controller->UpsellHeaderString());
    SetActiveIfNotNull(_avatarImages, true);
    for (const Ref<GameObject>& page :
         {_pageOneWarningContainer, _pageTwoWarningContainer, _pageThreeWarningContainer}) {
        SetActiveIfNotNull(page, false);
    }
    SetActiveIfNotNull(_pageOneWarningItems, false);
    SetActiveIfNotNull(_pageTwoWarningItems, false);
    _closeButton->SetActive(!early);
    _keepPlayingContainer->SetActive(early);
    ConfigureGemOffer();
    RefreshWatchToEarn();
    ConfigureOffers();
    if (puzzle.lteID > 0 && _lifeIcon) {
        LoadSprite(_lifeIcon, "art/icon_live_large");
    }
    controller->SetupProgress(_progressHolder);
    // An early exit interrupts a level that may still go on, so its music keeps playing and the
    // losing sounds stay out.
    if (!early) {
        AudioController::Instance().SetMasterVolumeMusic(0, true);
        AudioController::Instance().PlaySFX("sound/bg_music/bg_level_lose/bg_level_lose.wav");
        VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::YouLose);
    }
    // Levels with an entry in `LoseDialogLevelKinds` swap the usual avatar for the contest images.
    // This has the last word over the activation at the top of the method.
    const bool ownKind = LoseDialogLevelKinds::Of(puzzle) != nullptr;
    SetActiveIfNotNull(_teamContestAvatarImages, ownKind);
    SetActiveIfNotNull(_avatarImages, !ownKind);
}

// Shows price, balance and boosts only when the moves have run out and `CanOffer` agrees.
// Otherwise the containers are switched off and the method stops before it touches the offer item.
void LevelLoseUpsellView::ConfigureGemOffer() {
    const bool offered = !_controller->earlyExit && CanOffer();
    _gemBalanceContainer->SetActive(offered);
    _normalBodyContainer->SetActive(offered);
    SetActiveIfNotNull(_buyWithGemsButton, offered);
    _gemBalanceText->SetText(LocalizationManager::Instance().GetStringForNumber(UserWallet().Gems()));
    // Moves bought here may bring boosts too, which the player is told of before paying.
    const std::vector<Ptr<RewardItemMessage>> boosts =
        offered ? LevelCompletionViewController::ExtraMovesBonusBoostItems() : std::vector<Ptr<RewardItemMessage>>();
    // Needs both boosts and a list to draw them in, so an empty frame never appears.
    SetActiveIfNotNull(_boostsContainer, !boosts.empty() && _boostsList);
    if (!boosts.empty() && _boostsList) {
        _boostsList->Config(boosts);
    }
    if (!offered) {
        return;
    }
    const Ptr<PuzzleItemMessage> offer = _controller->ExtraMovesItem();
    _costText->SetText(LocalizationManager::Instance().GetStringForNumber(FavorCost(*offer)));
    _bodyMovesText->SetText(LocalizeCount("LEVEL_LOSE:OFFER_MOVES", offer->bonusAmount, offer->bonusAmount));
}

// Finds the offers by interface among the child components, so a new offer needs no field in this
// view. The list is cleared first, or a second `Configure` would hold offers twice; `GiveUp` walks
// it later.
void LevelLoseUpsellView::ConfigureOffers() {
    _offers.clear();
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(true)) {
        if (const Ref<ILevelLoseOffer> offer = component.As<ILevelLoseOffer>()) {
            _offers.push_back(offer);
            offer->Configure(_controller, this);
        }
    }
}

// The choice is claimed before `addMoves` runs. On false nothing was added, and the caller has to
// deal with that itself.
bool LevelLoseUpsellView::KeepPlayingWith(const Action<>& addMoves) {
    if (!Choose()) {
        return false;
    }
    addMoves.InvokeIfSet();
    _animator->SetTrigger(AnimatorTriggerExitToKeepPlaying);
    return true;
}

// The readiness check, the unavailable reason and the show call all ask here, so they refer to the
// same placement.
std::string LevelLoseUpsellView::Placement() const {
    const LoseDialogLevelKinds::Entry* kind = LoseDialogLevelKinds::Of(*_controller->puzzle);
    return std::string(kind ? kind->placement : kRewardedVideoPlacementMore);
}

// Hides the button first and shows it again in the last branch alone. The tests run in order and
// only the first that fails is recorded as the reason. An early exit leaves the container
// untouched.
void LevelLoseUpsellView::RefreshWatchToEarn() {
    if (!_watchToEarnContainer || _controller->earlyExit) {
        return;
    }
    RewardedVideoTrackingMessage& tracking = _controller->puzzle->UpsellVideoTracking();
    const RewardedVideoManager& videos = RewardedVideoManager::Instance();
    const Ptr<PuzzleItemMessage> reward = _controller->RewardedVideoExtraMovesItem();
    const LoseDialogLevelKinds::Entry* kind = LoseDialogLevelKinds::Of(*_controller->puzzle);
    _watchToEarnContainer->SetActive(false);
    if (Experiment792_ArcticGemDrip::Enabled() && _controller->ExtraMovesUsedAlready() > 0) {
        tracking.AddUnavailableReason("ExtraMovesAlreadyPurchased");
    } else if (kind && kind->maxVideos > 0 && tracking.WatchCount >= kind->maxVideos) {
        tracking.AddUnavailableReason(std::string(kind->maxVideosReason));
    } else if (!videos.IsReadyForPlacement(Placement())) {
        tracking.AddUnavailableReason(videos.GetVideoUnavailbleReason(Placement()));
    } else {
        tracking.Available = true;
        _watchToEarnContainer->SetActive(true);
        _watchToEarnMovesText->SetText(LocalizeCount("LEVEL_LOSE:OFFER_MOVES", reward ? reward->bonusAmount : 0,
                                                     reward ? reward->bonusAmount : 0));
    }
}

// A video can finish loading while the dialog is already open, and this brings the button in late.
// The subscription starts in `OnEnable`, possibly before `Configure`, hence the controller test.
void LevelLoseUpsellView::OnRewardedVideoAvailable() {
    if (_controller) {
        ++_controller->puzzle->UpsellVideoTracking().LateRefreshCount;
        RefreshWatchToEarn();
    }
}

void LevelLoseUpsellView::ShowMoreExtraMoves() {
    // `CanOffer` also ensures that the item whose icon is loaded below exists.
    if (_controller->earlyExit || !CanOffer() || !_moreExtraMovesAnimator || !_moreExtraMovesImage) {
        return;
    }
    LoadSprite(_moreExtraMovesImage, _controller->ExtraMovesItem()->icon);
    _moreExtraMovesAnimator->SetEnabled(true);
    _moreExtraMovesAnimator->SetBool("BetterOffer", true);
}

// Buys nothing yet: it starts the exit animation, at whose end `AddMoves` makes the purchase.
void LevelLoseUpsellView::BuyButtonPressed() {
    if (Choose()) {
        _animator->SetTrigger(AnimatorTriggerExitToBuy);
    }
}

void LevelLoseUpsellView::AddMoves() {
    // The first argument tells whether closing had already got past step 0. The callback releases
    // the choice and brings the dialog back; without the release every button would stay dead.
    _controller->PurchaseMoves(_warnStep > 0, Bind(this, [this] {
                                   _hasChosen = false;
                                   if (_animator) {
                                       _animator->SetTrigger(AnimatorTriggerShowAgain);
                                   }
                               }));
}

void LevelLoseUpsellView::WatchPressed() {
    if (!Choose()) {
        return;
    }
    // The puzzle is cached before the video takes over, and this view deletes that copy only on
    // the way to giving up.
    PuzzleManager::Instance().SavePuzzleToCache();
    const int level = PlayerLevel();
    const LoseDialogLevelKinds::Entry* kind = LoseDialogLevelKinds::Of(*_controller->puzzle);
    RewardedVideoManager::Instance().Show(Placement(), level, PuzzleManager::Instance().GetAttempts(level) + 1,
                                          std::string(kind ? kind->videoSource : "endGameMore"),
                                          Bind(this, &LevelLoseUpsellView::OnVideoFinished));
}

// After a watched video the choice stays taken, since the dialog is leaving. Otherwise it is
// released, the reason is recorded and the button is evaluated again, because the video may no
// longer be ready.
void LevelLoseUpsellView::OnVideoFinished(bool watched) {
    RewardedVideoTrackingMessage& tracking = _controller->puzzle->UpsellVideoTracking();
    if (watched) {
        ++tracking.WatchCount;
        _controller->AddMovesForRewardedVideo();
        _animator->SetTrigger(AnimatorTriggerExitToKeepPlaying);
    } else {
        _hasChosen = false;
        tracking.AddFailureReason(RewardedVideoManager::Instance().GetVideoUnavailbleReason(Placement()));
        RefreshWatchToEarn();
    }
}

void LevelLoseUpsellView::KeepPlayingPressed() {
    if (Choose()) {
        _animator->SetTrigger(AnimatorTriggerExitToKeepPlaying);
        _controller->KeepPlaying();
    }
}

// Each press shows the next page that has something to say, skipping empty ones within the same
// press. On an ordinary level with currencies at stake but no features, the first press shows page
// one (step 1), the second passes step 2 and shows page three (step 3), and the third gives up. If
// no page is left, the press itself gives up.
void LevelLoseUpsellView::GiveUpButtonPressed() {
    if (_hasChosen) {
        return;
    }
    if (_warnStep > 2) {
        GiveUp();
        return;
    }
    if (const LoseDialogLevelKinds::Entry* kind = LoseDialogLevelKinds::Of(*_controller->puzzle)) {
        // Page one leaves the step at 0 when it has nothing to show, so page two is tried in the
        // same press. Page two sets step 2 either way and is not tried twice.
        if ((_warnStep == 0 && ShowLevelKindPageOne(*kind)) || (_warnStep < 2 && ShowLevelKindPageTwo(*kind))) {
            return;
        }
        // Level kinds have no third page, so 3 only marks that their warnings are through.
        _warnStep = 3;
    } else if ((_warnStep < 1 && ShowCurrencyUpsell()) || (_warnStep < 2 && ShowFeatureUpsell()) || ShowLastWarning()) {
        return;
    }
    PuzzleManager::Instance().DeleteSavedPuzzleFromCache();
    GiveUp();
}

bool LevelLoseUpsellView::ShowLevelKindPageOne(const LoseDialogLevelKinds::Entry& kind) {
    // The kind's callback fills the items and decides by its result whether the page is worth
    // showing. The step moves only on success.
    if (_pageOneWarningItems.empty() || !kind.setUpFirstPage ||
        !kind.setUpFirstPage(*_controller->puzzle, _pageOneWarningItems)) {
        return false;
    }
    SetActiveIfNotNull(_pageOneWarningContainer, true);
    SetActiveIfNotNull(_goalsContainer, false);
    _warnStep = 1;
    return true;
}

bool LevelLoseUpsellView::ShowLevelKindPageTwo(const LoseDialogLevelKinds::Entry& kind) {
    _warnStep = 2;
    if (!_pageTwoWarningContainer || _pageTwoWarningItems.empty() || !kind.setUpSecondPage ||
        !kind.setUpSecondPage(*_controller->puzzle, _pageTwoWarningItems)) {
        return false;
    }
    _pageTwoWarningContainer->SetActive(true);
    SetActiveIfNotNull(_pageOneWarningContainer, false);
    SetActiveIfNotNull(_goalsContainer, false);
    return true;
}

bool LevelLoseUpsellView::ShowCurrencyUpsell() {
    // Set before any test, so a page without content counts as passed and the next one gets its
    // turn.
    _warnStep = 1;
    if (!_pageOneWarningContainer || _pageOneWarningItems.empty()) {
        return false;
    }
    const LevelResult level{_controller->puzzle, LevelState()};
    std::vector<ForfeitedCurrency> currencies;
    // Collects every currency, even those with amount 0, because the combined warning receives the
    // whole list.
    for (const auto& item : Contributions<CurrencyLoseWarnings>::All()) {
        currencies.push_back(item.entry.forfeited(level));
    }
    Slots slots(_pageOneWarningItems);
    const auto earned = [](const ForfeitedCurrency& currency) { return currency.amount > 0; };
    // Amounts 5, 0, 2 and 7 make three earned, so one combined warning takes the first slot.
    // Amounts 5, 0 and 2 make two, and each gets its own slot if it has `ownSlot`. The list was
    // found non-empty above, so `Take` has a slot.
    if (std::ranges::count_if(currencies, earned) >= kCombinedCurrencyKinds) {
        Warnings::SetUpMultipleCurrencyWarning(slots.Take(), currencies);
    } else {
        for (const ForfeitedCurrency& currency : currencies) {
            // Currencies beyond the last free slot are left out, so the order of the contributions
            // decides which appear.
            if (earned(currency) && currency.ownSlot && slots.Remain()) {
                Warnings::SetUpCurrencyWarning(slots.Take(), currency);
            }
        }
    }
    _pageOneWarningContainer->SetActive(slots.AnyTaken());
    if (slots.AnyTaken()) {
        SetActiveIfNotNull(_goalsContainer, false);
    }
    return slots.AnyTaken();
}

bool LevelLoseUpsellView::ShowFeatureUpsell() {
    _warnStep = 2;
    if (!_pageTwoWarningContainer || _pageTwoWarningItems.empty()) {
        return false;
    }
    const Ptr<PuzzleMessage>& puzzle = _controller->puzzle;
    Slots slots(_pageTwoWarningItems);
    const LevelResult level{puzzle, LevelState()};
    for (const auto& item : Contributions<FeatureLoseWarnings>::All()) {
        // `Remain` is tested first: once the page is full, further features are neither asked nor
        // given a slot. Earlier contributions therefore take precedence.
        if (slots.Remain() && item.entry.applies(level)) {
            item.entry.setUp(level, slots.Take());
        }
    }
    if (!slots.AnyTaken()) {
        return false;
    }
    _pageTwoWarningContainer->SetActive(true);
    SetActiveIfNotNull(_pageOneWarningContainer, false);
    SetActiveIfNotNull(_goalsContainer, false);
    return true;
}

bool LevelLoseUpsellView::ShowLastWarning() {
    _warnStep = 3;
    const auto& warnings = Contributions<LastLoseWarnings>::All();
    // Only the first warning that applies is shown; an entry without `applies` is skipped.
    const auto warning =
        std::ranges::find_if(warnings, [](const auto& item) { return item.entry.applies && item.entry.applies(); });
    // `warning` may be the end iterator, so it must not be dereferenced before this test.
    if (!_pageThreeWarningContainer || warning == warnings.end()) {
        return false;
    }
    if (_pageThreeText && warning->entry.text) {
        _pageThreeText->SetText(warning->entry.text());
    }
    // Either earlier page may still be open, as page two can have been skipped.
    SetActiveIfNotNull(_pageOneWarningContainer, false);
    SetActiveIfNotNull(_pageTwoWarningContainer, false);
    _pageThreeWarningContainer->SetActive(true);
    SetActiveIfNotNull(_goalsContainer, false);
    return true;
}

// Claims the choice, so repeated presses cannot start a second exit, and freezes the offers before
// anything else covers the dialog.
void LevelLoseUpsellView::GiveUp() {
    if (!Choose()) {
        return;
    }
    for (const Ref<ILevelLoseOffer>& offer : _offers) {
        // An offer may have been destroyed since `ConfigureOffers` collected it.
        if (offer) {
            offer->Freeze();
        }
    }
    // False means that no interstitial appears, so the exit goes on at once; otherwise
    // `AfterInterstitial` continues it.
    if (!InterstitialManager::Instance().Show(kInterstitialPlacement,
                                              Bind(this, &LevelLoseUpsellView::AfterInterstitial))) {
        ExitToLoseLife();
    }
}

void LevelLoseUpsellView::AfterInterstitial() {
    InterstitialFollowUps::Run(true, Bind(this, &LevelLoseUpsellView::ExitToLoseLife));
}

void LevelLoseUpsellView::ExitToLoseLife() {
    PuzzleManager::Instance().DeleteSavedPuzzleFromCache();
    // The level scene may be gone by now, and `LevelState` is read only while it exists. The
    // early-exit flag is stored before `Exiting` is called.
    if (_controller && LevelSceneExists()) {
        LevelState().earlyExit = _controller->earlyExit;
        _controller->Exiting();
    }
    // The cached puzzle and the controller are already dealt with, so an exception from here costs
    // only the animation and leaves a breadcrumb.
    try {
        _animator->SetTrigger(UserLives().IsInfiniteEnergy() ? AnimatorTriggerExitToLoseInfiniteLives
                                                             : AnimatorTriggerExitToLoseLife);
    } catch (const std::exception& exception) {
        Breadcrumbs::Add(Format("Caught exception exiting LevelLoseUpsellView: {0}", exception.what()));
    }
}

void LevelLoseUpsellView::LoseLevel() {
    _controller->LoseLevel();
}

// The back button keeps playing when the dialog asked about an early exit, unless the controller
// is already exiting. After a loss it acts like the close button and walks the warnings.
void LevelLoseUpsellView::Invoke() {
    _controller->earlyExit && !_controller->IsExiting() ? KeepPlayingPressed() : GiveUpButtonPressed();
}

std::optional<std::vector<std::string>>
LevelLoseUpsellView::GetTrackingInfo(const LevelCompletionViewController& controller) {
    const auto& gates = Contributions<ForfeitTrackingGates>::All();
    // A gate without an `open` function counts as open, and so does an empty list of gates. One
    // closed gate stops all tracking.
    if (!std::ranges::all_of(gates, [](const auto& gate) { return !gate.entry.open || gate.entry.open(); })) {
        return std::nullopt;
    }
    const LevelResult level{controller.puzzle, LevelState()};
    // The first contribution with a result wins; later ones are not asked.
    for (const auto& item : Contributions<ForfeitTracking>::All()) {
        if (auto tracked = item.entry.tracked(level)) {
            return tracked;
        }
    }
    return std::nullopt;
}

// The code above tests each optional field before use or passes it to `SetActiveIfNotNull`, and
// new uses must do the same. Handlers are bound by name, `AddMoves` and `LoseLevel` among them.
DESCRIBE(LevelLoseUpsellView) {
    FIELD(_animator);
    FIELD(_gemBalanceContainer);
    FIELD(_gemBalanceText);
    FIELD(_headerText);
    FIELD(_closeButton);
    FIELD(_progressHolder);
    OPTIONAL_FIELD(_goalsContainer);
    OPTIONAL_FIELD(_avatarImages);
    FIELD(_normalBodyContainer);
    FIELD(_costText);
    OPTIONAL_FIELD(_boostsContainer);
    OPTIONAL_FIELD(_boostsList);
    FIELD(_watchToEarnContainer);
    FIELD(_keepPlayingContainer);
    FIELD(_bodyMovesText);
    FIELD(_watchToEarnMovesText);
    OPTIONAL_FIELD(_buyWithGemsButton);
    OPTIONAL_FIELD(_moreExtraMovesAnimator);
    OPTIONAL_FIELD(_moreExtraMovesImage);
    OPTIONAL_FIELD(_pageOneWarningContainer);
    OPTIONAL_FIELD(_pageOneWarningItems);
    OPTIONAL_FIELD(_pageTwoWarningContainer);
    OPTIONAL_FIELD(_pageTwoWarningItems);
    OPTIONAL_FIELD(_pageThreeWarningContainer);
    OPTIONAL_FIELD(_pageThreeText);
    OPTIONAL_FIELD(_lifeIcon);
    OPTIONAL_FIELD(_teamContestAvatarImages);
    HANDLER(BuyButtonPressed);
    HANDLER(WatchPressed);
    HANDLER(KeepPlayingPressed);
    HANDLER(GiveUpButtonPressed);
    HANDLER(AddMoves);
    HANDLER(LoseLevel);
}

} // namespace velmora
