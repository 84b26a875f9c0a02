/*
 * Fills the team screen's lists of teams to join and of top teams, and carries out a tap on a row.
 * Both tabs work alike: a choice of place, tab or search text sets _loading and asks TeamAPI, and
 * the answer goes into _teams, from which RefreshList makes the rows. A row is handed its join
 * action when it is made, and JoinTeamTabView::Join serves both lists and the information dialog
 * opened from a row. The same row type also shows a contest's standings, from another record and
 * without joining. During the first-time flow a demo team heads the join list.
 */
#include "teams/views/JoinTeamTabView.h"

#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/text/InputField.h"
#include "engine/text/Unicode.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/events/RewardMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "rewards/Rewards.h"
#include "services/assets/PrefabLoader.h"
#include "services/device/DeviceUtils.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamAPI.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/contest/views/TeamContestDebugTools.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/leagues/TeamLeagueDialogs.h"
#include "teams/leagues/TeamLeagueIconDisplay.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "teams/views/TeamInfoView.h"
#include "teams/views/TeamLocationView.h"
#include "ui/behaviours/TabHeaderView.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Null when the prefab cannot be made or carries no T. The object is made active before the caller
// gets to configure it.
template <class T>
Ref<T> MakeUnder(const Ref<GameObject>& parent, const char* path) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, path);
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    return made->GetComponent<T>();
}

// Shows one of the three at most: loading hides the other two, so a list that is loading and still
// empty shows the spinner, not the empty notice.
void ShowLists(const Ref<GameObject>& loading, const Ref<GameObject>& empty, const Ref<GameObject>& content,
               bool isLoading, bool isEmpty) {
    SetActiveIfNotNull(loading, isLoading);
    SetActiveIfNotNull(empty, !isLoading && isEmpty);
    SetActiveIfNotNull(content, !isLoading && !isEmpty);
}

} // namespace

Ref<JoinTeamTabView> JoinTeamTabView::Create(const Ref<GameObject>& parent) {
    const Ref<JoinTeamTabView> view = MakeUnder<JoinTeamTabView>(parent, kTemplatePath);
    if (view) {
        view->Configure();
    }
    return view;
}

// Shared by the rows of both lists, so it works from the tapped object and the team alone. The
// level and the size are checked first, then the player's name, and only then does a request go
// out. The caller may be gone before an answer comes, so it is tested again in each callback.
void JoinTeamTabView::Join(Ref<GameObject> caller, Ptr<TeamProfileJson> team) {
    if (!caller || !team) {
        return;
    }
    // The demo team has no place on the backend: joining it is the flow's next step.
    if (team->id == TeamFtueManager::DemoTeamId) {
        if (!TeamFtueManager::Instance().IsActive()) {
            return;
        }
        // The next step may take the team screen to the demo's chat, and this tab and its row with it.
        const Ref<JoinTeamTabView> tab = caller->GetComponentInParent<JoinTeamTabView>();
        TeamFtueManager::Instance().NextTapped();
        if (tab) {
            tab->RefreshFtue();
        }
        return;
    }
    // The lowest level itself is enough: for a team at 200, level 199 is refused and 200 goes on.
    if (PlayerLevel() < team->minLevel) {
        return ToastManager::PresentLocalizedWarning("TEAM_JOIN_TAB_VIEW:LEVEL_TOO_LOW_ERROR_TEXT");
    }
    // A team at exactly MaxTeamSize is already full.
    if (team->memberCount >= TeamManager::MaxTeamSize) {
        return ToastManager::PresentLocalizedWarning("TEAM_JOIN_TAB_VIEW:TEAM_FULL_ERROR_TEXT");
    }
    if (!Locate<ProfileManager>().IsNameReady()) {
        // Join starts over once the name is set, so the level and the size are checked again; a
        // row gone meanwhile ends it at the first test.
        return UpdateProfileView::Present([caller, team] {
            if (Locate<ProfileManager>().IsNameSet()) {
                Join(caller, team);
            }
        });
    }
    // A success is not announced here, and a failure is told only while the object that asked
    // still exists.
    const auto answered = [caller](bool success) {
        if (caller && !success) {
            ToastManager::PresentLocalizedWarning("TEAM_JOIN_TAB_VIEW:GENERIC_ERROR_TEXT");
        }
    };
    if (!team->requiresApproval) {
        return TeamAPI::Instance().JoinTeam(team->token, answered);
    }
    TeamAPI::Instance().RequestToJoinTeam(team->token, [caller, team](bool success) {
        // The team is marked before the caller is tested, so the request is noted even when the
        // row has gone. It also has to come before ShowJoinButton, which takes the button's text
        // and state from the team.
        if (success) {
            MarkAskedToJoin(*team);
        }
        if (!caller) {
            return;
        }
        if (success) {
            ToastManager::PresentLocalizedInfo("TEAM_JOIN_TAB_VIEW:REQUEST_SENT_TEXT");
            // Beside the toast, the row's button says that the team has the request.
            if (const Ref<TeamCellView> row = caller->GetComponent<TeamCellView>()) {
                row->ShowJoinButton();
            }
        } else {
            ToastManager::PresentLocalizedWarning("TEAM_JOIN_TAB_VIEW:GENERIC_ERROR_TEXT");
        }
    });
}

