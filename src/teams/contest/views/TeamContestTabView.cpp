/*
 * Runs the contest tab, from loading through enrolment and matching to the running contest.
 * TeamContestTabView shows one of four sub-views, chosen by the state of the contest that
 * TeamContestManager holds, and chooses again whenever the manager signals Updated. The active
 * view builds its level nodes once but its HUDs at each enabling, and its Refresh fills both. Over
 * it come the tab tutorial, the first-time flow, the once-a-contest explanations and the nudge
 * tutorial, ordered so that the nudge tutorial waits for the others. Dismissing the tab tutorial
 * raises a shared signal that makes the active view refresh.
 */
#include "teams/contest/views/TeamContestTabView.h"

#include "app/App.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "messages/app/AppStateMessage.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamListener.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/chat/ChatAPI.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/TeamContestRecords.h"
#include "teams/contest/views/TeamContestAllTeamsHudView.h"
#include "teams/contest/views/TeamContestCurrentStatsView.h"
#include "teams/contest/views/TeamContestDebugTools.h"
#include "teams/contest/views/TeamContestNodeView.h"
#include "teams/contest/views/TeamContestViews.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/views/TeamCentralView.h"
#include "teams/views/TeamDialogs.h"
#include "ui/behaviours/TabHeaderView.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tweens/TweenController.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kMinReloadWait = 1;
constexpr int kMaxReloadWait = 4;
constexpr float kResultCheckSeconds = 1;
constexpr float kTimerSeconds = 0.4f;

Routine ReloadEvery(Ref<TeamContestTabLoadingView> view) {
    while (view) {
        // The wait is drawn anew each round, so players stuck on loading at the same moment do not
        // all reload in step.
        co_yield WaitForSeconds(static_cast<float>(Random::Shared().Range(kMinReloadWait, kMaxReloadWait + 1)));
        // The view may have gone during the wait, so it is tested again before anything is
        // requested for it.
        if (view) {
            TeamContestManager::Instance().Reload();
        }
    }
}

Routine CheckResultsEvery(Ref<TeamContestTabInactiveView> view) {
    while (view) {
        // The wait comes first, so the first check for results runs a second after the view is
        // enabled.
        co_yield WaitForSeconds(kResultCheckSeconds);
        if (view) {
            TeamContestManager::Instance().ShowResultDialogIfNeeded();
        }
    }
}

Routine RefreshTimerEvery(Ref<TeamContestTabActiveView> view) {
    while (view) {
        // The timer is written before the first wait, so it is right as soon as the view appears.
        // At 0.4 seconds a round, a change of second shows with little delay.
        view->RefreshTimer();
        co_yield WaitForSeconds(kTimerSeconds);
    }
}

std::string TwoDigitTime(int64_t seconds) {
    // Less than one second left gives an empty text, so an ended contest shows no row of zeros.
    return seconds < 1 ? std::string() : TimeUtils::FormatTwoDigitDHMSString(seconds);
}

} // namespace

void TeamContestTabView::Create(const Ref<GameObject>& parent) {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // A player without a team gets the coming-soon prefab too, just as a team without contest
    // support does.
    const bool supported = team && team->isContestSupported;
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, supported ? kTemplatePath : kComingSoonPath);
    if (!made) {
        return;
    }
    made->SetActive(true);
    // The coming-soon prefab is only shown: no view is looked up on it and nothing is configured.
    if (const Ref<TeamContestTabView> view = supported ? made->GetComponent<TeamContestTabView>() : nullptr) {
        view->Config();
    }
}

void TeamContestTabView::Config() {
    Refresh();
}

void TeamContestTabView::OnEnable() {
    TeamContestManager::Instance().Updated += Bind(this, &TeamContestTabView::Refresh);
}

void TeamContestTabView::OnDisable() {
    // This has to name the same object and method as the binding in OnEnable, or the handler would
    // stay subscribed after the tab is hidden.
    TeamContestManager::Instance().Updated -= Bind(this, &TeamContestTabView::Refresh);
}

