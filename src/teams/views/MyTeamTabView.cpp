#include "teams/views/MyTeamTabView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "messages/app/AppStateMessage.h"
#include "messages/teams/TeamMessages.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/ProfileAvatarView.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "teams/PlayerTeam.h"
#include "teams/TeamAPI.h"
#include "teams/TeamGates.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatListener.h"
#include "teams/leagues/TeamLeagueIconDisplay.h"
#include "teams/views/TeamDialogs.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// Seen within this long counts as just now.
constexpr int64_t kRecentlyOnline = 120;

template <class T>
Ref<T> MakeUnder(const Ref<GameObject>& parent, const char* path) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, path);
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    return made->GetComponent<T>();
}

void ShowText(const Ref<FontController>& text, bool shown, std::string_view value = {}) {
    if (text) {
        text->GetGameObject()->SetActive(shown);
        text->SetText(value);
    }
}

void ShowFigure(const Ref<GameObject>& container, const Ref<FontController>& text, bool shown,
                std::string_view value = {}) {
    SetActiveIfNotNull(container, shown);
    SetTextIfNotNull(text, value);
}

bool IsPlayersTeam(const Ptr<TeamProfileJson>& team) {
    return team && team == PlayerTeam::Team();
}

Routine RefreshEvery(Ref<MemberCellView> row) {
    while (row) {
        co_yield WaitForSeconds(MemberCellView::kRefreshSeconds);
        if (row) {
            row->Refresh();
        }
    }
}

} // namespace

Ref<MyTeamTabView> MyTeamTabView::Create(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team) {
    const Ref<MyTeamTabView> view = MakeUnder<MyTeamTabView>(parent, kTemplatePath);
    if (view) {
        view->_team = std::move(team);
        view->Refresh();
    }
    return view;
}

void MyTeamTabView::OnEnable() {
    TeamListener::Instance().TeamUpdated += Bind(this, &MyTeamTabView::OnTeamUpdated);
    TeamListener::Instance().MemberUpdated += Bind(this, &MyTeamTabView::OnMemberUpdated);
}

void MyTeamTabView::OnDisable() {
    TeamListener::Instance().TeamUpdated -= Bind(this, &MyTeamTabView::OnTeamUpdated);
    TeamListener::Instance().MemberUpdated -= Bind(this, &MyTeamTabView::OnMemberUpdated);
}

// A fetch that failed announces no team; the tab keeps the one it shows until a real answer comes.
void MyTeamTabView::OnTeamUpdated(Ptr<TeamProfileJson> team) {
    if (team) {
        _team = std::move(team);
        Refresh();
    }
}

void MyTeamTabView::OnMemberUpdated(Ptr<TeamMemberJson> member) {
    if (!_scrollContent || !member) {
        return;
    }
    for (const Ref<MemberCellView>& row : _scrollContent->GetComponentsInChildren<MemberCellView>()) {
        if (row->Member && row->Member->id == member->id) {
            row->Member = member;
            row->Refresh();
        }
    }
}

void MyTeamTabView::Refresh() {
    if (!_team) {
        return;
    }
    LoadSprite(_teamImage, AvatarPath(*_team));
    if (_teamLeagueIcon) {
        _teamLeagueIcon->Configure(_team.Get());
    }
    SetTextIfNotNull(_teamName, _team->name);
    const bool contest = IsTeamContestSupported(*_team);
    const std::string members = Concat(_team->memberCount, "/", TeamManager::MaxTeamSize);
    SetActiveIfNotNull(_contestContainer, contest);
    SetTextIfNotNull(_contestMemberCountText, members);
    SetTextIfNotNull(_contestTrophiesText, LocalizationManager::Instance().GetStringForNumber(_team->contestTrophies));
    SetTextIfNotNull(_contestCountText, Concat(_team->contestCount));
    SetActiveIfNotNull(_chestContainer, !contest);
    SetTextIfNotNull(_chestMemberCountText, members);
    SetTextIfNotNull(_chestAverageText, Format("{0:F1}", AverageTeamChestLevel(*_team)));
    SetTextIfNotNull(_chestCompletedText, Concat(TeamChestsCompleted(*_team)));
    RefreshRows();
}