// OnDisable removes the same handler, so a disabled tab starts no fetch on a change of place.
void JoinTeamTabView::OnEnable() {
    if (_teamLocationView) {
        _teamLocationView->SelectedLocationChanged += Bind(this, &JoinTeamTabView::OnSelectedLocationChanged);
    }
}

void JoinTeamTabView::OnDisable() {
    if (_teamLocationView) {
        _teamLocationView->SelectedLocationChanged -= Bind(this, &JoinTeamTabView::OnSelectedLocationChanged);
    }
}

// Forgets the last search and shows the spinner before any request, except in the first-time flow,
// where RefreshList puts up the demo team at once.
void JoinTeamTabView::Configure() {
    _lastSearch.clear();
    _loading = true;
    RefreshFtue();
    RefreshList();
    if (_teamLocationView) {
        _teamLocationView->Initialize(true, DeviceUtils::Instance().CountryCode());
    }
    // A player whose country is not among the places still sees teams: those of every place.
    if (!_teamLocationView) {
        OnSelectedLocationChanged(TeamManager::DefaultCountryCode);
    } else if (_teamLocationView->SelectedIndex() == 0) {
        // At any other index this method starts no fetch; the list then waits for
        // SelectedLocationChanged, which OnEnable subscribed to.
        OnSelectedLocationChanged(_teamLocationView->SelectedLocation());
    }
}

// A name search that has succeeded stays in force when the place changes: with "dragons" in
// _lastSearch, the new place is searched for "dragons" rather than listed whole. The player's
// level goes with either request.
void JoinTeamTabView::OnSelectedLocationChanged(std::string location) {
    _loading = true;
    RefreshList();
    const auto answered = Bind(this, [this](bool success, std::vector<Ptr<TeamProfileJson>> teams) {
        if (success) {
            Show(std::move(teams));
        } else {
            // A failed fetch puts back the teams already held, which also ends the spinner.
            Show(_teams);
        }
    });
    if (_lastSearch.empty()) {
        TeamAPI::Instance().SearchByCountryCode(PlayerLevel(), location, answered);
    } else {
        TeamAPI::Instance().SearchByName(_lastSearch, PlayerLevel(), location, answered);
    }
}