void TeamContestTabView::Show(const Ref<Component>& view) {
    for (const Ref<Component>& each :
         std::initializer_list<Ref<Component>>{_inactiveView, _matchingView, _activeView, _loadingView}) {
        SetObjectActiveIfNotNull(each, each == view);
    }
}

void TeamContestTabView::Refresh() {
    TeamContestManager& manager = TeamContestManager::Instance();
    const Ptr<TeamContest> contest = manager.Current();
    // Loading stands for three cases: no contest known yet, an update still under way, and no
    // team. The tutorial is left untouched in all of them.
    if (!contest || manager.UpdatePending() || !PlayerTeam::Team()) {
        Show(_loadingView);
        return;
    }
    // The tutorial decides first whether it shows, because the active view below is told the
    // answer and holds back its own explanations.
    if (_tutorialView) {
        _tutorialView->PresentIfNeeded();
    }
    switch (contest->State()) {
    case TeamContestState::None:
        // In each case the view is shown before it is refreshed. The active view makes its nodes
        // and HUDs in Awake and OnEnable, and its Refresh fills only those that exist by then.
        Show(_inactiveView);
        if (_inactiveView) {
            _inactiveView->Refresh();
        }
        break;
    case TeamContestState::Pending:
        Show(_matchingView);
        if (_matchingView) {
            _matchingView->Refresh(*contest);
        }
        break;
    case TeamContestState::Active:
        Show(_activeView);
        if (_activeView) {
            _activeView->Refresh(*contest, _tutorialView && _tutorialView->IsShowing());
        }
        break;
    // The view shown before stays up for a state that is not handled here.
    default: Log::Error("TeamContestTabView: a contest state out of range"); break;
    }
}

void TeamContestTabLoadingView::OnEnable() {
    StartCoroutine(ReloadEvery(this));
}

void TeamContestTabInactiveView::OnEnable() {
    TeamListener::Instance().MemberUpdated += Bind(this, &TeamContestTabInactiveView::OnMemberUpdated);
    StartCoroutine(CheckResultsEvery(this));
}

void TeamContestTabInactiveView::OnDisable() {
    TeamListener::Instance().MemberUpdated -= Bind(this, &TeamContestTabInactiveView::OnMemberUpdated);
}

void TeamContestTabInactiveView::Refresh() {
    const bool optedOut = PlayerTeam::IsTeamContestOptOut();
    SetActiveIfNotNull(_optInContainer, !optedOut);
    SetActiveIfNotNull(_optOutContainer, optedOut);
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // Without a team the count is 0, which ends in the too-few view below.
    const int count = team ? ContestOptInMemberCount(*team) : 0;
    const std::string text = Localize("TEAM_CONTEST_TAB_VIEW:OPTED_IN_COUNT", count, kMinOptedIn);
    SetTextIfNotNull(_optInCountText, text);
    SetTextIfNotNull(_tooFewOptInCount, text);
    // Exactly one of the three views shows. Too few members outweighs the right to start: a leader
    // whose team is one short sees the too-few view and no start button.
    const bool enough = count >= kMinOptedIn;
    const bool leader = team && CanStartContest(*team);
    SetActiveIfNotNull(_leaderView, enough && leader);
    SetActiveIfNotNull(_nonLeaderView, enough && !leader);
    SetActiveIfNotNull(_tooFewView, !enough);
}

void TeamContestTabInactiveView::OptInTapped() {
    TeamContestViews::PresentOptStatus();
}

void TeamContestTabInactiveView::ShowRewardsTapped() {
    TeamContestViews::PresentRewardInfo();
}

void TeamContestTabInactiveView::AskTeamTapped() {
    // The ask is a message in the team's chat, in the asker's words, which the chat shows as it comes back; a second
    // tap in the same visit would only say it again.
    if (!_asked) {
        _asked = true;
        const std::string ask = Localize("TEAM_CONTEST_TAB_VIEW:ASK_TEAM_MESSAGE", kMinOptedIn);
        // The answer can come after this view has gone, so the callback uses nothing of it.
        ChatAPI::Instance().SendText(PlayerTeam::TeamId(), ask, [](bool sent) {
            if (!sent) {
                ToastManager::PresentLocalizedWarning("TEAM:NETWORK_ERROR");
            }
        });
    }
    // Each tap leads to the chat, including one that sends nothing because the team was already
    // asked.
    if (const Ref<TeamCentralView> central = TeamCentralView::CurrentInstance()) {
        central->SelectChatTab();
    }
}