void MyTeamTabView::RefreshRows() {
    if (!_scrollContent) {
        return;
    }
    DestroyAllChildren(_scrollContent, true);
    if (CanApproveMembershipRequests(*_team)) {
        for (const Ptr<MembershipRequestJson>& request : _team->membershipRequests) {
            if (request) {
                MemberCellView::CreateForMembershipRequest(_scrollContent, _team, *request);
            }
        }
    }
    SortMembers(*_team);
    for (const Ptr<TeamMemberJson>& member : _team->members) {
        MemberCellView::Create(_scrollContent, _team, member);
    }
}

void MyTeamTabView::ShowTeamInfo() {
    BasicTeamInfoView::Present(_team);
}

DESCRIBE(MyTeamTabView) {
    OPTIONAL_FIELD(_teamLeagueIcon);
    FIELD(_scrollContent);
    FIELD(_teamImage);
    FIELD(_teamName);
    FIELD(_chestContainer);
    FIELD(_chestMemberCountText);
    FIELD(_chestAverageText);
    FIELD(_chestCompletedText);
    FIELD(_contestContainer);
    FIELD(_contestMemberCountText);
    FIELD(_contestTrophiesText);
    FIELD(_contestCountText);
    HANDLER(ShowTeamInfo);
}

Ref<MemberCellView> MemberCellView::Create(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team,
                                           Ptr<TeamMemberJson> member) {
    const Ref<MemberCellView> row = MakeUnder<MemberCellView>(parent, kTemplatePath);
    if (row) {
        row->Team = std::move(team);
        row->Member = std::move(member);
        row->Refresh();
        row->StartCoroutine(RefreshEvery(row));
    }
    return row;
}

Ref<MemberCellView> MemberCellView::CreateForMembershipRequest(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team,
                                                               const MembershipRequestJson& request) {
    const Ref<MemberCellView> row = MakeUnder<MemberCellView>(parent, kTemplatePath);
    if (!row) {
        return nullptr;
    }
    row->Team = std::move(team);
    row->MembershipCandidateId = request.userID;
    if (row->_profileAvatar) {
        row->_profileAvatar->Configure(request, ProfileFocus::General);
    }
    const Ptr<Avatar> avatar = AvatarManager::Instance().GetAvatar(request.userAvatar, request.latestPurchasedSeasonID);
    row->ShowNames(request.userName, avatar && avatar->ShowSeasonPassBorder());
    // An asker has no place in the team yet, and their name takes the room of the number.
    ShowText(row->_displayOrderText, false);
    ShowText(row->_roleText, false);
    SetActiveIfNotNull(row->_roleImage ? row->_roleImage->GetGameObject() : nullptr, false);
    SetTextIfNotNull(row->_levelText, Concat(request.level));
    const bool contest = TeamGates::IsTeamContest();
    ShowFigure(row->_contestCountContainer, row->_contestCountText, contest, Concat(request.contestTotalCount));
    ShowFigure(row->_contestWinsContainer, row->_contestWinsText, contest, Concat(request.contestTotalWins));
    ShowFigure(row->_contestAttemptsContainer, row->_contestAttemptsText, false);
    SetActiveIfNotNull(row->_contestOptInContainer, contest);
    SetActiveIfNotNull(row->_contestMeOptInIcon, false);
    SetActiveIfNotNull(row->_contestMeOptOutIcon, false);
    SetActiveIfNotNull(row->_contestOtherOptInIcon, contest && !request.contestOptOut);
    SetActiveIfNotNull(row->_contestOtherOptOutIcon, contest && request.contestOptOut);
    ShowFigure(row->_totalKeysContainer, row->_totalKeysText, TeamGates::IsTeamChest(), Concat(request.teamChestKeys));
    ShowFigure(row->_currentKeysContainer, row->_currentKeysText, false);
    SetActiveIfNotNull(row->_membershipRequestContainer, true);
    SetActiveIfNotNull(row->_meIndicatorContainer, false);
    SetActiveIfNotNull(row->_onlineContainer, false);
    SetActiveIfNotNull(row->_meOfflineContainer, false);
    ShowText(row->_lastOnlineText, false);
    ShowText(row->_warningLastOnlineText, false);
    return row;
}