// An empty, short or failed search puts back the list as it was, rather than leaving the player before a spinner.
void JoinTeamTabView::Search() {
    const std::string text(Unicode::Trim(_searchBox ? _searchBox->GetText() : std::string()));
    if (text.empty()) {
        return;
    }
    // The length is counted in UTF-16 units, so a character outside the basic plane, such as a
    // smiley emoji, counts as two.
    if (Unicode::Utf16Length(text) < kMinSearchLength) {
        return ToastManager::PresentLocalizedWarning("TEAM_JOIN_TEAM:SEARCH_BOX_PLACEHOLDER");
    }
    _loading = true;
    RefreshList();
    const std::string location = _teamLocationView ? _teamLocationView->SelectedLocation() : std::string();
    TeamAPI::Instance().SearchByName(text, PlayerLevel(), location,
                                     Bind(this, [this, text](bool success, std::vector<Ptr<TeamProfileJson>> teams) {
                                         if (!success) {
                                             ToastManager::PresentLocalizedWarning("TEAM:NETWORK_ERROR");
                                             return Show(_teams);
                                         }
                                         // Kept only once the search has succeeded, so that a
                                         // later change of place does not repeat one that failed.
                                         _lastSearch = text;
                                         Show(std::move(teams));
                                     }));
}

// Takes the list by value, so that Show(_teams) hands over a copy and the move does not read from
// the list it writes to.
void JoinTeamTabView::Show(std::vector<Ptr<TeamProfileJson>> teams) {
    _teams = std::move(teams);
    _loading = false;
    RefreshList();
}

void JoinTeamTabView::RefreshList() {
    if (TeamFtueManager::Instance().IsActive()) {
        _loading = false;
        // The test of the first team keeps the demo from being added twice: an empty list becomes
        // the demo alone, another refresh leaves that as it is, and fetched teams A and B become
        // demo, A, B.
        if (_teams.empty() || _teams.front()->id != TeamFtueManager::DemoTeamId) {
            _teams.insert(_teams.begin(), TeamFtueManager::Instance().DemoTeam());
        }
    }
    ShowLists(_loadingListContainer, _emptyListContainer, _scrollContent, _loading, _teams.empty());
    // Old rows stay, hidden with their container, until there are teams to replace them.
    if (_loading || _teams.empty() || !_scrollContent) {
        return;
    }
    DestroyAllChildren(_scrollContent, true);
    for (const Ptr<TeamProfileJson>& team : _teams) {
        TeamCellView::CreateNoRank(_scrollContent, team, &JoinTeamTabView::Join);
    }
}

// The container opens for the flow or for the offer, while its parts follow their own conditions.
// The reward is read on each call, offer or not, so JoinTeamReward must give one.
void JoinTeamTabView::RefreshFtue() {
    TeamFtueManager& ftue = TeamFtueManager::Instance();
    const bool offer = ftue.ShouldShowJoinOffer();
    SetActiveIfNotNull(_ftueContainer, ftue.IsActive() || offer);
    SetActiveIfNotNull(_ftueStep1, ftue.CurrentState() == TeamFtueState::FakeTeam1);
    SetActiveIfNotNull(_ftueStep2, ftue.CurrentState() == TeamFtueState::FakeTeam2);
    SetActiveIfNotNull(_ftueJoinReward, offer);
    // The offer names what joining credits, in the player's economy, not the reward's raw amount.
    SetTextIfNotNull(_ftueJoinCoinText, Concat(Quantity(*TeamManager::Instance().JoinTeamReward())));
}

void JoinTeamTabView::FtueNextTapped() {
    TeamFtueManager::Instance().NextTapped();
    RefreshFtue();
}

void JoinTeamTabView::JoinOfferOkTapped() {
    // Completed before the refresh, because RefreshFtue asks again whether the offer is to be
    // shown.
    UserTutorials().Complete(Tutorials::JoinTeamOffer);
    BottomMenuHudView::ShowIfPresented();
    RefreshFtue();
}

DESCRIBE(JoinTeamTabView) {
    FIELD(_searchBox);
    FIELD(_emptyListContainer);
    FIELD(_loadingListContainer);
    FIELD(_scrollContent);
    FIELD(_teamLocationView);
    FIELD(_ftueContainer);
    FIELD(_ftueStep1);
    FIELD(_ftueStep2);
    FIELD(_ftueJoinReward);
    FIELD(_ftueJoinCoinText);
    HANDLER(FtueNextTapped);
    HANDLER(JoinOfferOkTapped);
    HANDLER(Search);
}