void TeamContestTabInactiveView::StartContestTapped() {
    TeamContestManager::Instance().Enroll();
}

void TeamContestTabMatchingView::Refresh(const TeamContest& contest) {
    if (const Ptr<TeamProfileJson> team = PlayerTeam::Team()) {
        LoadSprite(_myTeamAvatar, AvatarPath(*team));
    }
    // The slot counts the rivals placed so far and not the teams visited, so the own team and null
    // entries leave no gap, and rivals beyond the last slot are dropped.
    size_t slot = 0;
    for (const Ptr<TeamContestTeamJson>& team : contest.Teams()) {
        if (!team || team->id == PlayerTeam::TeamId() || slot >= _teamAvatars.size()) {
            continue;
        }
        // There may be fewer animations than avatars, so their index is checked separately.
        if (slot < _matchingAnims.size()) {
            SetActiveIfNotNull(_matchingAnims[slot], false);
        }
        SetObjectActiveIfNotNull(_teamAvatars[slot], true);
        // Every rival found gets the same picture; its own avatar is not shown while matching.
        LoadSprite(_teamAvatars[slot], MatchingCompleteAvatarPath);
        ++slot;
    }
    // This goes on from the first free slot. With four slots and two rivals found, slots 0 and 1
    // show pictures while 2 and 3 keep their matching animation.
    for (; slot < _teamAvatars.size(); ++slot) {
        if (slot < _matchingAnims.size()) {
            SetActiveIfNotNull(_matchingAnims[slot], true);
        }
        SetObjectActiveIfNotNull(_teamAvatars[slot], false);
    }
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // Cancelling needs the same right as starting a contest.
    SetActiveIfNotNull(_cancelContainer, team && CanStartContest(*team));
    // The contest's own list of participants decides here, not the opt-out setting the inactive
    // view reads, as that choice can no longer be changed during matching.
    const bool participant = contest.IsParticipant(MyUserId());
    SetActiveIfNotNull(_optInContainer, participant);
    SetActiveIfNotNull(_optOutContainer, !participant);
    if (_debugTools) {
        _debugTools->Configure(false);
    }
}

void TeamContestTabMatchingView::OnCancelTapped() {
    TeamContestViews::PresentCancelContestEnroll();
}

void TeamContestTabMatchingView::OnOptInTapped() {
    // The tap only explains that the choice is fixed for now; it opens no dialog.
    ToastManager::PresentWarning(Localize("TEAM_CONTEST_TAB_VIEW:MATCHMAKING_NO_OPT_CHANGE"));
}

void TeamContestTabActiveView::Awake() {
    // Both boards are filled, as the screen may turn while the tab shows; the orientation shows one of them.
    for (const Ref<GameObject>& content : {_nodeContent, _wideNodeContent}) {
        if (!content) {
            continue;
        }
        // Whatever the prefab holds in the board is cleared first, so that only the nodes made
        // here remain.
        DestroyAllChildren(content, true);
        for (int index = 0; index < TeamContest::LevelCount; ++index) {
            if (const Ref<TeamContestNodeView> node = TeamContestNodeView::Create(content, index)) {
                // The nodes of both boards share one list, so a single pass in Refresh updates
                // them together. With both boards present, it holds two nodes for each level.
                _nodeViews.push_back(node);
            }
        }
    }
}

