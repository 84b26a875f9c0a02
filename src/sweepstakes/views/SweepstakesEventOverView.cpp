/*
 * Runs the closing sequence of the sweepstakes and pays what it still owes. Configure collects the
 * rewards, hooks the animator's states and fires the first trigger; from then on, entering a state
 * shows its content and pays for it. OnDismissed settles whatever the animation did not reach. Two
 * flags, one for the meter's rewards and one for the rank prize, are shared by both routes and
 * keep either from being paid twice.
 */
#include "sweepstakes/views/SweepstakesEventOverView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/sweepstakes/SweepstakesReplies.h"
#include "rewards/RewardListView.h"
#include "rewards/Rewards.h"
#include "sweepstakes/SweepstakesManager.h"
#include "sweepstakes/views/SweepstakesEventDialogs.h"
#include "sweepstakes/views/SweepstakesLeaderboardView.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void SweepstakesEventOverView::Present() {
    BasicDialogViewController<SweepstakesEventOverView>::Present(
        kDialogPath, [](Ref<SweepstakesEventOverView> view) { view->Configure(); },
        [](Ref<SweepstakesEventOverView> view) {
            // Settling needs the view's own record of what is already granted, so it runs only
            // while the view exists.
            if (view) {
                view->OnDismissed();
            }
        });
}

namespace {

// These must match the state names in the animator, since the callbacks are attached by name.
constexpr const char* kUnclaimedRewardsState = "UnclaimedRewards";
constexpr const char* kLeaderboardState = "Leaderboard";
constexpr const char* kGiftBoxState = "GiftBox";
constexpr const char* kDoneState = "Done";

} // namespace

void SweepstakesEventOverView::Configure() {
    SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    // Both rewards are fetched before anything is granted, so the later steps show what was owed
    // when the dialog opened.
    _leaderboardReward = sweepstakes.GetMyLeaderboardReward();
    _unclaimedRewards = sweepstakes.GetGroupedUnclaimedRewards(true);
    const Ptr<SweepstakesLeaderboardEntryJson> mine = sweepstakes.MyLeaderboardEntry();
    // A player without a leaderboard entry gets an empty rank text.
    SetTextIfNotNull(_finalRank, mine ? Concat(mine->displayRank) : "");
    if (!_adapter) {
        // Without its animator the sequence cannot run: what it would pay is paid as the dialog closes.
        return OnCloseTapped();
    }
    // The flags and the state callbacks have to be in place before the first trigger. Otherwise
    // the animator could choose its step on old values, or enter it without its content and
    // payment.
    _adapter->SetBool("hasLeaderboardReward", _leaderboardReward != nullptr);
    _adapter->SetBool("hasUnclaimedReward", !_unclaimedRewards.empty());
    HookStates();
    // The first step comes in by itself.
    ButtonTapped();
}

void SweepstakesEventOverView::HookStates() {
    using enum AnimatorStateEventBitmask;
    _adapter->AddAnimatorStateCallback(kUnclaimedRewardsState, StateEnter,
                                       Bind(this, &SweepstakesEventOverView::EnterUnclaimedRewards));
    _adapter->AddAnimatorStateCallback(kLeaderboardState, StateEnter,
                                       Bind(this, &SweepstakesEventOverView::EnterLeaderboard));
    // The one state that also needs an exit hook, because it opens a second dialog that must go
    // when the animator moves on.
    _adapter->AddAnimatorStateCallback(kLeaderboardState, StateExit,
                                       Bind(this, &SweepstakesEventOverView::ExitLeaderboard));
    _adapter->AddAnimatorStateCallback(kGiftBoxState, StateEnter, Bind(this, &SweepstakesEventOverView::EnterGiftBox));
    _adapter->AddAnimatorStateCallback(kDoneState, StateEnter, Bind(this, &SweepstakesEventOverView::OnCloseTapped));
}

// The callbacks are bound to this view, so they are taken off the animator together with it.
void SweepstakesEventOverView::OnDestroy() {
    if (_adapter) {
        _adapter->RemoveAllAnimatorStateEventCallbacks();
    }
}