namespace {

// The view is taken by value, since a coroutine keeps its own copy of such a parameter across its
// waits. The first pass writes the time at once, later ones follow a second apart, and the loop
// ends when the view is gone.
Routine CountDownSeason(Ref<TopRatingsTeamsTabView> view) {
    while (view) {
        view->RefreshSeasonTimer();
        co_yield WaitForSeconds(1);
    }
}

} // namespace

Ref<TopRatingsTeamsTabView> TopRatingsTeamsTabView::Create(const Ref<GameObject>& parent, bool joinEnabled) {
    const Ref<TopRatingsTeamsTabView> view = MakeUnder<TopRatingsTeamsTabView>(parent, kTemplatePath);
    if (!view) {
        return nullptr;
    }
    // The second of the pair is the place's name, for the tab's label; FetchTeams sends the first.
    const std::string local = LocalLocation().second;
    SetTextIfNotNull(view->_localTabActiveText, local);
    SetTextIfNotNull(view->_localTabDisabledText, local);
    view->OnLocalTapped();
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // The season's clock is for a team that is gold or has been; for any other the countdown is
    // not started.
    const bool gold = team && (IsGold(*team) || team->hasBeenGold);
    SetActiveIfNotNull(view->_seasonTimer, gold);
    if (gold) {
        view->StartCoroutine(CountDownSeason(view));
    }
    view->_joinEnabled = joinEnabled;
    return view;
}

void TopRatingsTeamsTabView::RefreshSeasonTimer() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // A hidden timer is not formatted, though the coroutine goes on ticking.
    if (!team || !_seasonTimer || !_seasonTimer->ActiveInHierarchy()) {
        return;
    }
    // Held at zero once the season has ended: an end of 1000 at time 1010 gives 0, not -10.
    const int64_t left = std::max<int64_t>(0, team->seasonEndTimeUtc - TimeUtils::Now());
    SetTextIfNotNull(_seasonTimerText, TimeUtils::FormatTwoDigitDHMSString(left));
}

// Tries the team's country, or the device's for a player without a team, then the default code,
// and gives the first that the list of places knows. A team with id 0 counts as no team.
std::pair<std::string, std::string> TopRatingsTeamsTabView::LocalLocation() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    const std::string area = team && team->id != 0 ? team->CountryCode() : DeviceUtils::Instance().CountryCode();
    const auto list = TeamManager::GetSortedTeamLocationList();
    for (const std::string& key : {area, std::string(TeamManager::DefaultCountryCode)}) {
        const auto found = std::ranges::find(list, key, &std::pair<std::string, std::string>::first);
        if (found != list.end()) {
            return *found;
        }
    }
    return {"", "Local"};
}

void TopRatingsTeamsTabView::SortTeams(std::vector<Ptr<TeamProfileJson>>& teams) {
    // Tuples compare field by field, so a later field decides only when all before it are equal:
    // 50 trophies beat 40 whatever the chests, and at 50 each the higher average chest level
    // leads. Greater-than puts the largest first, and the id settles what is still tied, so the
    // order does not hang on how the teams arrived.
    std::ranges::stable_sort(teams, [](const Ptr<TeamProfileJson>& x, const Ptr<TeamProfileJson>& y) {
        const auto key = [](TeamProfileJson& team) {
            return std::tuple(team.contestTrophies, AverageTeamChestLevel(team), AverageTeamChestRemainingTime(team),
                              AverageTeamChestKeyTotal(team), TeamChestsCompleted(team), team.id);
        };
        return key(*x) > key(*y);
    });
}

void TopRatingsTeamsTabView::OnGlobalTapped() {
    FetchTeams(true);
}

void TopRatingsTeamsTabView::OnLocalTapped() {
    FetchTeams(false);
}