void TeamContestTabActiveView::OnEnable() {
    TeamContestManager::Instance().Updated += Bind(this, &TeamContestTabActiveView::OnContestUpdated);
    TeamContestTabTutorialView::Dismissed() += Bind(this, &TeamContestTabActiveView::OnTutorialDismissed);
    StartCoroutine(RefreshTimerEvery(this));
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    // HUDs are made only for an active contest. The subscriptions and the timer above are already
    // in place, so the view still hears of later updates.
    if (!contest || contest->State() != TeamContestState::Active) {
        return;
    }
    for (const Ref<GameObject>& container : _hudContainers) {
        DestroyAllChildren(container, true);
        if (const Ref<TeamContestAllTeamsHudView> hud = TeamContestAllTeamsHudView::CreateAndPresent(container)) {
            // OnDisable empties this list, so enabling the view again does not add the new HUDs to
            // old ones.
            _hudViews.push_back(hud);
        }
    }
}

void TeamContestTabActiveView::OnDisable() {
    TeamContestManager::Instance().Updated -= Bind(this, &TeamContestTabActiveView::OnContestUpdated);
    TeamContestTabTutorialView::Dismissed() -= Bind(this, &TeamContestTabActiveView::OnTutorialDismissed);
    for (const Ref<TeamContestAllTeamsHudView>& hud : _hudViews) {
        if (hud) {
            // The HUDs are destroyed and not just hidden, because OnEnable makes new ones each
            // time.
            Destroy(hud->GetGameObject());
        }
    }
    _hudViews.clear();
}

void TeamContestTabActiveView::OnTutorialDismissed(Ptr<TeamContest> contest) {
    // The signal is shared, so the view makes sure it is visible before it redraws.
    if (contest && GetGameObject()->ActiveInHierarchy()) {
        Refresh(*contest);
    }
}

void TeamContestTabActiveView::OnContestUpdated() {
    if (const Ptr<TeamContest> contest = TeamContestManager::Instance().Current()) {
        Refresh(*contest);
    }
}

void TeamContestTabActiveView::Refresh(const TeamContest& contest, bool tabTutorialActive) {
    // The Updated signal also reaches this view when the contest has just left its active state;
    // the tab then switches views, and this one draws nothing.
    if (contest.State() != TeamContestState::Active) {
        return;
    }
    const bool ftue = TeamFtueManager::Instance().IsActive();
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // During the first-time flow the nudge buttons are held back, and the plain rankings button
    // shows even to a member who may nudge.
    const bool nudging = !ftue && team && CanNudge(*team);
    SetActiveIfNotNull(_rankingsMembersButtonsContainer, nudging);
    SetActiveIfNotNull(_rankingsButtonContainer, !nudging);
    SetActiveIfNotNull(_bonusModeContainer, contest.IsBonusMode());
    SetTextIfNotNull(_attemptCountText, Concat(contest.GetMyRemainingAttempts()));
    // The initial attempts tell who takes part, not the remaining ones: a player who has used them
    // all still sees a count of 0, while one who never had any sees the opted-out container.
    const bool takesPart = contest.GetMyInitialAttempts() != 0;
    SetActiveIfNotNull(_attemptCountContainer, takesPart);
    SetActiveIfNotNull(_optedOutContainer, !takesPart);
    for (const Ref<TeamContestAllTeamsHudView>& hud : _hudViews) {
        if (hud) {
            hud->Refresh(contest);
        }
    }
    const Ptr<TeamContestStatsJson> stats = contest.GetStatsJson();
    SetTextIfNotNull(_rankText, Concat(MyRank(*stats)));
    const Ptr<TeamContestTeamJson> mine = contest.MyTeam();
    SetTextIfNotNull(_flagsText, Concat(mine ? mine->score : 0));
    for (const Ref<TeamContestNodeView>& node : _nodeViews) {
        if (node) {
            node->Refresh();
        }
    }
    RefreshTimer();
    RefreshFtue();
    // Explanations opened by an earlier refresh count as well, so an update that arrives while one
    // is being read does not start the nudge tutorial beneath it.
    bool inTutorial = tabTutorialActive || ftue || _explanationsShowing > 0;
    if (ftue) {
        // This overrides what was set for both containers above, so it has to come after it.
        SetActiveIfNotNull(_attemptCountContainer, false);
        SetActiveIfNotNull(_optedOutContainer, false);
    } else {
        // The player has seen this contest running, which lets its results show even without an attempt.
        Ptr<TeamContestInfoStatus>& status = App::State()->teamContestInfoStatus;
        // A status from another contest is replaced whole. That drops its marks of what was shown,
        // and the explanations can come once more for this contest.
        if (!status || status->contestId != contest.Id() || !status->startShown) {
            status = New<TeamContestInfoStatus>();
            status->contestId = contest.Id();
            status->startShown = true;
        }
        // While another tutorial is up ExplainOnce is not called, so its marks stay unset and a
        // later refresh can still show the explanations.
        if (!inTutorial) {
            inTutorial = ExplainOnce(contest, *status);
        }
    }
    if (inTutorial) {
        SetActiveIfNotNull(_nudgeFtueContainer, false);
    } else {
        ShowNudgeTutorialIfNeeded();
    }
}

