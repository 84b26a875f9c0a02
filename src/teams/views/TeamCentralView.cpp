/*
 * Opens the team screen and decides which tab it shows, which headers are offered and what the
 * badges say. Present fetches the team first; Configure then stores it and calls Refresh, which
 * corrects the wanted tab through CheckTabSelection before it builds the content. Tab taps and
 * changes of team lead back to Refresh, so _tab and _myTeam are the state that the rest is drawn
 * from. While the first-time flow is active RefreshFtue takes over, and the flow's state, not the
 * tapped tab, picks the content.
 */
#include "teams/views/TeamCentralView.h"

#include "app/App.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/menu/BottomMenuScreens.h"
#include "messages/teams/TeamMessages.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatListener.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/views/TeamContestTabView.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/views/ChatTabView.h"
#include "teams/views/CreateTeamTabView.h"
#include "teams/views/JoinTeamTabView.h"
#include "teams/views/MembershipRequestViews.h"
#include "teams/views/MyTeamTabView.h"
#include "ui/behaviours/TabHeaderView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

struct CentralState : Object {
    Ref<TeamCentralView> current;
    // True from the call of Present until the team's fetch answers; further calls in that time are
    // ignored, so quick taps do not open the screen twice.
    bool presenting = false;
};

Global<CentralState> central;

constexpr int kMaxShownChats = 99;

// A record with id 0 counts as no team, just like a null one, so testing the pointer alone is not
// enough.
bool HasTeam(const Ptr<TeamProfileJson>& team) {
    return team && team->id != 0;
}

/// However the screen went (its close button, the back key, a level that it started), the menu selects the tab of the
/// room on screen again and the room's icons, put away as the screen was opened, come back. Over the list of rooms the
/// list keeps its tab, and gives the home back as it closes.
void GiveTheHomeBack() {
    const auto* list = Contributions<BottomMenuScreens>::Find(BottomMenuScreens::kEpisodes);
    if (list && list->isOpen && list->isOpen()) {
        return;
    }
    if (const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome()) {
        menu->OnDialogClosed();
    }
}

} // namespace

Ref<TeamCentralView> TeamCentralView::CurrentInstance() {
    return central->current;
}

void TeamCentralView::Present(TeamCentralTab tab) {
    if (central->presenting) {
        return;
    }
    // Raised before Load, so that an answer given within the call itself still ends with the flag
    // lowered.
    central->presenting = true;
    TeamListener::Instance().Load([tab](bool success, Ptr<TeamProfileJson> team) {
        central->presenting = false;
        // A screen that never came leaves the home as it was before the tap.
        if (!success) {
            GiveTheHomeBack();
            return;
        }
        PresenceListener::Instance().Load();
        // A null team with a successful answer is accepted: HasTeam reads it as none, and the
        // screen opens for a player without one.
        BasicDialogViewController<TeamCentralView>::Present(
            kTemplatePath, [team, tab](Ref<TeamCentralView> view) { view->Configure(team, tab); },
            [](Ref<TeamCentralView>) { GiveTheHomeBack(); });
    });
}

// The checks run in order of precedence: the flow, then eligibility, then membership. A tab that
// the player's group does not have falls back to the group's default: Contest becomes Join for an
// eligible player without a team, Create becomes Chat for a member, and None becomes About for a
// player who cannot join yet. RefreshHeaders groups players the same way, so a tab allowed here
// needs its header shown there.
TeamCentralTab TeamCentralView::CheckTabSelection(TeamCentralTab tab, bool canJoin, bool hasTeam, bool ftueActive) {
    using enum TeamCentralTab;
    if (ftueActive) {
        return tab == None ? Join : tab;
    }
    if (!canJoin) {
        return tab == About || tab == Rankings ? tab : About;
    }
    if (hasTeam) {
        return tab == Chat || tab == MyTeam || tab == Rankings || tab == Contest ? tab : Chat;
    }
    return tab == Create || tab == Join || tab == Rankings ? tab : Join;
}

// An empty result, given for zero and for negative counts, is what makes RefreshChatBadge hide the
// badge.
std::string TeamCentralView::ChatBadgeText(int count) {
    if (count < 1) {
        return {};
    }
    return count >= kMaxShownChats ? "99+" : Concat(count);
}