void TopRatingsTeamsTabView::FetchTeams(bool global) {
    // Set before the request, since the answer compares itself with the tab then open.
    _activeTab = global ? RankingTab::Global : RankingTab::Local;
    if (_tabHeaderGlobal) {
        _tabHeaderGlobal->SetCurrent(global);
    }
    if (_tabHeaderLocal) {
        _tabHeaderLocal->SetCurrent(!global);
    }
    _loading = true;
    RefreshList();
    const std::string location = global ? std::string(TeamManager::DefaultCountryCode) : LocalLocation().first;
    TeamAPI::Instance().SearchByRating(
        location, Bind(this, [this, global](bool success, std::vector<Ptr<TeamProfileJson>> teams) {
            // Drops an answer for a tab that the player has left. After Global and then Local, the
            // global answer finds true != false and returns, and the spinner stays for the local
            // one.
            if (global != (_activeTab == RankingTab::Global)) {
                return;
            }
            if (success) {
                _teams = std::move(teams);
                const Ptr<TeamProfileJson> mine = PlayerTeam::Team();
                for (const Ptr<TeamProfileJson>& team : _teams) {
                    if (mine && team->id == mine->id) {
                        // The player's own row takes its trophies from the player's team record
                        // before the sort, so that its place agrees with the number it shows.
                        team->contestTrophies = mine->contestTrophies;
                    }
                }
                SortTeams(_teams);
                // Cut after sorting, so that the teams dropped are the lowest.
                if (_teams.size() > kMaxRows) {
                    _teams.resize(kMaxRows);
                }
            }
            _loading = false;
            RefreshList();
        }));
}

void TopRatingsTeamsTabView::RefreshList() {
    ShowLists(_loadingListContainer, _emptyListContainer, _scrollContent, _loading, _teams.empty());
    if (_loading || _teams.empty() || !_scrollContent) {
        return;
    }
    DestroyAllChildren(_scrollContent, true);
    // Ranks are positions in the sorted list, so teams with equal figures still get different
    // numbers.
    int rank = 1;
    for (const Ptr<TeamProfileJson>& team : _teams) {
        // An empty handler is what makes the row hide its join button. The place is shown only in
        // the global list.
        TeamCellView::CreateWithRank(_scrollContent, team, rank++,
                                     _joinEnabled ? TeamCellView::JoinHandler(&JoinTeamTabView::Join) : nullptr,
                                     _activeTab == RankingTab::Global);
    }
}

DESCRIBE(TopRatingsTeamsTabView) {
    FIELD(_tabHeaderGlobal);
    FIELD(_tabHeaderLocal);
    FIELD(_localTabActiveText);
    FIELD(_localTabDisabledText);
    FIELD(_seasonTimer);
    FIELD(_seasonTimerText);
    FIELD(_emptyListContainer);
    FIELD(_loadingListContainer);
    FIELD(_scrollContent);
    HANDLER(OnGlobalTapped);
    HANDLER(OnLocalTapped);
    HANDLER(OnInfoTapped);
}

void TopRatingsTeamsTabView::OnInfoTapped() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // A player without a team, or whose team is outside the contests, gets the chest ranking's
    // dialog instead.
    if (team && IsTeamContestSupported(*team)) {
        return TeamLeagueInfoView::Present();
    }
    TeamChestRankingInfoView::Present();
}

Ref<TeamCellView> TeamCellView::CreateNoRank(const Ref<GameObject>& container, Ptr<TeamProfileJson> team,
                                             JoinHandler joinHandler) {
    const Ref<TeamCellView> cell = MakeUnder<TeamCellView>(container, kTemplatePath);
    if (cell) {
        cell->_team = std::move(team);
        cell->_joinHandler = std::move(joinHandler);
        // Rank 0 stands for no rank, and ShowRank hides the rank's container for it. The team and
        // the handler must be set first, as Configure reads both.
        cell->Configure(0, false);
    }
    return cell;
}