void SweepstakesEventOverView::EnterUnclaimedRewards() {
    if (_rewardList) {
        _rewardList->Config(_unclaimedRewards);
    }
    // The exchange sets the flag and returns its old value: the first entry grants, and a repeated
    // one only fills the list again.
    if (!std::exchange(_unclaimedGranted, true)) {
        SweepstakesManager::Instance().GrantUnclaimedRewards();
    }
}

// The arguments false and true open the board without its tutorial and with its next button in
// place of the close button.
void SweepstakesEventOverView::EnterLeaderboard() {
    // The board covers this dialog; its own button moves the sequence on.
    _leaderboardViewController =
        SweepstakesLeaderboardView::Present(Bind(this,
                                                 [this] {
                                                     // A pointer still set means the player closed the
                                                     // board, so the sequence moves on. If
                                                     // ExitLeaderboard closed it, the pointer is already
                                                     // null and no second trigger is fired.
                                                     if (std::exchange(_leaderboardViewController, nullptr)) {
                                                         ButtonTapped();
                                                     }
                                                 }),
                                            false, true);
}

void SweepstakesEventOverView::ExitLeaderboard() {
    // Clears the member before dismissing, so that the board's dismiss callback finds null and
    // leaves the animator alone.
    if (const Ptr<PresentedViewController> board = std::exchange(_leaderboardViewController, nullptr)) {
        board->Dismiss();
    }
}

void SweepstakesEventOverView::EnterGiftBox() {
    // Without a prize there is nothing to show, and the flag stays untouched.
    if (!_leaderboardReward) {
        return;
    }
    const int tier = _leaderboardReward->level;
    for (int index = 0; index < std::ssize(_leaderboardRewardObjects); ++index) {
        SetActiveIfNotNull(_leaderboardRewardObjects[index], index == tier);
    }
    if (_rewardList) {
        _rewardList->Config(_leaderboardReward->items);
    }
    if (!std::exchange(_leaderboardRewardGranted, true)) {
        AwardUser(_leaderboardReward->items, Concat("SweepstakesLeaderboard_", tier + 1));
    }
}

/// Moves the animator on to its next step, which pays as it is entered.
void SweepstakesEventOverView::ButtonTapped() {
    // Once the dialog is fading out, further taps must not push the animator into another step.
    if (_adapter && !_hiding) {
        _adapter->SetTrigger("ButtonTapped");
    }
}

// Reached from the close button, from the Done state and from Configure when there is no animator;
// only the first call starts the fade. It pays nothing itself, as that is left to OnDismissed.
void SweepstakesEventOverView::OnCloseTapped() {
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

void SweepstakesEventOverView::OnDismissed() {
    // The board may still lie on top when this dialog goes, so it is closed first.
    ExitLeaderboard();
    // Whatever the animation reached before the dialog went, the player keeps what the end of the event pays.
    if (!std::exchange(_unclaimedGranted, true)) {
        SweepstakesManager::Instance().GrantUnclaimedRewards();
    }
    // The prize is tested before the flag is exchanged, and the source label is built the same way
    // as in EnterGiftBox, so both routes award under the same name.
    if (_leaderboardReward && !std::exchange(_leaderboardRewardGranted, true)) {
        AwardUser(_leaderboardReward->items, Concat("SweepstakesLeaderboard_", _leaderboardReward->level + 1));
    }
    DialogUnderlay::HideImmediately();
    // The popup comes last, after the rewards are settled and the underlay is gone.
    SweepstakesPopupView::Present();
}

DESCRIBE(SweepstakesEventOverView) {
    OPTIONAL_FIELD(_adapter);
    OPTIONAL_FIELD(_rewardList);
    OPTIONAL_FIELD(_finalRank);
    OPTIONAL_FIELD(_leaderboardRewardObjects);
    HANDLER(ButtonTapped);
    HANDLER(OnCloseTapped);
}

} // namespace velmora
