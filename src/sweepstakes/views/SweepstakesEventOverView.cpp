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
    if (_adapter) {
        _adapter->SetBool("hasLeaderboardReward", _leaderboardReward != nullptr);
        _adapter->SetBool("hasUnclaimedReward", !_unclaimedRewards.empty());
    }
    ButtonTapped();
}

void SweepstakesEventOverView::Show(Step step) {
    if (_step == Step::Leaderboard) {
        ExitLeaderboard();
    }
    _step = step;
    SetActiveIfNotNull(_unclaimedStep, step == Step::UnclaimedRewards);
    SetActiveIfNotNull(_leaderboardStep, step == Step::Leaderboard);
    SetActiveIfNotNull(_giftStep, step == Step::GiftBox);
    SetObjectActiveIfNotNull(_rewardList, step == Step::UnclaimedRewards || step == Step::GiftBox);
    switch (step) {
    case Step::UnclaimedRewards: return EnterUnclaimedRewards();
    case Step::Leaderboard: return EnterLeaderboard();
    case Step::GiftBox: return EnterGiftBox();
    case Step::Done: return OnCloseTapped();
    case Step::Start: return;
    }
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
    // The board covers this dialog; its own button moves the sequence on.
    _leaderboardViewController = SweepstakesLeaderboardView::Present(Bind(this,
                                                                          [this] {
                                                                              _leaderboardViewController = nullptr;
                                                                              if (_step == Step::Leaderboard) {
                                                                                  ButtonTapped();
                                                                              }
                                                                          }),
                                                                     false, true);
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

/// The steps follow one another on each press: the tiers left to collect, the final board, the prize of the rank.
void SweepstakesEventOverView::ButtonTapped() {
    if (_adapter) {
        _adapter->SetTrigger("ButtonTapped");
    }
    switch (_step) {
    case Step::Start: return Show(_unclaimedRewards.empty() ? Step::Leaderboard : Step::UnclaimedRewards);
    case Step::UnclaimedRewards: return Show(Step::Leaderboard);
    case Step::Leaderboard: return Show(_leaderboardReward ? Step::GiftBox : Step::Done);
    case Step::GiftBox: return Show(Step::Done);
    case Step::Done: return;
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
    OPTIONAL_FIELD(_unclaimedStep);
    OPTIONAL_FIELD(_leaderboardStep);
    OPTIONAL_FIELD(_giftStep);
    OPTIONAL_FIELD(_rewardList);
    OPTIONAL_FIELD(_finalRank);
    OPTIONAL_FIELD(_leaderboardRewardObjects);
    HANDLER(ButtonTapped);
    HANDLER(OnCloseTapped);
}

} // namespace velmora