Ref<TeamCellView> TeamCellView::CreateWithRank(const Ref<GameObject>& container, Ptr<TeamProfileJson> team, int rank,
                                               JoinHandler joinHandler, bool showLocation) {
    const Ref<TeamCellView> cell = MakeUnder<TeamCellView>(container, kTemplatePath);
    if (cell) {
        cell->_team = std::move(team);
        cell->_joinHandler = std::move(joinHandler);
        cell->Configure(rank, showLocation);
    }
    return cell;
}

Ref<TeamCellView> TeamCellView::CreateForContestStats(const Ref<GameObject>& container,
                                                      Ptr<TeamContestTeamStatsJson> team, bool active,
                                                      Action<> myTeamTapHandler) {
    const Ref<TeamCellView> cell = MakeUnder<TeamCellView>(container, kTemplatePath);
    if (cell) {
        cell->Config(std::move(team), active, std::move(myTeamTapHandler));
    }
    return cell;
}

// The first two places have containers of their own on top of the general one: rank 1 shows the
// general and the first, rank 3 the general alone, and rank 0 none.
void TeamCellView::ShowRank(int rank, const std::string& text) {
    SetActiveIfNotNull(_rankContainer, rank != 0);
    SetTextIfNotNull(_rankText, text);
    SetActiveIfNotNull(_firstRankContainer, rank == 1);
    SetActiveIfNotNull(_secondRankContainer, rank == 2);
}

// Needs _team to be set. It turns off the wins and flags, which belong to a contest's row, so that
// the look does not depend on how the template was left.
void TeamCellView::Configure(int rank, bool showLocation) {
    LoadSprite(_teamAvatar, AvatarPath(*_team));
    if (_teamLeagueIcon) {
        _teamLeagueIcon->Configure(_team.Get());
    }
    SetTextIfNotNull(_nameText, _team->name);
    SetActiveIfNotNull(_membersContainer, true);
    SetTextIfNotNull(_membersText, Concat(_team->memberCount, "/", TeamManager::MaxTeamSize));
    // A team in the contests is measured by its trophies, any other by its chests.
    const bool contest = IsTeamContestSupported(*_team);
    SetActiveIfNotNull(_trophiesContainer, contest);
    SetTextIfNotNull(_trophiesText, Concat(_team->contestTrophies));
    SetActiveIfNotNull(_averageContainer, !contest);
    SetTextIfNotNull(_averageText, Format("{0:F1}", AverageTeamChestLevel(*_team)));
    SetActiveIfNotNull(_completedContainer, !contest);
    SetTextIfNotNull(_completedText, Concat(TeamChestsCompleted(*_team)));
    SetActiveIfNotNull(_winsContainer, false);
    SetActiveIfNotNull(_flagsContainer, false);
    // Id 0 is no team, so it does not mark a row as the player's own.
    SetActiveIfNotNull(_meIndicatorContainer, _team->id != 0 && _team->id == PlayerTeam::TeamId());
    if (_locationText) {
        _locationText->GetGameObject()->SetActive(showLocation);
        _locationText->SetText(Location(*_team));
    }
    ShowRank(rank, Locate<LocalizationManager>().GetStringForNumber(rank));
    ShowJoinButton();
}

// Also called after a request to join is sent, to redraw just the button. The handler decides
// whether the button shows, and the team whether it can be tapped.
void TeamCellView::ShowJoinButton() {
    if (!_team) {
        return;
    }
    if (_joinButton) {
        _joinButton->GetGameObject()->SetActive(static_cast<bool>(_joinHandler));
        _joinButton->SetInteractable(JoinButtonTappable(*_team));
    }
    SetTextIfNotNull(_joinButtonText, JoinButtonText(*_team));
}