// The explanations come once a contest, and only to a player who still has attempts to use on them; the nudges'
// tutorial waits until they are read.
bool TeamContestTabActiveView::ExplainOnce(const TeamContest& contest, TeamContestInfoStatus& status) {
    const int attemptsLeft = contest.GetMyRemainingAttempts();
    const Action<> thenNudges = Bind(this, &TeamContestTabActiveView::ExplanationRead);
    // Compared at the end, this tells whether this call opened something, whatever was open
    // before.
    const int before = _explanationsShowing;
    if (!status.unlockShown) {
        // The mark is set even if no dialog follows, so a player with no attempts left at this
        // point will not get the explanation later in the contest.
        status.unlockShown = true;
        if (!contest.IsLevelUnlocked(kFirstLockedLevel) && attemptsLeft > 0) {
            // This is a count and not a flag: should both dialogs open in one call, the nudge
            // tutorial waits until each has been read.
            ++_explanationsShowing;
            TeamConfirmationView::PresentContestUnlockedInfo(attemptsLeft, thenNudges);
        }
    }
    // Unlike the unlock mark, this one is left alone until bonus mode begins, since it can start
    // long after the first look at the contest.
    if (!status.bonusShown && contest.IsBonusMode()) {
        status.bonusShown = true;
        if (attemptsLeft > 0) {
            ++_explanationsShowing;
            TeamConfirmationView::PresentContestBonusInfo(thenNudges);
        }
    }
    return _explanationsShowing > before;
}

void TeamContestTabActiveView::ExplanationRead() {
    // The count stops at 0, so a surplus call cannot make it negative and block the check below
    // for good.
    _explanationsShowing = std::max(0, _explanationsShowing - 1);
    if (_explanationsShowing == 0) {
        ShowNudgeTutorialIfNeeded();
    }
}

void TeamContestTabActiveView::ShowNudgeTutorialIfNeeded() {
    if (!_nudgeFtueContainer) {
        return;
    }
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    // Nudging must have a point before it is taught: the team needs attempts left and some level
    // needs flags left to win, besides the right to nudge and a tutorial not yet completed.
    const bool due = team && CanNudge(*team) && !HasCompletedTutorial(Tutorials::TeamNudge) && contest &&
                     contest->TeamHasRemainingAttempts(true) && contest->FlagsRemainingOnAnyLevel();
    // The conditions can lapse while the tutorial is up, for instance when the last attempt is
    // used, so this also takes down one already showing.
    if (!due) {
        SetActiveIfNotNull(_nudgeFtueContainer, false);
        SetActiveIfNotNull(_nudgeFtueStep1Container, false);
        SetActiveIfNotNull(_nudgeFtueStep2Container, false);
        return;
    }
    // Refresh comes here on every update. Without this return, a player on the second step would
    // be thrown back to the first.
    if (_nudgeFtueContainer->ActiveSelf()) {
        return;
    }
    _nudgeFtueContainer->SetActive(true);
    // Roles are compared by number: from Leader upwards the text says leader, and for a lower role
    // that may nudge it says co-leader.
    const std::string role = Localize(static_cast<int>(PlayerTeam::Role()) >= static_cast<int>(TeamRole::Leader)
                                          ? "TEAM_MEMBER:ROLE:LEADER"
                                          : "TEAM_ROLE_DIALOG:COLEADER_LABEL");
    SetTextIfNotNull(_nudgeFtueStep1Text, Localize("TEAM_FTUE_CONTEST_NUDGE:STEP_01", role));
    SetActiveIfNotNull(_nudgeFtueStep1Container, true);
    SetActiveIfNotNull(_nudgeFtueStep2Container, false);
}