void TeamCentralView::Configure(Ptr<TeamProfileJson> team, TeamCentralTab tab) {
    _myTeam = std::move(team);
    _tab = tab;
    Refresh();
}

void TeamCentralView::OnEnable() {
    central->current = this;
    TeamListener::Instance().TeamUpdated += Bind(this, &TeamCentralView::OnTeamUpdated);
    ChatListener::Instance().Updated += Bind(this, &TeamCentralView::RefreshChatBadge);
    TeamContestManager::Instance().Updated += Bind(this, &TeamCentralView::RefreshContestAttemptsBadge);
}

void TeamCentralView::OnDisable() {
    // Another instance may have been enabled since and made itself current; its entry must stay.
    if (central->current == this) {
        central->current = nullptr;
    }
    TeamListener::Instance().TeamUpdated -= Bind(this, &TeamCentralView::OnTeamUpdated);
    ChatListener::Instance().Updated -= Bind(this, &TeamCentralView::RefreshChatBadge);
    TeamContestManager::Instance().Updated -= Bind(this, &TeamCentralView::RefreshContestAttemptsBadge);
}

void TeamCentralView::SelectTab(TeamCentralTab tab) {
    TeamFtueManager& ftue = TeamFtueManager::Instance();
    // Here the tap is itself the flow's next step. The flow moves first, because Refresh then
    // takes the tab from the flow's state and not from the tap.
    if (tab == TeamCentralTab::Contest && ftue.IsActive() && ftue.CurrentState() == TeamFtueState::FakeTeam4) {
        ftue.NextTapped();
    }
    if (tab != _tab) {
        _tab = tab;
        Refresh();
    }
}

// The state comes as an integer because the header does not declare the flow's enum. The
// chest-only test is a range, so it depends on the order of the enumerators. States not listed
// fall to Contest, which is why RefreshFtue deals with the early ones and End before it asks.
TeamCentralTab TeamCentralView::FtueTab(int32_t state) {
    using enum TeamFtueState;
    const auto ftue = static_cast<TeamFtueState>(state);
    if (ftue == FakeTeam3 || ftue == FakeTeam4 || (ftue >= FakeTeamChestOnly3 && ftue <= FakeTeamChestOnly6)) {
        return TeamCentralTab::Chat;
    }
    return TeamCentralTab::Contest;
}

void TeamCentralView::Refresh() {
    const bool ftue = TeamFtueManager::Instance().IsActive();
    // The tab is corrected first, since the content and the headers below both read _tab.
    _tab = CheckTabSelection(_tab, TeamManager::Instance().IsEligibleToJoin(), HasTeam(_myTeam), ftue);
    if (ftue) {
        return RefreshFtue();
    }
    ShowFtueOverlay(false);
    DestroyAllChildren(_tabContent, true);
    CreateTabView();
    RefreshHeaders();
    RefreshChatBadge();
    RefreshRequestToaster();
    RefreshContestAttemptsBadge();
}

void TeamCentralView::RefreshRequestToaster() {
    // The toaster is also taken away here, for instance when an update of the team shows that the
    // player may no longer approve requests.
    if (HasTeam(_myTeam) && CanApproveMembershipRequests(*_myTeam)) {
        MembershipRequestToaster::CreateOrUpdate(_toasterContainer);
    } else {
        MembershipRequestToaster::HideExisting(_toasterContainer);
    }
}