// A contest's row has no team profile, so the league's medal stays hidden with the figures of the lists.
void TeamCellView::Config(Ptr<TeamContestTeamStatsJson> team, bool active, Action<> myTeamTapHandler) {
    if (!team) {
        return;
    }
    // With no team and no join handler, Join does nothing, and ShowInfo takes the branch for
    // _statsTeam.
    _team = nullptr;
    _statsTeam = std::move(team);
    _joinHandler = nullptr;
    _myTeamTapHandler = std::move(myTeamTapHandler);
    LoadSprite(_teamAvatar, TeamManager::GetLocalAvatarPath(_statsTeam->avatar));
    if (_teamLeagueIcon) {
        _teamLeagueIcon->Configure(nullptr);
    }
    SetTextIfNotNull(_nameText, _statsTeam->name);
    SetActiveIfNotNull(_meIndicatorContainer, _statsTeam->id != 0 && _statsTeam->id == PlayerTeam::TeamId());
    if (_locationText) {
        _locationText->GetGameObject()->SetActive(false);
    }
    SetActiveIfNotNull(_membersContainer, false);
    SetActiveIfNotNull(_trophiesContainer, false);
    SetActiveIfNotNull(_averageContainer, false);
    SetActiveIfNotNull(_completedContainer, false);
    if (_joinButton) {
        _joinButton->GetGameObject()->SetActive(false);
    }
    ShowRank(_statsTeam->rank, Concat(_statsTeam->rank));
    SetActiveIfNotNull(_winsContainer, true);
    SetTextIfNotNull(_winsText, Concat(_statsTeam->wins));
    SetActiveIfNotNull(_flagsContainer, true);
    SetTextIfNotNull(_flagsText, Concat(_statsTeam->score));
    if (_contestDebugTools) {
        _contestDebugTools->GetGameObject()->SetActive(active);
        if (active) {
            _contestDebugTools->Configure(_statsTeam->id);
        }
    }
}

void TeamCellView::Join() {
    // The row passes its own object, through which the handler can find this cell again and tell
    // whether it still exists.
    if (_joinHandler && _team) {
        _joinHandler(GetGameObject(), _team);
    }
}

// The dialog's join goes through the row, so that the same rules and answers apply; a row that offers no joining
// gives the dialog none either.
void TeamCellView::ShowInfo() {
    if (_statsTeam) {
        // The player's own team runs the handler that the standings supplied; without one, it
        // opens the information like any other team.
        if (_statsTeam->id == PlayerTeam::TeamId() && _myTeamTapHandler) {
            return _myTeamTapHandler();
        }
        return TeamInfoView::Present(_statsTeam);
    }
    // A tap on the demo team's row opens nothing, since that team exists only for the flow.
    if (!_team || _team->id == TeamFtueManager::DemoTeamId) {
        return;
    }
    TeamInfoView::JoinHandler join;
    if (_joinHandler) {
        join = Bind(this, [this](Ptr<TeamProfileJson> team) { _joinHandler(GetGameObject(), std::move(team)); });
    }
    TeamInfoView::Present(_team, join);
}

DESCRIBE(TeamCellView) {
    OPTIONAL_FIELD(_teamLeagueIcon);
    FIELD(_teamAvatar);
    FIELD(_nameText);
    FIELD(_meIndicatorContainer);
    FIELD(_locationText);
    FIELD(_membersContainer);
    FIELD(_membersText);
    FIELD(_trophiesContainer);
    FIELD(_trophiesText);
    FIELD(_averageContainer);
    FIELD(_averageText);
    FIELD(_completedContainer);
    FIELD(_completedText);
    FIELD(_winsContainer);
    FIELD(_winsText);
    FIELD(_flagsContainer);
    FIELD(_flagsText);
    FIELD(_rankContainer);
    FIELD(_rankText);
    FIELD(_firstRankContainer);
    FIELD(_secondRankContainer);
    FIELD(_joinButton);
    FIELD(_joinButtonText);
    OPTIONAL_FIELD(_contestDebugTools);
    HANDLER(ShowInfo);
    HANDLER(Join);
}

} // namespace velmora