// The flow's first step over the contest is a short look at the team's levels, which moves on by itself.
void TeamContestTabActiveView::RefreshFtue() {
    const TeamFtueManager& ftue = TeamFtueManager::Instance();
    const bool active = ftue.IsActive();
    const TeamFtueState state = ftue.CurrentState();
    SetActiveIfNotNull(_ftueContainer, active);
    SetActiveIfNotNull(_ftueStep5Container, active && state == TeamFtueState::FakeTeam5);
    SetActiveIfNotNull(_ftueStep6Container, active && state == TeamFtueState::FakeTeam6);
    SetActiveIfNotNull(_ftueStep7Container, active && state == TeamFtueState::FakeTeam7);
    if (!_ftueTweenController) {
        return;
    }
    // Leaving the step resets the animation, so that it would start from its beginning if the step
    // came again.
    if (!active || state != TeamFtueState::FakeTeam5) {
        _ftueTweenController->ResetController();
        _ftueTweenController->SetEnabled(false);
        return;
    }
    // Refreshes can come while the look at the levels is running; an animation already playing is
    // left alone so that it is not restarted and its end put off.
    if (!_ftueTweenController->Enabled() || !_ftueTweenController->IsPlaying()) {
        _ftueTweenController->SetEnabled(true);
        _ftueTweenController->PlayOneShot(Bind(this, &TeamContestTabActiveView::FtueTweenEnded));
    }
}

void TeamContestTabActiveView::FtueTweenEnded() {
    const TeamFtueManager& ftue = TeamFtueManager::Instance();
    // The player may have moved on before the animation ended, so the step is checked again;
    // otherwise the flow would skip a step.
    if (ftue.IsActive() && ftue.CurrentState() == TeamFtueState::FakeTeam5) {
        FtueNextTapped();
    }
}

void TeamContestTabActiveView::FtueNextTapped() {
    TeamFtueManager::Instance().NextTapped();
    // The full refresh, and not RefreshFtue alone, is needed because the buttons, attempt count
    // and tutorials also depend on the flow.
    if (const Ptr<TeamContest> contest = TeamContestManager::Instance().Current()) {
        Refresh(*contest);
    }
}

void TeamContestTabActiveView::NudgeFtueNextTapped() {
    SetActiveIfNotNull(_nudgeFtueStep1Container, false);
    // The second step stays until the members button is tapped, which is what it leads to.
    SetActiveIfNotNull(_nudgeFtueStep2Container, true);
}

void TeamContestTabActiveView::RefreshTimer() {
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    // A missing contest counts as 0 seconds and clears the text.
    SetTextIfNotNull(_timeRemainingText, TwoDigitTime(contest ? contest->RemainingActiveTime() : 0));
}

void TeamContestTabActiveView::RankingButtonTapped() {
    // During the flow this button doubles as the step's next button, and the flow advances before
    // the standings open.
    if (TeamFtueManager::Instance().IsActive()) {
        FtueNextTapped();
    }
    TeamContestViews::PresentCurrentStats(false);
}

void TeamContestTabActiveView::MembersButtonTapped() {
    // Only the step is hidden here. The container around it stays on, and the check below uses it
    // to tell that the tutorial is running.
    SetActiveIfNotNull(_nudgeFtueStep2Container, false);
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    if (!GetActiveIfNotNull(_nudgeFtueContainer)) {
        TeamContestCurrentStatsView::Present(contest, true, false);
        return;
    }
    // The tutorial is completed in the callback and not by the tap. Until it runs, the container
    // stays on and the tutorial remains due.
    TeamContestCurrentStatsView::Present(contest, true, true, Bind(this, [this] {
                                             SetActiveIfNotNull(_nudgeFtueContainer, false);
                                             UserTutorials().Complete(Tutorials::TeamNudge);
                                         }));
}

