/*
 * Runs what follows a level as a loop through `ShowView`, which picks the win dialog, one offer of
 * extra moves, or the loss. Bought, rewarded and free moves all meet in `AddMoves`, which uses
 * them as a boost and returns to play; giving up closes the offer and enters `ShowView` again,
 * which then takes the loss. The controller's step sits on the presentation stack meanwhile, and
 * is removed on dismissal, on loss or on return to play.
 */
#include "game/dialogs/LevelCompletionViewController.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerEvents.h"
#include "config/player/PlayerWallet.h"
#include "engine/core/Random.h"
#include "game/dialogs/LevelGoalsDisplay.h"
#include "game/dialogs/LevelLoseUpsellView.h"
#include "game/dialogs/LevelWinView.h"
#include "game/levels/CurrencyShops.h"
#include "game/levels/LevelReport.h"
#include "game/levels/PuzzleItems.h"
#include "game/levels/PuzzleManager.h"
#include "puzzle/animations/boosts/BoardAnimationPreGameBoostEnter.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelMoves.h"
#include "ui/back/BackButtonBehaviours.h"
#include "ui/dialogs/DialogBehaviours.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

constexpr int kNonceLimit = 1000000;
constexpr float kHideDelayOnExit = 0.3f;
/// The coins of a win are counted up over this much counting time.
constexpr float kScoreTime = 0.5f;

// Zero and negative ids become empty text: 0 gives "", 42 gives "42".
std::string TextIfPositive(int64_t id) {
    return id >= 1 ? Concat(id) : "";
}

} // namespace

void LevelCompletionViewController::Present(const Ptr<LevelCompletionViewController>& controller) {
    // Since the push is unique by type, each way out has to take the step off again; one left
    // behind would block the next completion.
    ViewPresentationManager::Instance().PushUnique<LevelCompletionViewController>(controller->ShowStep());
}

// The callbacks hold a `Ptr` to the controller, so it lives until the dialog arrives. The second
// callback, which receives no view, takes the step off the stack so that it is not held by a
// dialog that is not there.
template <class View>
void LevelCompletionViewController::Show(const std::string& prefabName) {
    const Ptr<LevelCompletionViewController> self = this;
    ViewManagerExtensions::Create<ViewRole>(
        ViewManager::Main(), prefabName,
        [self](Ref<ViewRole> role) {
            self->_view = role;
            const Ref<View> view = role->GetComponent<View>();
            // The dialog is filled and subscribed to before `Show`, so it appears complete and its
            // show-end event finds a listener.
            view->Configure(self);
            role->SubscribeToViewEvents(self);
            AndroidBackButtonCallbackBehaviour::Wire(role->GetGameObject(), view);
            role->Show();
        },
        [self] { ViewPresentationManager::Instance().Remove(self->ShowStep()); });
}

// A lost level can pass here twice: the first time `_didUpsell` is false and the offer opens, the
// second time it leads to the loss. `LevelCompletion` makes a new controller for each completion,
// so running out of moves again can bring a new offer.
void LevelCompletionViewController::ShowView() {
    if (levelWon) {
        Log::Info("LevelCompletionViewController: ShowWinView()");
        Show<LevelWinView>("puzzle_ui/Dialogs/LevelWinDialogLandscape");
    } else if (_didUpsell || impossibleGame || skipUpsell || !ExtraMovesItem()) {
        ShowLoseView();
    } else {
        Log::Info("LevelCompletionViewController: ShowUpsellView()");
        _didUpsell = true;
        Show<LevelLoseUpsellView>("puzzle_ui/Dialogs/LevelLoseUpsellDialog");
    }
}

// Opens no dialog itself: it reports the loss to the game flow and frees the stack. Only levels
// apart from the career, or puzzles with a saved state, are also sent home from here.
void LevelCompletionViewController::ShowLoseView() {
    Log::Info("LevelCompletionViewController: ShowLoseView()");
    const Ptr<LevelCompletionViewController> self = this;
    GameController::Instance().Flow().LoseLevel();
    ViewPresentationManager::Instance().Remove(ShowStep());
    if (LevelKinds::ApartFromCareer(*puzzle) || puzzle->savedState) {
        ExitToMap();
    }
}

void LevelCompletionViewController::OnViewShowEnd(Ref<GameObject> view) {
    // The win view reports here too; it has no such component, so nothing happens for it.
    if (const Ref<LevelLoseUpsellView> upsell = view->GetComponent<LevelLoseUpsellView>();
        upsell && ShowMoreExtraMoves()) {
        upsell->ShowMoreExtraMoves();
    }
}