void MemberCellView::ShowNames(const std::string& name, bool seasonPass) {
    for (const Ref<FontController>& text : _nameTexts) {
        SetTextIfNotNull(text, name);
    }
    SetActiveIfNotNull(_seasonPassNameContainer, seasonPass);
    SetActiveIfNotNull(_nameContainer, !seasonPass || !_seasonPassNameContainer);
}

void MemberCellView::RefreshOptIn(bool me, bool optedIn) {
    const bool shown =
        me || (IsPlayersTeam(Team) && static_cast<int>(GetMyRole(*Team)) >= static_cast<int>(TeamRole::Captain));
    SetActiveIfNotNull(_contestOptInContainer, shown);
    SetActiveIfNotNull(_contestMeOptInIcon, me && optedIn);
    SetActiveIfNotNull(_contestMeOptOutIcon, me && !optedIn);
    SetActiveIfNotNull(_contestOtherOptInIcon, !me && optedIn);
    SetActiveIfNotNull(_contestOtherOptOutIcon, !me && !optedIn);
}

std::string MemberCellView::LastOnlineText(int64_t seconds) {
    return seconds > kRecentlyOnline ? TimeUtils::FormatMinimalTimeDelta(seconds) : std::string();
}

void MemberCellView::OnEnable() {
    PresenceListener::Instance().Updated += Bind(this, &MemberCellView::OnPresenceUpdated);
}

void MemberCellView::OnDisable() {
    PresenceListener::Instance().Updated -= Bind(this, &MemberCellView::OnPresenceUpdated);
}

void MemberCellView::Refresh() {
    if (!Member) {
        return;
    }
    SetTextIfNotNull(_displayOrderText, Concat(Member->displayOrder));
    if (_profileAvatar) {
        if (IsMe(*Member)) {
            _profileAvatar->Configure(ProfileFocus::General);
        } else {
            _profileAvatar->Configure(Member->avatar, Member->id, Member->latestPurchasedSeasonId,
                                      ProfileFocus::General);
        }
    }
    ShowNames(Name(*Member), ShowSeasonPassName(*Member));
    const bool ranked = Member->role != static_cast<int>(TeamRole::Member);
    ShowText(_roleText, ranked, RoleString(*Member));
    if (_roleImage) {
        _roleImage->GetGameObject()->SetActive(ranked);
        if (ranked) {
            LoadSprite(_roleImage, RoleImage(*Member));
        }
    }
    SetTextIfNotNull(_levelText, Concat(Level(*Member)));
    const bool contest = TeamGates::IsTeamContest();
    if (contest) {
        RefreshOptIn(IsMe(*Member), IsContestOptIn(*Member));
    } else {
        SetActiveIfNotNull(_contestOptInContainer, false);
    }
    // Within a team, the figures are those earned in it.
    const bool teamOnly = static_cast<bool>(Team);
    ShowFigure(_contestWinsContainer, _contestWinsText, contest, PerContest(Member->ContestWinAverage(teamOnly)));
    ShowFigure(_contestAttemptsContainer, _contestAttemptsText, contest,
               PerContest(Member->ContestAttemptAverage(teamOnly)));
    ShowFigure(_contestCountContainer, _contestCountText, false);
    ShowFigure(_totalKeysContainer, _totalKeysText, !contest, Concat(TeamChestKeys(*Member)));
    const std::optional<std::string> keys = IsPlayersTeam(Team) ? CurrentChestKeys(*Member) : std::nullopt;
    ShowFigure(_currentKeysContainer, _currentKeysText, keys.has_value(), keys.value_or(""));
    SetActiveIfNotNull(_membershipRequestContainer, false);
    SetActiveIfNotNull(_meIndicatorContainer, IsMe(*Member));
    RefreshOnline();
}

