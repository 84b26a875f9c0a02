/*
 * Runs three league dialogs: the promotion, the season's information or reset, and the season's
 * uncollected rewards. The promotion's OK button starts a chain: the season dialog if it is due,
 * then the leaderboard if the player is eligible, then the caller's completion callback. Each link
 * waits for the dismissal of the one before. The rewards dialog shows the reached and unclaimed
 * tiers as one merged list, and its OK button claims by tier and saves.
 */
#include "pvp/match/views/PVPLeagueDialogs.h"

#include "app/control/AppController.h"
#include "core/extensions/GameObjectExtensions.h"
#include "messages/events/RewardMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/PVPLeagueSchedule.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/views/PVPLeaderboardView.h"
#include "pvp/match/views/PVPLeagueBadgeView.h"
#include "rewards/RewardListView.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/text/CountdownLabel.h"

namespace velmora {

namespace {

int Threshold(const Ptr<PVPRewardMessage>& tier) {
    // A tier without a level reward counts as 0, so in the claiming loop it doesn't end the pass
    // while the player's points are 0 or more.
    return tier && tier->levelReward ? tier->levelReward->level : 0;
}

bool Claimed(int threshold) {
    const auto& claimed = PVPManager::Instance().ClaimedRewards();
    const auto found = claimed.find(threshold);
    // A threshold missing from the map counts as unclaimed, just like one stored as false.
    return found != claimed.end() && found->second;
}

} // namespace

// The promotion.

void PVPLeaguePromoteDialog::Present(int awardCount, bool seasonDialogShown, Action<> dismissCallback,
                                     Action<> flowCompleteCallback) {
    BasicDialogViewController<PVPLeaguePromoteDialog>::Present(
        kTemplate,
        [awardCount, seasonDialogShown, flowCompleteCallback](Ref<PVPLeaguePromoteDialog> view) {
            // Kept on the view because it belongs to the end of the OK button's chain, whereas the
            // dismiss callback runs as soon as this dialog goes.
            view->_flowCompleteCallback = flowCompleteCallback;
            view->Configure(awardCount, seasonDialogShown);
        },
        [dismissCallback](Ref<PVPLeaguePromoteDialog>) { dismissCallback.InvokeIfSet(); });
}

void PVPLeaguePromoteDialog::Configure(int awardCount, bool seasonDialogShown) {
    const std::optional<PVPLeagueInfo> league = PVPLeagueSchedule::LeagueOf(awardCount);
    const int top = PVPLeagueSchedule::TopThreshold();
    const Ptr<UserPVPEventMessage> record = PVPManager::Instance().UserEvent();
    const int highest = record ? record->highestPoints : 0;
    // The season dialog belongs to the top league. With a top threshold of 500, an award count of
    // 520 shows it if it has not been shown before, or if the highest points exceed 500; a count
    // of 450 never does. Without a record the highest points are 0, so just the first reason can
    // apply.
    _showSeasonDialog = league && league->points == top && (!seasonDialogShown || highest > top);
    if (_badgeView) {
        _badgeView->Configure(league);
    }
}

void PVPLeaguePromoteDialog::OnOKButtonPressed() {
    // Copied out of the view, since the chain goes on after this dialog has faded out; the lambda
    // captures the copy and not the view.
    const Action<> complete = _flowCompleteCallback;
    const auto leaderboardOrDone = [complete] {
        if (PVPManager::Instance().IsEligibleForLeaderboards()) {
            DialogUnderlay::HideImmediately();
            // The flow is complete once the leaderboard is dismissed, so the callback is handed on
            // and not run here.
            PVPLeaderboardView::Present(complete);
        } else {
            complete.InvokeIfSet();
        }
    };
    if (_showSeasonDialog) {
        // The leaderboard step is passed as the dismiss callback, so it waits until the player has
        // closed the season dialog.
        PVPLeagueSeasonDialog::Present(false, leaderboardOrDone);
    } else {
        leaderboardOrDone();
    }
    DialogUtil::FadeOutAndHide(this);
}

// The season.

void PVPLeagueSeasonDialog::Present(bool showSeasonReset, Action<> onViewDismiss) {
    BasicDialogViewController<PVPLeagueSeasonDialog>::Present(
        kTemplate, [showSeasonReset](Ref<PVPLeagueSeasonDialog> view) { view->Configure(showSeasonReset); },
        [onViewDismiss](Ref<PVPLeagueSeasonDialog>) { onViewDismiss.InvokeIfSet(); });
}

void PVPLeagueSeasonDialog::Configure(bool showSeasonReset) {
    _showSeasonReset = showSeasonReset;
    // One template holds both versions of the dialog, and exactly one of them is switched on.
    SetActiveIfNotNull(_seasonInfoDialog, !showSeasonReset);
    SetActiveIfNotNull(_seasonResetDialog, showSeasonReset);
    const Ptr<PVPEventMessage> event = PVPManager::Instance().ActiveEvent();
    // Without a running event there is no end to count down to, so the whole countdown is hidden.
    SetActiveIfNotNull(_countdownCountdown, event != nullptr);
    if (event && _countdownLabel) {
        _countdownLabel->SetupCountdown(
            GetTimeRemaining(event), [](int seconds) { return TimeUtils::FormatInShortHMS(seconds); }, nullptr,
            nullptr);
    }
}

void PVPLeagueSeasonDialog::OnOKButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

// The season's uncollected rewards.

void PVPLeagueSeasonResetRewardView::Present(Action<> onViewDismiss) {
    BasicDialogViewController<PVPLeagueSeasonResetRewardView>::Present(
        kTemplate, [](Ref<PVPLeagueSeasonResetRewardView> view) { view->Configure(); },
        [onViewDismiss](Ref<PVPLeagueSeasonResetRewardView>) { onViewDismiss.InvokeIfSet(); });
}

RewardList PVPLeagueSeasonResetRewardView::GroupedUnclaimedRewards() {
    PVPManager& manager = PVPManager::Instance();
    const Ptr<PVPEventMessage> event = manager.ActiveEvent();
    const Ptr<UserPVPEventMessage> record = manager.UserEvent();
    RewardList grouped;
    if (!event || !record) {
        return grouped;
    }
    for (const Ptr<PVPRewardMessage>& tier : event->rewards) {
        // A tier counts when its threshold is reached and it is not yet claimed. With 250 points
        // and tiers at 100, 200 and 300, the first two count, less those already collected.
        if (!tier || !tier->levelReward || Threshold(tier) > record->points || Claimed(Threshold(tier))) {
            continue;
        }
        for (const Ptr<RewardItemMessage>& item : tier->levelReward->items) {
            if (!item) {
                continue;
            }
            // Items are matched by id across the tiers: 50 of an item in one tier and 30 in
            // another become one entry of 80.
            const auto same =
                std::ranges::find_if(grouped, [&](const Ptr<RewardItemMessage>& kept) { return kept->id == item->id; });
            if (same != grouped.end()) {
                (*same)->quantity += item->quantity;
            } else {
                // The first item of an id is cloned because later quantities are added to it;
                // adding to the event's own item would change the season's rewards and raise the
                // sum at each opening.
                grouped.push_back(item->DeepClone<RewardItemMessage>());
            }
        }
    }
    return grouped;
}

void PVPLeagueSeasonResetRewardView::Configure() {
    if (_rewardListView) {
        _rewardListView->Config(GroupedUnclaimedRewards(), {}, true, "", EventRewardBoxType::None, true);
    }
}

void PVPLeagueSeasonResetRewardView::OnOKButtonPressed() {
    PVPManager& manager = PVPManager::Instance();
    const Ptr<PVPEventMessage> event = manager.ActiveEvent();
    const Ptr<UserPVPEventMessage> record = manager.UserEvent();
    if (event && record) {
        for (size_t i = 0; i < event->rewards.size(); ++i) {
            // The loop ends at the first tier out of reach, so it relies on the tiers standing in
            // ascending order, unlike the list above, which checks each tier by itself.
            if (Threshold(event->rewards[i]) > record->points) {
                break;
            }
            // Tiers are claimed by their position in the event's rewards, not by their threshold,
            // so null tiers must keep their place in the count.
            manager.ClaimReward(static_cast<int>(i));
        }
        // One save after the loop covers all the claims, instead of one for each tier.
        AppController::SaveNowIfRunning();
    }
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(PVPLeaguePromoteDialog) {
    FIELD(_badgeView);
    HANDLER(OnOKButtonPressed);
}

DESCRIBE(PVPLeagueSeasonDialog) {
    FIELD(_seasonInfoDialog);
    FIELD(_seasonResetDialog);
    FIELD(_countdownCountdown);
    FIELD(_countdownLabel);
    HANDLER(OnOKButtonPressed);
}

DESCRIBE(PVPLeagueSeasonResetRewardView) {
    FIELD(_rewardListView);
    HANDLER(OnOKButtonPressed);
}

} // namespace velmora