// Before the flow reaches the demo team's chat the screen is the join tab's; from there on it shows the demo team.
void TeamCentralView::RefreshFtue() {
    const TeamFtueManager& ftue = TeamFtueManager::Instance();
    const TeamFtueState state = ftue.CurrentState();
    if (state < TeamFtueState::FakeTeam3 || state == TeamFtueState::End) {
        ShowFtueOverlay(false);
        _tab = TeamCentralTab::Join;
        DestroyAllChildren(_tabContent, true);
        CreateTabView();
        RefreshHeaders();
        return;
    }
    _tab = FtueTab(static_cast<int32_t>(state));
    for (const Ref<TabHeaderView>& header : {_tabHeaderAbout, _tabHeaderRankings, _tabHeaderJoin, _tabHeaderCreate}) {
        if (header) {
            header->SetInactive();
        }
    }
    for (const auto& [header, tab] :
         {std::pair{_tabHeaderChat, TeamCentralTab::Chat}, std::pair{_tabHeaderMyTeam, TeamCentralTab::MyTeam},
          std::pair{_tabHeaderContest, TeamCentralTab::Contest}}) {
        if (header) {
            header->SetCurrent(_tab == tab);
        }
    }
    DestroyAllChildren(_tabContent, true);
    CreateTabView();
    // The overlay goes up as a whole first; at FakeTeam4 RefreshFtueTabChoice then takes
    // _ftueContainer down again, so the two calls cannot be swapped.
    ShowFtueOverlay(true);
    RefreshFtueTabChoice();
    if (_ftueDemoTeamAvatar) {
        LoadSprite(_ftueDemoTeamAvatar,
                   TeamManager::GetLocalAvatarPath(TeamFtueManager::Instance().DemoTeam()->avatar));
    }
}

// The chat's second step asks for the contest's tab, which glows and takes taps; at every other step the flow holds
// the tabs.
void TeamCentralView::RefreshFtueTabChoice() {
    const TeamFtueManager& ftue = TeamFtueManager::Instance();
    const bool asksForContest = ftue.IsActive() && ftue.CurrentState() == TeamFtueState::FakeTeam4;
    SetActiveIfNotNull(_ftueContainer,
                       ftue.IsActive() && ftue.CurrentState() >= TeamFtueState::FakeTeam3 && !asksForContest);
    if (_tabHeaderContest) {
        SetActiveIfNotNull(_tabHeaderContest->Spotlight, asksForContest);
    }
}

void TeamCentralView::ShowFtueOverlay(bool shown) {
    SetActiveIfNotNull(_ftueContainer, shown);
    SetActiveIfNotNull(_ftueDemoTeamOverlay, shown);
}

void TeamCentralView::CreateTabView() {
    // During the flow the demo team stands in for the player's own. _myTeam is left alone, so the
    // real team is still there when the flow ends.
    const Ptr<TeamProfileJson> team =
        TeamFtueManager::Instance().IsActive() ? TeamFtueManager::Instance().DemoTeam() : _myTeam;
    switch (_tab) {
    case TeamCentralTab::About: AboutTeamTabView::Create(_tabContent); break;
    case TeamCentralTab::Chat: ChatTabView::Create(_tabContent, team); break;
    case TeamCentralTab::Create: CreateTeamTabView::Create(_tabContent); break;
    case TeamCentralTab::Join: JoinTeamTabView::Create(_tabContent); break;
    case TeamCentralTab::MyTeam: MyTeamTabView::Create(_tabContent, team); break;
    case TeamCentralTab::Rankings:
        // The flag is true just for a player who could join a team now: eligible and without one.
        TopRatingsTeamsTabView::Create(_tabContent, !HasTeam(_myTeam) && TeamManager::Instance().IsEligibleToJoin());
        break;
    case TeamCentralTab::Contest: TeamContestTabView::Create(_tabContent); break;
    case TeamCentralTab::None: break;
    }
}

void TeamCentralView::RefreshHeaders() {
    const auto show = [this](const Ref<TabHeaderView>& header, TeamCentralTab tab) {
        if (header) {
            header->SetCurrent(_tab == tab);
        }
    };
    // The headers are all made inactive first, so that those of a former standing do not linger
    // after the player joins or leaves a team.
    for (const Ref<TabHeaderView>& header : {_tabHeaderAbout, _tabHeaderChat, _tabHeaderMyTeam, _tabHeaderRankings,
                                             _tabHeaderJoin, _tabHeaderCreate, _tabHeaderContest}) {
        if (header) {
            header->SetInactive();
        }
    }
    if (!TeamManager::Instance().IsEligibleToJoin()) {
        show(_tabHeaderAbout, TeamCentralTab::About);
    } else if (HasTeam(_myTeam)) {
        show(_tabHeaderChat, TeamCentralTab::Chat);
        show(_tabHeaderMyTeam, TeamCentralTab::MyTeam);
        show(_tabHeaderContest, TeamCentralTab::Contest);
    } else {
        show(_tabHeaderCreate, TeamCentralTab::Create);
        show(_tabHeaderJoin, TeamCentralTab::Join);
    }
    show(_tabHeaderRankings, TeamCentralTab::Rankings);
}