void LevelCompletionViewController::FadePuzzleBoard() {
    GameController::Instance().GetBoardController().FadeOut();
}

Routine LevelCompletionViewController::UpdateCoins(Ref<FontController> text, int startingReward, int endingReward) {
    // Checked on each call, since the text may be gone by the time the routine resumes after a
    // wait.
    const auto show = [&text](int coins) {
        if (text) {
            text->SetText(LocalizationManager::Instance().GetStringForNumber(coins));
        }
    };
    show(startingReward);
    _totalTime = 0;
    _displayedCoins = startingReward;
    // With the default interval of 0.05 and a count from 0 to 100, each step adds 0.05 / 0.5, a
    // tenth, so the text goes up by about 10 at a time. The interval must be above zero or the
    // time never advances. A skip, or an end no higher than the start, leaves the loop at once.
    while (_displayedCoins < endingReward && !SkipTapped) {
        _totalTime += _scoreInterval;
        const float done = std::min(1.0f, _totalTime / kScoreTime);
        _displayedCoins = startingReward + static_cast<int>(done * static_cast<float>(endingReward - startingReward));
        show(_displayedCoins);
        co_yield WaitForSeconds(_scoreInterval);
    }
    // Shows the exact final amount even when the counting was cut short.
    show(endingReward);
}

void LevelCompletionViewController::UpdateHardLevelCoins(const Ref<FontController>& text, int finalReward) {
    _displayedCoins = finalReward;
    text->SetText(LocalizationManager::Instance().GetStringForNumber(finalReward));
}

// `ShowStep` builds a new action at each call, so the removal relies on two bindings of the same
// controller and method comparing equal. After `ReturnToPlay` the step has been removed already,
// and this is a repeat.
void LevelCompletionViewController::OnViewDismiss(Ref<GameObject>) {
    if (ViewPresentationManager::IsInstantiated()) {
        ViewPresentationManager::Instance().Remove(ShowStep());
    }
}

// Both numbers start at 1 for the coming try: two recorded attempts and one purchase look up 3 and
// 2. With both experiments on, the item depends on attempt and purchase; with 808 alone on the
// attempt, with 792 alone on the purchase, and with neither it is the puzzle's own. A null result
// makes `ShowView` skip the offer.
Ptr<PuzzleItemMessage> LevelCompletionViewController::ExtraMovesItem() const {
    const int attempt = PuzzleManager::Instance().GetAttempts(puzzle->level) + 1;
    const int purchase = ExtraMovesUsedAlready() + 1;
    const bool gemDrip = Experiment792_ArcticGemDrip::Enabled();
    if (Experiment808_LevelLoseUpsellMoreExtraMoves::Enabled()) {
        return FindPuzzleItem(
            gemDrip
                ? AppConfig::EndGameMoreExtraMovesPaidItemIdMaps().GetCurrentValue(attempt).GetCurrentValue(purchase)
                : AppConfig::EndGameMoreExtraMovesItemIdMap().GetCurrentValue(attempt));
    }
    return FindPuzzleItem(gemDrip ? AppConfig::EndGameExtraMovesItemIdMap_NewPuzzleEngine().GetCurrentValue(purchase)
                                  : puzzle->endGameUpsellItemId);
}

Ptr<PuzzleItemMessage> LevelCompletionViewController::RewardedVideoExtraMovesItem() {
    return FindPuzzleItem(ItemIds::ExtraMovesEndGameRVItemId);
}

int LevelCompletionViewController::AttemptNumber() const {
    return PuzzleManager::Instance().GetAttempts(puzzle->level) + 1;
}

bool LevelCompletionViewController::ShowMoreExtraMoves() const {
    if (!Experiment808_LevelLoseUpsellMoreExtraMoves::Enabled()) {
        return false;
    }
    const std::vector<int> keys = Experiment792_ArcticGemDrip::Enabled()
                                      ? AppConfig::EndGameMoreExtraMovesPaidItemIdMaps().Keys()
                                      : AppConfig::EndGameMoreExtraMovesItemIdMap().Keys();
    // The second key is where the larger tier starts: with keys 1 and 6, attempt 5 gives false and
    // attempt 6 true. This needs the keys in ascending order; with fewer than two there is no
    // larger tier.
    return keys.size() >= 2 && AttemptNumber() >= keys[1];
}

int LevelCompletionViewController::ExtraMovesUsedAlready() {
    // Counts uses, not distinct items: the same paid id used twice gives 2. Items outside the paid
    // list, however they were obtained, do not raise the number.
    return static_cast<int>(std::ranges::count_if(GameController::Instance().State().allItemsUsed, [](int id) {
        return std::ranges::count(AppConfig::AllExtraMovesPaidEndGameItemIds(), id) > 0;
    }));
}

