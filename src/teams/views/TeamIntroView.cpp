/*
 * Shows one of four team announcements in a single dialog template. Each public Present method
 * first completes the TeamIntro tutorial and then has the dialog built, and Show turns on the one
 * container that fits. From OnEnable on, a coroutine rewrites the countdowns until the view is
 * gone. The buttons close the dialog, and those that lead on open TeamCentralView, if need be
 * after the player has given a name.
 */
#include "teams/views/TeamIntroView.h"

#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "messages/events/TeamChestMessages.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/teamchest/TeamChestManager.h"
#include "teams/views/TeamCentralView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Ends by itself once the view's reference is empty. With a wait of 0.4 seconds a countdown lags
// the clock by less than half a second, where a wait of a full second could now and then skip a
// number.
Routine RefreshTimersEvery(Ref<TeamIntroView> view) {
    while (view) {
        view->RefreshTimers();
        co_yield WaitForSeconds(TeamIntroView::kTimerSeconds);
    }
}

// False without a contest as well as for a contest in which the player got no attempts at the
// start.
bool IsEnteredInContest() {
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    return contest && contest->GetMyInitialAttempts() > 0;
}

} // namespace

void TeamIntroView::PresentTeamChestEventStart() {
    UserTutorials().Complete(Tutorials::TeamIntro);
    // The same event has two panels, and whether the player has a team at this moment picks one.
    Present(PlayerTeam::Team() ? Panel::TeamChestMember : Panel::TeamChestNonMember);
}

void TeamIntroView::PresentTeamContestStart() {
    UserTutorials().Complete(Tutorials::TeamIntro);
    Present(Panel::TeamContest);
}

// The tutorial leads the leader on to the contest's tab.
void TeamIntroView::PresentTeamContestLeaderTutorial() {
    UserTutorials().Complete(Tutorials::TeamIntro);
    // Calls the controller itself because the private Present takes no follow-up step, and this
    // panel needs one to open the Contest tab.
    BasicDialogViewController<TeamIntroView>::Present(
        kTemplatePath, [](Ref<TeamIntroView> view) { view->Show(Panel::TeamContestLeaderTutorial); },
        [](Ref<TeamIntroView>) { TeamCentralView::Present(TeamCentralTab::Contest); });
}

void TeamIntroView::Present(Panel panel) {
    BasicDialogViewController<TeamIntroView>::Present(kTemplatePath,
                                                      [panel](Ref<TeamIntroView> view) { view->Show(panel); });
}

// Compares the panel with each container in turn, so exactly one of the four is on and whatever
// the template had switched on is corrected.
void TeamIntroView::Show(Panel panel) {
    SetActiveIfNotNull(_teamChestNonMemberContainer, panel == Panel::TeamChestNonMember);
    SetActiveIfNotNull(_teamChestMemberContainer, panel == Panel::TeamChestMember);
    SetActiveIfNotNull(_teamContestContainer, panel == Panel::TeamContest);
    SetActiveIfNotNull(_teamContestLeaderTutorialContainer, panel == Panel::TeamContestLeaderTutorial);
    if (panel == Panel::TeamContest) {
        // The play button goes with the opt-in part: a player who has entered sees both, anyone
        // else sees only the opt-out part. The other panels leave these three alone, as their
        // parent container is off.
        const bool entered = IsEnteredInContest();
        SetActiveIfNotNull(_contestOptInContainer, entered);
        SetActiveIfNotNull(_contestPlayButtonContainer, entered);
        SetActiveIfNotNull(_contestOptOutContainer, !entered);
    }
    // Fills the countdowns with the panel, so they needn't wait for the coroutine's next round.
    RefreshTimers();
}

void TeamIntroView::OnEnable() {
    StartCoroutine(RefreshTimersEvery(this));
}

// Writes both countdowns whatever panel is shown, so it needs no knowledge of the panel and may
// run before Show. Without a chest event or an active contest the matching text stays as it was.
void TeamIntroView::RefreshTimers() {
    const int64_t now = TimeUtils::ServerTimeNow();
    if (const Ptr<TeamChestEventMessage> chest = TeamChestManager::Instance().CurrentEvent()) {
        SetTextIfNotNull(_timerMemberText,
                         TimeUtils::FormatTwoDigitDHMSString(std::max<int64_t>(0, EndTime(*chest) - now)));
    }
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    if (contest && contest->State() == TeamContestState::Active) {
        SetTextIfNotNull(_contestTimerText, TimeUtils::FormatTwoDigitDHMSString(contest->RemainingActiveTime()));
    }
}

// A player without a name gives one first: teammates see it.
void TeamIntroView::EnterPressed() {
    HideDialog();
    if (Locate<ProfileManager>().IsNameSet()) {
        return TeamCentralView::Present(TeamCentralTab::None);
    }
    UpdateProfileView::Present([] {
        // The name is checked again because the callback also has to cope with a player who leaves
        // the profile dialog without giving one; then the team view stays closed.
        if (Locate<ProfileManager>().IsNameSet()) {
            TeamCentralView::Present(TeamCentralTab::None);
        }
    });
}

void TeamIntroView::PlayContestTapped() {
    TeamCentralView::Present(TeamCentralTab::Contest);
    HideDialog();
}

void TeamIntroView::OnCloseButtonPressed() {
    HideDialog();
}

void TeamIntroView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

// The contest's parts are optional here, which is why the code sets them through the null-checking
// helpers.
DESCRIBE(TeamIntroView) {
    FIELD(_teamChestNonMemberContainer);
    FIELD(_teamChestMemberContainer);
    OPTIONAL_FIELD(_teamContestContainer);
    OPTIONAL_FIELD(_teamContestLeaderTutorialContainer);
    FIELD(_timerMemberText);
    OPTIONAL_FIELD(_contestTimerText);
    OPTIONAL_FIELD(_contestOptInContainer);
    OPTIONAL_FIELD(_contestOptOutContainer);
    OPTIONAL_FIELD(_contestPlayButtonContainer);
    HANDLER(EnterPressed);
    HANDLER(PlayContestTapped);
    HANDLER(OnCloseButtonPressed);
    HANDLER(HideDialog);
}

} // namespace velmora