void TeamCentralView::RefreshChatBadge() {
    // Without a team the count is taken as 0, so messages counted for a former team do not show.
    const std::string text = ChatBadgeText(HasTeam(_myTeam) ? ChatListener::Instance().NewCount() : 0);
    if (_newChatContainer) {
        _newChatContainer->SetActive(!text.empty());
    }
    SetTextIfNotNull(_newChatText, text);
}

void TeamCentralView::RefreshContestAttemptsBadge() {
    if (!_contestAttemptsBadgeContainer) {
        return;
    }
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    // Attempts count only for a member while the contest is active; otherwise they are 0, which
    // hides the badge.
    const int attempts = contest && contest->State() == TeamContestState::Active && HasTeam(_myTeam)
                             ? contest->GetMyRemainingAttempts()
                             : 0;
    _contestAttemptsBadgeContainer->SetActive(attempts > 0);
    SetTextIfNotNull(_contestAttemptsText, Concat(attempts));
}

// A team that arrives after a failed fetch is not known to be none: the screen keeps what it shows until a real
// answer comes.
void TeamCentralView::OnTeamUpdated(Ptr<TeamProfileJson> team) {
    if (!team && !TeamListener::Instance().Ready() && TeamListener::Instance().Team()) {
        return;
    }
    // No team gives id 0 on either side, so one comparison covers joining, leaving and changing
    // teams. Outside the flow, leaving team 7 compares 7 with 0 and asks for Chat, which Refresh
    // turns into Join for an eligible player; joining compares 0 with 7 and lands on Chat. An
    // update of the same team keeps the tab and its content.
    const int oldId = HasTeam(_myTeam) ? _myTeam->id : 0;
    const int newId = HasTeam(team) ? team->id : 0;
    _myTeam = team;
    if (oldId != newId) {
        _tab = TeamCentralTab::Chat;
        Refresh();
        return;
    }
    RefreshRequestToaster();
}

void TeamCentralView::HideDialog() {
    // The flow cannot be left by closing the screen. The back button is held too, as Invoke comes
    // through here.
    if (TeamFtueManager::Instance().IsActive()) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
}

Ref<TabHeaderView> TeamCentralView::GetTab(TeamCentralTab tab) const {
    switch (tab) {
    case TeamCentralTab::About: return _tabHeaderAbout;
    case TeamCentralTab::Chat: return _tabHeaderChat;
    case TeamCentralTab::Create: return _tabHeaderCreate;
    case TeamCentralTab::Join: return _tabHeaderJoin;
    case TeamCentralTab::MyTeam: return _tabHeaderMyTeam;
    case TeamCentralTab::Rankings: return _tabHeaderRankings;
    case TeamCentralTab::Contest: return _tabHeaderContest;
    case TeamCentralTab::None: break;
    }
    return nullptr;
}

DESCRIBE(TeamCentralView) {
    FIELD(_tabHeaderAbout);
    FIELD(_tabHeaderContest);
    FIELD(_tabHeaderChat);
    FIELD(_tabHeaderMyTeam);
    FIELD(_tabHeaderRankings);
    FIELD(_tabHeaderJoin);
    FIELD(_tabHeaderCreate);
    FIELD(_tabContent);
    FIELD(_newChatContainer);
    OPTIONAL_FIELD(_contestAttemptsBadgeContainer);
    OPTIONAL_FIELD(_contestAttemptsText);
    FIELD(_newChatText);
    FIELD(_toasterContainer);
    FIELD(_ftueContainer);
    FIELD(_ftueDemoTeamOverlay);
    FIELD(_ftueDemoTeamAvatar);
    HANDLER(SelectAboutTab);
    HANDLER(SelectChatTab);
    HANDLER(SelectCreateTab);
    HANDLER(SelectJoinTab);
    HANDLER(SelectMyTeamTab);
    HANDLER(SelectRankingsTab);
    HANDLER(SelectContestTab);
    HANDLER(HideDialog);
}

} // namespace velmora
