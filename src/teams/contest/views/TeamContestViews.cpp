/*
 * Gives callers plain functions for opening the contest's dialogs, so they need not include each
 * dialog's class. Nothing is stored here: a call goes straight to the dialog's own Present, and
 * contest data or actions come from the TeamContestManager singleton.
 */
#include "teams/contest/views/TeamContestViews.h"

#include "app/localization/LocalizationManager.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/views/TeamContestCurrentStatsView.h"
#include "teams/contest/views/TeamContestGamePreviewView.h"
#include "teams/contest/views/TeamContestRewardInfoView.h"
#include "teams/contest/views/TeamOptStatusView.h"
#include "ui/dialogs/MessageViewController.h"

namespace velmora::TeamContestViews {

namespace {} // namespace

void PresentGamePreview(int index) {
    TeamContestGamePreviewView::Present(index);
}

void PresentOptStatus() {
    TeamOptStatusView::Present();
}

// Opening the dialog cancels nothing by itself: CancelEnroll runs only from the positive button's
// callback. The callback captures nothing and looks the manager up when it runs.
void PresentCancelContestEnroll() {
    MessageViewController::Present({.header = Localize("TEAM_CONTEST_START_CANCEL_DIALOG:HEADER"),
                                    .message = Localize("TEAM_CONTEST_START_CANCEL_DIALOG:BODY"),
                                    .positiveButtonText = Localize("TEAM_CONTEST_START_CANCEL_DIALOG:POSITIVE_BUTTON"),
                                    .negativeButtonText = Localize("TEAM_CONTEST_START_CANCEL_DIALOG:NEGATIVE_BUTTON"),
                                    .confirmPositive = [] { TeamContestManager::Instance().CancelEnroll(); }});
}

void PresentInfo() {
    TeamContestInfoView::Present();
}

void PresentRewardInfo() {
    TeamContestRewardInfoView::Present();
}

// Passes the contest that is current at the moment of the call. The last argument is fixed to
// false, so callers choose only between teams and teammates.
void PresentCurrentStats(bool members) {
    TeamContestCurrentStatsView::Present(TeamContestManager::Instance().Current(), members, false);
}

} // namespace velmora::TeamContestViews