void TeamContestTabActiveView::InfoButtonTapped() {
    TeamContestViews::PresentInfo();
}

void TeamContestTabActiveView::OptInButtonTapped() {
    TeamContestViews::PresentOptStatus();
}

Signal<Ptr<TeamContest>>& TeamContestTabTutorialView::Dismissed() {
    // One signal serves all instances, so the active view can subscribe without holding a
    // reference to the tutorial.
    static Global<Signal<Ptr<TeamContest>>> dismissed;
    return *dismissed;
}

bool TeamContestTabTutorialView::IsShowing() const {
    return GetGameObject()->ActiveSelf();
}

// A player who has played contests, or who is in the first-time team flow, has nothing to learn here.
void TeamContestTabTutorialView::PresentIfNeeded() {
    // Every call starts from a closed tutorial with the spotlight off, so the early returns below
    // need no clearing of their own.
    GetGameObject()->SetActive(false);
    SetSpotlight(false);
    if (HasCompletedTutorial(Tutorials::TeamContest)) {
        return;
    }
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    const Ptr<TeamMemberJson> me = team ? GetMe(*team) : nullptr;
    // Both cases complete the tutorial as well as skip it, so later calls stop at the check above.
    if ((me && me->contestTotalAttempts > 0) || TeamFtueManager::Instance().IsActive()) {
        UserTutorials().Complete(Tutorials::TeamContest);
        return;
    }
    GetGameObject()->SetActive(true);
    // With no team chest keys at all, the tutorial opens on its own step for that case instead of
    // the usual first one.
    Refresh(PlayerTeam::TotalTeamChestKeys() < 1 ? kNoKeysStep : kFirstStep);
}

void TeamContestTabTutorialView::Refresh(int state) {
    // The first two steps are alternatives and both light the tab's spotlight. After them comes
    // the last step, and any other number closes the tutorial.
    const bool explaining = state == kFirstStep || state == kNoKeysStep;
    SetActiveIfNotNull(_step1Container, state == kFirstStep);
    SetActiveIfNotNull(_step2Container, state == kNoKeysStep);
    SetActiveIfNotNull(_step3NonLeaderContainer, false);
    SetActiveIfNotNull(_step3LeaderNonQualifiedContainer, false);
    SetActiveIfNotNull(_step3LeaderQualifiedContainer, false);
    if (explaining) {
        return SetSpotlight(true);
    }
    if (state != kLastStep) {
        return Hide();
    }
    SetSpotlight(false);
    // Completion is saved on reaching the last step, before its text is chosen, so it also counts
    // when the checks below close the tutorial at once.
    UserTutorials().Complete(Tutorials::TeamContest);
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // The last step is about starting a contest, so it is left out when one is already pending or
    // running.
    if (!contest || contest->State() != TeamContestState::None || !team) {
        return Hide();
    }
    if (!CanStartContest(*team)) {
        return SetActiveIfNotNull(_step3NonLeaderContainer, true);
    }
    // The limit is the inactive view's own, so this advice agrees with the start button the leader
    // finds behind it.
    const bool qualified = ContestOptInMemberCount(*team) >= TeamContestTabInactiveView::kMinOptedIn;
    SetActiveIfNotNull(qualified ? _step3LeaderQualifiedContainer : _step3LeaderNonQualifiedContainer, true);
}

void TeamContestTabTutorialView::Hide() {
    SetSpotlight(false);
    // The object is turned off before the signal goes out, so a listener that asks IsShowing gets
    // false.
    GetGameObject()->SetActive(false);
    // The signal carries the contest, so without one the tutorial closes silently.
    if (const Ptr<TeamContest> contest = TeamContestManager::Instance().Current()) {
        Dismissed().Invoke(contest);
    }
}

