/*
 * Shows the wheel after a won level that found tickets and lets the player spin again for gems
 * until they collect. Spin charges and starts the wheel; OnSpinFinished pays the prize, counts the
 * spin and offers the next one, with an upgraded wheel after the first. CollectAndExit shows the
 * total and ends the spinning. The count of finished spins drives price, wheel and button alike,
 * and whether the tutorial was open at the start shifts all three by a free spin.
 */
#include "vip/VIPWheelView.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "app/state/SaveNow.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerHistory.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/animation/Animator.h"
#include "game/dialogs/LevelWinRows.h"
#include "home/HomeDialogs.h"
#include "hud/RewardsQueue.h"
#include "messages/events/RewardMessages.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/vip/VIPMessages.h"
#include "puzzle/control/LevelHooks.h"
#include "rewards/Rewards.h"
#include "store/CurrencyShopViewController.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"
#include "vip/VIPManager.h"
#include "vip/VIPMessageExtensions.h"
#include "vip/WheelView.h"

namespace velmora {

namespace {

std::string Number(int number) {
    return Locate<LocalizationManager>().GetStringForNumber(number);
}

// Prices shown and prices charged both pass through this helper and the next, so the label and the
// spend agree.
int ExtraSpinCost(const WheelInfoMessage& info) {
    return Experiment809_NewGemEconomy::GetModifiedGems(info.extraSpinCost);
}

int ExtraSpinIncreaseRate(const WheelInfoMessage& info) {
    return Experiment809_NewGemEconomy::GetModifiedGems(info.extraSpinIncreaseRate);
}

/// After a win that found tickets, the wheel for them; the win's sequence goes on once it closes.
void ShowWheelAfterWin(const LevelResult& level, const Action<>& then) {
    // Each way out must run the continuation, here directly or below when the dialog is dismissed;
    // otherwise the win sequence would stop at this step.
    if (level.board.vipTickets < 1 || !VIPManager::Instance().IsEligible()) {
        return then.InvokeIfSet();
    }
    VIPWheelView::Present(level.board.vipTickets, then);
}

} // namespace

void VIPWheelView::Present(int puzzleWinnings, Action<> dismissCallback) {
    BasicDialogViewController<VIPWheelView>::Present(
        kTemplatePath, [puzzleWinnings](Ref<VIPWheelView> view) { view->Initialize(puzzleWinnings); },
        [dismissCallback](Ref<VIPWheelView>) { dismissCallback.InvokeIfSet(); });
}

void VIPWheelView::Initialize(int puzzleWinnings) {
    // Fixed for the dialog's whole life, because the tutorial is completed in the middle of it,
    // after the second spin. Asking again later would drop the free spin from the price formula
    // and make the third spin dearer.
    _wasFTUE = !HasCompletedTutorial(Tutorials::VIPWheel);
    _puzzleWinnings = puzzleWinnings;
    _variant = WheelView::kExtraSpinVariant;
    ++VIPManager::Instance().UserVIP()->wheelSeenCount;
    if (_wheel) {
        _wheel->UpdateVariant(_variant);
        _wheel->Initialize(BaseWheelID(false), puzzleWinnings, true, true);
    }
    RefreshUI();
}

int VIPWheelView::BaseWheelID(bool ignoreFTUE) const {
    return _wasFTUE && !ignoreFTUE ? kBaseWheelFTUEExtraSpin : kBaseWheelPricing1;
}

int VIPWheelView::UpgradedWheelID(bool ignoreFTUE) const {
    // The tutorial's upgraded wheel applies until a second spin has finished, the point where
    // OnSpinFinished switches to the ordinary one.
    return _wasFTUE && !ignoreFTUE && _numSpins <= 1 ? kUpgradedWheelFTUEExtraSpin : kUpgradedWheelPricing1;
}

int VIPWheelView::CurrentWheelID() const {
    return _wheel && _wheel->WheelInfo ? _wheel->WheelInfo->id : BaseWheelID(false);
}

void VIPWheelView::RefreshUI() {
    SetTextIfNotNull(_gemBalance, Number(UserWallet().Gems()));
    if (const Ptr<WheelInfoMessage> upgraded = WheelView::GetWheelInfoForID(kUpgradedWheelPricing1)) {
        SetTextIfNotNull(_extraSpinInitialPrice, Number(ExtraSpinCost(*upgraded)));
    }
    SetTextIfNotNull(_extraSpinCurrentPrice, Number(CurrentSpinCost()));
}

int VIPWheelView::CurrentSpinCost() const {
    // The first spin is free, and so is the second during the tutorial. With a base price of 10
    // and a rate of 5, the spins cost 0, 10, 15, 20; in the tutorial they cost 0, 0, 10, 15.
    if (_numSpins == 0 || (_numSpins == 1 && _wasFTUE)) {
        return 0;
    }
    const Ptr<WheelInfoMessage> info = _wheel ? _wheel->WheelInfo : nullptr;
    if (!info) {
        return 0;
    }
    const int freeSpins = _wasFTUE ? 1 : 0;
    return ExtraSpinCost(*info) + ExtraSpinIncreaseRate(*info) * (_numSpins - 1 - freeSpins);
}

void VIPWheelView::Spin() {
    // The price is taken only for a spin that starts: a press while the wheel still turns, or on a wheel that cannot
    // stop anywhere, is refused before any gem is spent.
    if (!_wheel || !_wheel->CanSpin() || _collecting) {
        return;
    }
    const int cost = CurrentSpinCost();
    const int wheelID = CurrentWheelID();
    // Free spins bypass the wallet. When gems are short the shop opens and this spin is dropped;
    // closing the shop does not start it again.
    if (cost > 0 && !TrySpendGems(cost)) {
        return OpenGems();
    }
    if (!_wheel->Spin(Bind(this, &VIPWheelView::OnSpinFinished))) {
        return;
    }
    TriggerLayers("Spin", true, _numSpins > 0, true, false);
    // Starting another spin means the previous result was not collected, so that one is recorded
    // now as declined. On the first spin there is none, and the call does nothing.
    TryRecordLastSpinResult(false, _previousSpinCost, wheelID);
}

bool VIPWheelView::TrySpendGems(int cost) {
    if (UserWallet().Gems() < cost) {
        return false;
    }
    // Raised before the event is built, so the total it reports includes this spend.
    _totalGemsSpent += cost;
    const Ptr<VIPEpisodeMessage> episode = VIPManager::Instance().ActiveEpisode();
    UserWallet().SpendGems(cost, ClientEventData("spend", "vipWheelSpin", _variant, _numSpins,
                                                 UserHistory().LastPuzzleLevel(), episode ? episode->chapterId : 0,
                                                 episode ? episode->episodeIndex : 0,
                                                 episode ? VIPMessageExtensions::GetExpansionId(*episode) : 0,
                                                 _totalGemsSpent, UserPurchases().TotalRevenue()));
    RefreshUI();
    return true;
}

void VIPWheelView::OpenGems() {
    if (!App::Config().IsIAPEnabled()) {
        return;
    }
    const auto shop = New<CurrencyShopViewController>();
    shop->PostPurchaseSuccessAction = Bind(this, &VIPWheelView::CloseGems);
    shop->CloseAction = Bind(this, &VIPWheelView::CloseGems);
    shop->Present();
    if (_animator) {
        _animator->SetTrigger("OpenGems");
    }
}

void VIPWheelView::CloseGems() {
    RefreshUI();
    if (_animator) {
        _animator->SetTrigger("CloseGems");
    }
}

void VIPWheelView::TriggerLayers(const std::string& name, bool character, bool topHud, bool buttons, bool total) {
    if (!_animator) {
        return;
    }
    // Trigger names are joined from two parts: "Spin" with character and buttons on sets
    // "SpinCharacter" and "SpinButtons". A renamed suffix must match the animator's triggers.
    const std::pair<bool, const char*> layers[] = {
        {character, "Character"}, {topHud, "TopHUD"}, {buttons, "Buttons"}, {total, "Total"}};
    for (const auto& [on, suffix] : layers) {
        if (on) {
            _animator->SetTrigger(name + suffix);
        }
    }
}

void VIPWheelView::OnSpinFinished(Ptr<WheelWedgeInfoMessage> wedge) {
    // Must be read before the count goes up, since the price depends on it: at base 10 and rate 5,
    // a second spin that cost 10 would otherwise be noted as 15.
    _previousSpinCost = CurrentSpinCost();
    _lastHitWedge = wedge;
    ++_numSpins;
    PayOut(wedge);
    if (_numSpins == 1) {
        CoroutineHelper::DoAfterDelay(_upgradeDelay, Bind(this, [this](bool stopped) {
                                          // The player may collect during the delay, and the wheel
                                          // must not change under the total being shown.
                                          if (!stopped && !_collecting) {
                                              Upgrade();
                                          }
                                      }));
        return RefreshUI();
    }
    // The second spin ends the tutorial, and the wheel moves to the ordinary pricing wheel, from
    // which the next price is then read.
    if (_numSpins == 2 && !HasCompletedTutorial(Tutorials::VIPWheel)) {
        UserTutorials().Complete(Tutorials::VIPWheel);
        if (_wheel) {
            _wheel->Initialize(kUpgradedWheelPricing1, _puzzleWinnings, false, false);
        }
    }
    PlayLaterOffer();
    RefreshUI();
}

void VIPWheelView::PayOut(const Ptr<WheelWedgeInfoMessage>& wedge) {
    if (!wedge || wedge->amount <= 0) {
        return;
    }
    // A spin's prize is the player's once the wheel stops, with the gems that the spin cost: a close or a kill before
    // Collect must not take it back.
    AwardUser(New<RewardItemMessage>(wedge->itemId, wedge->amount), "vip_wheel", true);
    SaveNow();
}

void VIPWheelView::PlayOffer() {
    TriggerLayers(kVariantString, true, true, true, false);
}

void VIPWheelView::PlayLaterOffer() {
    TriggerLayers(kVariantString, false, true, true, false);
    TriggerLayers("More", true, false, false, false);
}

void VIPWheelView::Upgrade() {
    if (!HasCompletedTutorial(Tutorials::VIPWheel)) {
        if (_animator) {
            _animator->SetTrigger(Concat(kVariantString, "_FTUE"));
            _animator->SetTrigger(Concat(kVariantString, "Character_FTUE"));
        }
        // In the tutorial the character has its own _FTUE trigger above, so the shared layers set
        // just TopHUD here and leave out the character and the buttons.
        TriggerLayers(kVariantString, false, true, false, false);
    } else {
        PlayOffer();
    }
    if (_wheel) {
        _wheel->Upgrade(_wasFTUE ? kUpgradedWheelFTUEExtraSpin : kUpgradedWheelPricing1);
    }
    RefreshUI();
}

// Writes one tracking row for the last finished spin. With two spins and then a collect, the start
// of the second spin records the first with "0", and the collect records the second with "1".
void VIPWheelView::TryRecordLastSpinResult(bool accepted, int spunCost, int wheelIDSpun) {
    if (_numSpins == 0 || !_wheel) {
        return;
    }
    const Ptr<UserVIPMessage> vip = VIPManager::Instance().UserVIP();
    const Ptr<VIPEpisodeMessage> episode = VIPManager::Instance().ActiveEpisode();
    Locate<Tracker>().AddClientEvent(
        "vipWheelSpin", GameState::Version(), PlayerLevel(), vip->tickets, vip->lifetimeTickets,
        episode ? episode->chapterId : 0, episode ? episode->episodeIndex : 0,
        episode ? VIPMessageExtensions::GetExpansionId(*episode) : 0, UserHistory().LastPuzzleLevel(),
        vip->wheelSeenCount, wheelIDSpun, _numSpins, spunCost, CurrentSpinCost(), _puzzleWinnings,
        _wheel->TotalWinningsForID(RewardItemMessage::VIPTicketItemId), _lastHitWedge ? _lastHitWedge->amount : 0,
        accepted ? "1" : "0", _totalGemsSpent, UserPurchases().TotalRevenue(), _variant);
}

void VIPWheelView::CollectAndExit() {
    // The flag makes a second press do nothing, and it also blocks Spin, Invoke and the delayed
    // upgrade from here on.
    if (std::exchange(_collecting, true) || !_wheel) {
        return;
    }
    // Tickets found in the level are added to those won on the wheel: 3 found and 5 won are queued
    // and shown as 8.
    const int tickets = _wheel->TotalWinningsForID(RewardItemMessage::VIPTicketItemId) + _puzzleWinnings;
    Locate<RewardsQueue>().QueueVIPTickets(tickets);
    SetTextIfNotNull(_finalRewardCount, Number(tickets));
    TriggerLayers("Total", true, true, true, true);
    _wheel->ShowTotal();
    TryRecordLastSpinResult(true, _previousSpinCost, CurrentWheelID());
}

void VIPWheelView::FinishedCollect() {
    if (_animator) {
        _animator->SetTrigger("Exit");
    }
}

void VIPWheelView::CloseDialog() {
    // Lets the closing run once, however often the handler fires.
    if (std::exchange(_closing, true)) {
        return;
    }
    if (HomeDialogs* dialogs = HomeDialogs::AtHome()) {
        dialogs->QueuedQuestToaster = true;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

// One press means different things by state: before the first spin it spins, and afterwards it
// collects. After the tutorial's first spin it does nothing, as the free second spin is still to
// come.
void VIPWheelView::Invoke() {
    if (!_wheel || _wheel->IsSpinning() || _collecting) {
        return;
    }
    if (_numSpins == 0) {
        return Spin();
    }
    if (_numSpins == 1 && _wasFTUE) {
        return;
    }
    CollectAndExit();
}

CONTRIBUTE(LevelWinSteps, 250, "vip wheel", {.show = &ShowWheelAfterWin});

DESCRIBE(VIPWheelView) {
    FIELD(_animator);
    FIELD(_finalRewardCount);
    OPTIONAL_FIELD(_upgradeDelay);
    FIELD(_wheel);
    FIELD(_gemBalance);
    FIELD(_extraSpinInitialPrice);
    FIELD(_extraSpinCurrentPrice);
    HANDLER(FreeSpin);
    HANDLER(ExtraSpin);
    HANDLER(FreeExtraSpin);
    HANDLER(CloseGems);
    HANDLER(CollectAndExit);
    HANDLER(FinishedCollect);
    HANDLER(CloseDialog);
}

} // namespace velmora