std::string LevelCompletionViewController::UpsellHeaderString() const {
    return earlyExit ? Localize("EXIT_LEVEL:HEADER") : Localize("LEVEL_OUT_OF_MOVE:HEADER");
}

void LevelCompletionViewController::PurchaseMoves(bool warned, Action<> closeAction) {
    Log::Info("LevelCompletionViewController: AddMoves()");
    const Ptr<PuzzleItemMessage> offer = ExtraMovesItem();
    if (!offer) {
        // `LoseLevel` hides the dialog as well; the second call does nothing because `HideDialog`
        // has already cleared `_view`.
        HideDialog();
        LoseLevel();
        return;
    }
    // Fixed before the shop opens, so the spend event still tells that gems had to be bought
    // although the wallet covers the price by then. Gems equal to the cost are enough: 90 for a
    // cost of 90 needs no purchase.
    const bool purchaseNeeded = UserWallet().Gems() < FavorCost(*offer);
    // Binds the controller into the action because the shop may run it much later. The offer is
    // captured too, so the player pays for the item that was looked up at the tap.
    const Action<> buy = BindOwning(this, [this, offer, warned, purchaseNeeded, closeAction] {
        BuyMoves(offer, warned, purchaseNeeded, closeAction);
    });
    if (!purchaseNeeded) {
        buy();
    } else if (App::Config().IsIAPEnabled()) {
        CurrencyShops::Present(buy, closeAction);
    } else {
        // The offer's dialog is not hidden here; `closeAction` runs once the message is dismissed.
        MessageViewController::Present(
            {.header = Localize("DIALOG:HEADER_FAILURE"), .message = Localize("GENERIC:INSUFFICIENT_GEMS")})
            ->SetPostDismissCallback(closeAction);
    }
}

void LevelCompletionViewController::BuyMoves(const Ptr<PuzzleItemMessage>& offer, bool warned, bool purchaseNeeded,
                                             const Action<>& closeAction) {
    // With moves on the counter the dialog closes and no gems are spent, so a repeated run after
    // the moves were added charges nothing.
    if (GameController::Instance().Moves().MovesLeft() > 0) {
        HideDialog();
        return;
    }
    // A purchase in the shop may have been too small, or gems spent elsewhere meanwhile.
    if (UserWallet().Gems() < FavorCost(*offer)) {
        closeAction.InvokeIfSet();
        return;
    }
    // The boosts and the spend event both number this purchase as `ExtraMovesUsedAlready() + 1`,
    // so they come before `AddMoves` uses the extra-moves item.
    GrantBonusBoosts();
    SpendGemsOn(*offer, warned, purchaseNeeded);
    Raise(PurchaseCredited{"moves"});
    AddMoves(*offer, false);
}

void LevelCompletionViewController::SpendGemsOn(const PuzzleItemMessage& offer, bool warned, bool purchaseNeeded) {
    const GameController& game = GameController::Instance();
    // Three entries are read below, so an absent result is replaced by three empty strings; a
    // result that is present must hold at least three.
    const std::vector<std::string> forfeited =
        LevelLoseUpsellView::GetTrackingInfo(*this).value_or(std::vector<std::string>(3));
    // The event's arguments go by position: the empty strings keep places, and dropping one would
    // shift those after it.
    UserWallet().SpendGems(FavorCost(offer),
                           ClientEventData("spend", offer.v2, offer.v3, offer.v4, ExtraMovesUsedAlready() + 1, "",
                                           offer.id, "", purchaseNeeded ? "1" : "0", TextIfPositive(puzzle->lteID), "",
                                           TextIfPositive(puzzle->id), forfeited[0], forfeited[1], forfeited[2],
                                           warned ? "1" : "0", game.Moves().MovesLeft(), game.State().moves.size(),
                                           LevelReport::ElapsedLevelTime(), Random::Cosmetic().Next(kNonceLimit)));
}

void LevelCompletionViewController::AddMovesForRewardedVideo() {
    Log::Info("LevelCompletionViewController: AddMovesForRewardedVideo()");
    const Ptr<PuzzleItemMessage> item = RewardedVideoExtraMovesItem();
    // Without an item the level is lost, so the player is not left with an offer that cannot be
    // fulfilled.
    item ? AddMoves(*item, true) : LoseLevel();
}