void MemberCellView::RefreshOnline() {
    const PresenceListener& presence = PresenceListener::Instance();
    if (!IsPlayersTeam(Team) || !Member) {
        SetActiveIfNotNull(_onlineContainer, false);
        SetActiveIfNotNull(_meOfflineContainer, false);
        ShowText(_lastOnlineText, false);
        ShowText(_warningLastOnlineText, false);
        return;
    }
    SetActiveIfNotNull(_onlineContainer, presence.IsOnline(Member->id));
    SetActiveIfNotNull(_meOfflineContainer, !presence.Ready());
    std::string seen;
    int64_t seconds = 0;
    // A member with no presence on record, or the player, has no time of absence to show.
    if (GetMyRole(*Team) != TeamRole::Member && presence.Ready() && !IsMe(*Member) &&
        presence.LastOnlineTime(Member->id) > 0) {
        const Ptr<AppStateMessage> state = App::State();
        seconds = (state ? state->lastKnownServerTime : 0) - presence.LastOnlineTime(Member->id);
        seen = LastOnlineText(seconds);
    }
    ShowText(_lastOnlineText, !seen.empty() && seconds < kLongAbsence, seen);
    ShowText(_warningLastOnlineText, !seen.empty() && seconds >= kLongAbsence, seen);
}

// The profile dialog comes with the mastery screens; until then a row opens what its player may do to the member.
void MemberCellView::OnTap() {
    if (Team && Member) {
        TeamRoleView::Present(Team, Member);
    }
}

void MemberCellView::ApproveMembershipRequest() {
    if (const Ptr<TeamProfileJson> team = PlayerTeam::Team()) {
        TeamAPI::Instance().ApproveJoinRequest(team->id, MembershipCandidateId);
        SetActiveIfNotNull(_membershipRequestContainer, false);
    }
}

void MemberCellView::RejectMembershipRequest() {
    if (const Ptr<TeamProfileJson> team = PlayerTeam::Team()) {
        TeamAPI::Instance().RejectJoinRequest(team->id, MembershipCandidateId);
        GetGameObject()->SetActive(false);
    }
}

DESCRIBE(MemberCellView) {
    FIELD(_displayOrderText);
    FIELD(_profileAvatar);
    FIELD(_nameTexts);
    FIELD(_nameContainer);
    OPTIONAL_FIELD(_seasonPassNameContainer);
    FIELD(_onlineContainer);
    FIELD(_meOfflineContainer);
    FIELD(_roleImage);
    FIELD(_roleText);
    FIELD(_meIndicatorContainer);
    FIELD(_levelText);
    FIELD(_lastOnlineText);
    FIELD(_warningLastOnlineText);
    FIELD(_membershipRequestContainer);
    FIELD(_totalKeysContainer);
    FIELD(_totalKeysText);
    FIELD(_currentKeysContainer);
    FIELD(_currentKeysText);
    FIELD(_contestOptInContainer);
    FIELD(_contestMeOptInIcon);
    FIELD(_contestMeOptOutIcon);
    FIELD(_contestOtherOptInIcon);
    FIELD(_contestOtherOptOutIcon);
    FIELD(_contestCountContainer);
    FIELD(_contestCountText);
    FIELD(_contestWinsContainer);
    FIELD(_contestWinsText);
    FIELD(_contestAttemptsContainer);
    FIELD(_contestAttemptsText);
    HANDLER(OnTap);
    HANDLER(ApproveMembershipRequest);
    HANDLER(RejectMembershipRequest);
}

Ref<AboutTeamTabView> AboutTeamTabView::Create(const Ref<GameObject>& parent) {
    const Ref<AboutTeamTabView> view = MakeUnder<AboutTeamTabView>(parent, kTemplatePath);
    if (view) {
        SetTextIfNotNull(view->_infoText, Localize("TEAM_INTRO_TAB:JOIN_CTA_TEXT", TeamManager::MinLevel));
    }
    return view;
}

DESCRIBE(AboutTeamTabView) {
    FIELD(_infoText);
}

} // namespace velmora
