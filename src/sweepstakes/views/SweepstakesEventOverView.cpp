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

namespace {

using enum AnimatorStateEventBitmask;

} // namespace

void SweepstakesEventOverView::Present() {
    BasicDialogViewController<SweepstakesEventOverView>::Present(
        kDialogPath, [](Ref<SweepstakesEventOverView> view) { view->Configure(); },
        [](Ref<SweepstakesEventOverView> view) {
            if (view) {
                view->OnDismissed();
            }
        });
}

void SweepstakesEventOverView::Configure() {
    SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    _leaderboardReward = sweepstakes.GetMyLeaderboardReward();
    _unclaimedRewards = sweepstakes.GetGroupedUnclaimedRewards(true);
    const Ptr<SweepstakesLeaderboardEntryJson> mine = sweepstakes.MyLeaderboardEntry();
    SetTextIfNotNull(_finalRank, mine ? Concat(mine->displayRank) : "");
    if (!_adapter) {
        return;
    }
    _adapter->SetBool("hasLeaderboardReward", _leaderboardReward != nullptr);
    _adapter->SetBool("hasUnclaimedReward", !_unclaimedRewards.empty());
    _adapter->AddAnimatorStateCallback("UnclaimedRewards", StateEnter,
                                       Bind(this, &SweepstakesEventOverView::EnterUnclaimedRewards));
    _adapter->AddAnimatorStateCallback("Leaderboard", StateEnter,
                                       Bind(this, &SweepstakesEventOverView::EnterLeaderboard));
    _adapter->AddAnimatorStateCallback("Leaderboard", StateExit,
                                       Bind(this, &SweepstakesEventOverView::ExitLeaderboard));
    _adapter->AddAnimatorStateCallback("GiftBox", StateEnter, Bind(this, &SweepstakesEventOverView::EnterGiftBox));
}

void SweepstakesEventOverView::EnterUnclaimedRewards() {
    if (_rewardList) {
        _rewardList->Config(_unclaimedRewards);
    }
    if (!std::exchange(_unclaimedGranted, true)) {
        SweepstakesManager::Instance().GrantUnclaimedRewards();
    }
}

void SweepstakesEventOverView::EnterLeaderboard() {
    _leaderboardViewController = SweepstakesLeaderboardView::Present({}, false, true);
}

void SweepstakesEventOverView::ExitLeaderboard() {
    if (const Ptr<PresentedViewController> board = std::exchange(_leaderboardViewController, nullptr)) {
        board->Dismiss();
    }
}

void SweepstakesEventOverView::EnterGiftBox() {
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

void SweepstakesEventOverView::ButtonTapped() {
    if (_adapter && _adapter->CanDrive()) {
        _adapter->SetTrigger("ButtonTapped");
    } else {
        OnCloseTapped();
    }
}

void SweepstakesEventOverView::OnCloseTapped() {
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

void SweepstakesEventOverView::OnDismissed() {
    ExitLeaderboard();
    // Whatever the animation reached before the dialog went, the player keeps what the end of the event pays.
    if (!std::exchange(_unclaimedGranted, true)) {
        SweepstakesManager::Instance().GrantUnclaimedRewards();
    }
    if (_leaderboardReward && !std::exchange(_leaderboardRewardGranted, true)) {
        AwardUser(_leaderboardReward->items, Concat("SweepstakesLeaderboard_", _leaderboardReward->level + 1));
    }
    DialogUnderlay::HideImmediately();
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