void LevelCompletionViewController::AddFreeMoves(const Ptr<PuzzleItemMessage>& item) {
    Log::Info("LevelCompletionViewController: AddFreeMoves({0})", item ? item->id : 0);
    item ? AddMoves(*item, true) : LoseLevel();
}

std::vector<Ptr<RewardItemMessage>> LevelCompletionViewController::ExtraMovesBonusBoostItems() {
    if (!Experiment792_ArcticGemDrip::Enabled()) {
        return {};
    }
    // Looks up the purchase being offered, not the last one made: with none used yet, it asks for
    // number 1.
    return AppConfig::EndGameExtraMovesBonusBoostItemMap_NewPuzzleEngine().GetCurrentValue(ExtraMovesUsedAlready() + 1);
}

void LevelCompletionViewController::GrantBonusBoosts() {
    BoostController& boosts = BoostController::Instance();
    std::vector<Ptr<Boost>> granted;
    for (const Ptr<RewardItemMessage>& reward : ExtraMovesBonusBoostItems()) {
        // One entry a unit: a quantity of 2 puts the same boost in the list twice, and it is then
        // added twice and passed to the animation twice. Ids without a boost are left out.
        for (int unit = 0; unit < reward->quantity; ++unit) {
            if (const Ptr<Boost> boost = boosts.GetBoostForItemId(reward->id, false)) {
                granted.push_back(boost);
            }
        }
    }
    if (granted.empty()) {
        return;
    }
    for (const Ptr<Boost>& boost : granted) {
        boosts.AddBoost(boost, 1, false);
    }
    BoardAnimationPreGameBoostEnter::CreateAndRegister(granted);
}

void LevelCompletionViewController::AddMoves(const PuzzleItemMessage& item, bool free) {
    HideDialog();
    BoostController& boosts = BoostController::Instance();
    const Ptr<Boost> boost = boosts.GetBoostForItemId(item.id, true);
    // The offer has been made by now, so `LoseLevel` leads through `ShowView` to the loss and not
    // to a second offer.
    if (!boost) {
        return LoseLevel();
    }
    boosts.AddBoost(boost, 1, free);
    // The boost is used before `ReturnToPlay`, which saves the puzzle.
    boosts.AttemptToUseBoost(boost, nullptr, nullptr);
    ReturnToPlay();
}

void LevelCompletionViewController::KeepPlaying() {
    Log::Info("LevelCompletionViewController: KeepPlaying()");
    HideDialog();
    ReturnToPlay();
}

/// The level goes on, so its completion is no longer being presented, although the dialog is still fading: the next
/// completion, which may come as soon as the board settles, must find the presentation stack free of this one.
void LevelCompletionViewController::ReturnToPlay() {
    GameController::Instance().Flow().ContinuePlaying();
    // Running out of moves deleted the saved level, and the board at rest saves it only after the next move: a close
    // before then would lose the moves that were just paid for, and the level's life with them.
    PuzzleManager::Instance().SavePuzzleToCache();
    BoostController::Instance().SaveSpentBoosts();
    if (ViewPresentationManager::IsInstantiated()) {
        ViewPresentationManager::Instance().Remove(ShowStep());
    }
}

void LevelCompletionViewController::LoseLevel() {
    Log::Info("LevelCompletionViewController: LoseLevel()");
    // Hides first, since `ShowView` may go on to `ExitToMap`, which treats a lost level's open
    // dialog differently.
    HideDialog();
    ShowView();
}

void LevelCompletionViewController::ExitToMap() {
    Log::Info("LevelCompletionViewController: ExitToMap()");
    // A lost level's dialog still open goes without its animation, 0.3 seconds later, while the
    // move home begins. After `LoseLevel` the view is already cleared, so the other branch finds
    // nothing to hide.
    if (_view && !levelWon) {
        _view->GetGameObject()->AddComponent<DialogHideWithoutAnimation>()->destructionDelay = kHideDelayOnExit;
    } else {
        HideDialog();
    }
    GameController::Instance().Flow().TransitionToHome();
}

void LevelCompletionViewController::HideDialog() {
    // Clears `_view` before hiding, so a further call, even one made during `Hide`, finds no
    // dialog and does nothing.
    if (const Ref<ViewRole> view = std::exchange(_view, nullptr)) {
        view->Hide();
    }
}

void LevelCompletionViewController::SetupProgress(const Ref<GameObject>& progressHolder) {
    if (goal) {
        // The puzzle is patched before its goals are drawn from it; without a goal the holder
        // stays as it is.
        PuzzleManager::Patch(puzzle);
        ShowLevelGoals(progressHolder, *puzzle, goal.Get());
    }
}

} // namespace velmora