void TeamContestTabTutorialView::SetSpotlight(bool on) {
    // The spotlight belongs to the tab's header in the central view, so it does not go out with
    // this object and has to be turned off explicitly. Without a central view or header nothing
    // happens.
    const Ref<TeamCentralView> central = TeamCentralView::CurrentInstance();
    const Ref<TabHeaderView> header = central ? central->GetTab(TeamCentralTab::Contest) : nullptr;
    if (header) {
        SetActiveIfNotNull(header->Spotlight, on);
    }
}

DESCRIBE(TeamContestTabView) {
    FIELD(_inactiveView);
    FIELD(_matchingView);
    FIELD(_activeView);
    FIELD(_loadingView);
    OPTIONAL_FIELD(_tutorialView);
}

DESCRIBE(TeamContestTabTutorialView) {
    FIELD(_step1Container);
    FIELD(_step2Container);
    FIELD(_step3NonLeaderContainer);
    FIELD(_step3LeaderNonQualifiedContainer);
    FIELD(_step3LeaderQualifiedContainer);
    // The handler takes the step's number, so the caller picks the step to show, and a number that
    // is no step closes the tutorial.
    HANDLER(Refresh);
    HANDLER(Hide);
}

// There is nothing to bind: the view's only work is the reload routine that OnEnable starts.
DESCRIBE(TeamContestTabLoadingView) {}

DESCRIBE(TeamContestTabInactiveView) {
    FIELD(_optInContainer);
    FIELD(_optOutContainer);
    FIELD(_optInCountText);
    FIELD(_leaderView);
    FIELD(_nonLeaderView);
    FIELD(_tooFewView);
    FIELD(_tooFewOptInCount);
    HANDLER(OptInTapped);
    HANDLER(ShowRewardsTapped);
    HANDLER(AskTeamTapped);
    HANDLER(StartContestTapped);
}

DESCRIBE(TeamContestTabMatchingView) {
    FIELD(_myTeamAvatar);
    FIELD(_teamAvatars);
    FIELD(_matchingAnims);
    FIELD(_cancelContainer);
    FIELD(_optInContainer);
    FIELD(_optOutContainer);
    OPTIONAL_FIELD(_debugTools);
    HANDLER(OnCancelTapped);
    HANDLER(OnOptInTapped);
}

DESCRIBE(TeamContestTabActiveView) {
    OPTIONAL_FIELD(_hudContainers);
    FIELD(_nodeContent);
    // Awake skips this board when it is absent, and the list of nodes then holds one for each
    // level.
    OPTIONAL_FIELD(_wideNodeContent);
    FIELD(_rankingsButtonContainer);
    FIELD(_rankingsMembersButtonsContainer);
    FIELD(_bonusModeContainer);
    FIELD(_attemptCountContainer);
    FIELD(_attemptCountText);
    FIELD(_optedOutContainer);
    FIELD(_timeRemainingText);
    FIELD(_rankText);
    FIELD(_flagsText);
    HANDLER(RankingButtonTapped);
    HANDLER(MembersButtonTapped);
    HANDLER(InfoButtonTapped);
    HANDLER(OptInButtonTapped);
    HANDLER(FtueNextTapped);
    HANDLER(NudgeFtueNextTapped);
    FIELD(_ftueContainer);
    // Without this controller the first step over the contest does not move on by itself, and
    // FtueNextTapped has to be called from elsewhere.
    OPTIONAL_FIELD(_ftueTweenController);
    FIELD(_ftueStep5Container);
    FIELD(_ftueStep6Container);
    FIELD(_ftueStep7Container);
    // Without this container ShowNudgeTutorialIfNeeded returns at once, and the members button
    // opens the stats without a tutorial.
    OPTIONAL_FIELD(_nudgeFtueContainer);
    FIELD(_nudgeFtueStep1Container);
    FIELD(_nudgeFtueStep1Text);
    FIELD(_nudgeFtueStep2Container);
}

} // namespace velmora
