/*
 * Fills the player's own team tab, the member rows used there and in other lists, and the short
 * introduction tab. The team tab keeps a team record, rebuilds its header and all rows when a new
 * record arrives, and redraws single rows when a member or the presence data changes. A member row
 * has three ways to be filled: from a team member, from a contest's statistics or from a join
 * request. They share the same widgets, so each way also switches off what it does not use.
 * Contest rows add a nudge button, which redraws itself when its cooldown ends.
 */
#include "teams/views/MyTeamTabView.h"

#include "app/App.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "messages/app/AppStateMessage.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/ProfileAvatarView.h"
#include "profile/dialog/ProfileView.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamAPI.h"
#include "teams/TeamGates.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/chat/ChatListener.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/views/TeamOptStatusView.h"
#include "teams/leagues/TeamLeagueIconDisplay.h"
#include "teams/views/TeamContestStatsPages.h"
#include "teams/views/TeamDialogs.h"
#include "teams/views/TeamTooltipHelper.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// Seen within this long counts as just now.
constexpr int64_t kRecentlyOnline = 120;

// The object is switched on before the caller fills in its data, so a view's OnEnable may run with
// its team and member still unset. The result is null when the template can't be made or lacks the
// component.
template <class T>
Ref<T> MakeUnder(const Ref<GameObject>& parent, const char* path) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, path);
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    return made->GetComponent<T>();
}

// The text's own object is switched. The value is written even when hidden, so the empty default
// clears what an earlier fill left there.
void ShowText(const Ref<FontController>& text, bool shown, std::string_view value = {}) {
    if (text) {
        text->GetGameObject()->SetActive(shown);
        text->SetText(value);
    }
}

// Unlike ShowText, this switches the container around the figure, so whatever sits beside the
// number in it goes too.
void ShowFigure(const Ref<GameObject>& container, const Ref<FontController>& text, bool shown,
                std::string_view value = {}) {
    SetActiveIfNotNull(container, shown);
    SetTextIfNotNull(text, value);
}

// The first test matters for a player without a team: two null pointers would otherwise compare as
// the same team.
bool IsPlayersTeam(const Ptr<TeamProfileJson>& team) {
    return team && team == PlayerTeam::Team();
}

// The row is passed by value so that the coroutine holds its own handle across the waits. The row
// and its flag are tested again after each wait, because the row may have been destroyed or filled
// for a contest or a request meanwhile. Once ended, the loop starts again only from OnEnable.
Routine RefreshEvery(Ref<MemberCellView> row) {
    while (row && row->AutoRefresh()) {
        co_yield WaitForSeconds(MemberCellView::kRefreshSeconds);
        if (row && row->AutoRefresh()) {
            row->Refresh();
        }
    }
}

Routine RefreshNudgeAfter(Ref<MemberCellView> row, int64_t seconds) {
    co_yield WaitForSeconds(static_cast<double>(seconds));
    if (row) {
        row->RefreshNudgeButton();
    }
}

} // namespace

// The team is set before Refresh, which does nothing without one.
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
    PresenceListener::Instance().Updated += Bind(this, &MyTeamTabView::OnPresenceUpdated);
}

// Each handler added in OnEnable is taken off here. One left behind would be called on a tab that
// is off, and added a second time when the tab comes back.
void MyTeamTabView::OnDisable() {
    TeamListener::Instance().TeamUpdated -= Bind(this, &MyTeamTabView::OnTeamUpdated);
    TeamListener::Instance().MemberUpdated -= Bind(this, &MyTeamTabView::OnMemberUpdated);
    PresenceListener::Instance().Updated -= Bind(this, &MyTeamTabView::OnPresenceUpdated);
}

// Only the rows of members are redrawn; request rows have no Member and show no presence.
void MyTeamTabView::OnPresenceUpdated() {
    if (!_scrollContent) {
        return;
    }
    for (const Ref<MemberCellView>& row : _scrollContent->GetComponentsInChildren<MemberCellView>()) {
        if (row->Member) {
            row->Refresh();
        }
    }
}

// A fetch that failed announces no team; the tab keeps the one it shows until a real answer comes.
void MyTeamTabView::OnTeamUpdated(Ptr<TeamProfileJson> team) {
    if (team) {
        _team = std::move(team);
        Refresh();
    }
}

// The new record replaces the one in the matching row, as Refresh reads only from Member. The rows
// are not sorted again here; that waits for the next full Refresh.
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

// The contest block and the chest block exclude each other, but the texts of both are filled each
// time. The rows are rebuilt last, from the same record as the header.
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
    SetTextIfNotNull(_contestTrophiesText, Locate<LocalizationManager>().GetStringForNumber(_team->contestTrophies));
    SetTextIfNotNull(_contestCountText, Concat(_team->contestCount));
    SetActiveIfNotNull(_chestContainer, !contest);
    SetTextIfNotNull(_chestMemberCountText, members);
    // One decimal is kept, so an average of 4 reads 4.0.
    SetTextIfNotNull(_chestAverageText, Format("{0:F1}", AverageTeamChestLevel(*_team)));
    SetTextIfNotNull(_chestCompletedText, Concat(TeamChestsCompleted(*_team)));
    SetActiveIfNotNull(_contestHistoryContainer, contest && !TeamContestManager::Instance().History().empty());
    RefreshRows();
}

// Rows are destroyed and made anew, so no reference to one of them may be kept across a team
// update. The team is used unchecked, as Refresh has already returned when there is none.
void MyTeamTabView::RefreshRows() {
    if (!_scrollContent) {
        return;
    }
    DestroyAllChildren(_scrollContent, true);
    // Requests come above the members, and only for a player who may approve them.
    if (CanApproveMembershipRequests(*_team)) {
        for (const Ptr<MembershipRequestJson>& request : _team->membershipRequests) {
            if (request) {
                MemberCellView::CreateForMembershipRequest(_scrollContent, _team, *request);
            }
        }
    }
    // The rows are made in the order of the list, so the sort has to come first. It works on the
    // team record itself.
    SortMembers(*_team);
    for (const Ptr<TeamMemberJson>& member : _team->members) {
        MemberCellView::Create(_scrollContent, _team, member);
    }
}

void MyTeamTabView::ShowTeamInfo() {
    BasicTeamInfoView::Present(_team);
}

void MyTeamTabView::ShowContestHistory() {
    TeamContestHistoryStatsView::Present();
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
    FIELD(_contestHistoryContainer);
    HANDLER(ShowTeamInfo);
    HANDLER(ShowContestHistory);
}

// With a null member the row is still returned, but Refresh leaves it as the template has it.
Ref<MemberCellView> MemberCellView::Create(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team,
                                           Ptr<TeamMemberJson> member) {
    const Ref<MemberCellView> row = MakeUnder<MemberCellView>(parent, kTemplatePath);
    if (row) {
        row->Team = std::move(team);
        row->Member = std::move(member);
        row->Refresh();
    }
    return row;
}

// Without statistics the row is returned unfilled. Team and Member are not passed in, since the
// Refresh for contests looks them up by the participant's id.
Ref<MemberCellView> MemberCellView::CreateForContestStats(const Ref<GameObject>& parent,
                                                          Ptr<TeamContestMemberStatsJson> memberStats, int rank,
                                                          bool showNudgeContainer) {
    const Ref<MemberCellView> row = MakeUnder<MemberCellView>(parent, kTemplatePath);
    if (row && memberStats) {
        row->Refresh(memberStats, rank, showNudgeContainer);
    }
    return row;
}

// Member stays unset on such a row and MembershipCandidateId takes its place; tapping, approving
// and rejecting go by that id. The plain Refresh returns at once without a Member, so everything
// the row shows is set here.
Ref<MemberCellView> MemberCellView::CreateForMembershipRequest(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team,
                                                               const MembershipRequestJson& request) {
    const Ref<MemberCellView> row = MakeUnder<MemberCellView>(parent, kRequestTemplatePath);
    if (!row) {
        return nullptr;
    }
    row->Team = std::move(team);
    row->MembershipCandidateId = request.userID;
    if (row->_profileAvatar) {
        row->_profileAvatar->Configure(request, ProfileFocus::General);
    }
    // The avatar is looked up only to learn whether the name gets the season pass look; the
    // picture itself is configured from the request above.
    const Ptr<Avatar> avatar = Locate<AvatarManager>().GetAvatar(request.userAvatar, request.latestPurchasedSeasonID);
    row->ShowNames(request.userName, avatar && avatar->ShowSeasonPassBorder());
    // An asker has no place in the team yet, and their name takes the room of the number.
    ShowText(row->_displayOrderText, false);
    ShowText(row->_roleText, false);
    SetActiveIfNotNull(row->_roleImage ? row->_roleImage->GetGameObject() : nullptr, false);
    SetActiveIfNotNull(row->_levelContainer, true);
    SetTextIfNotNull(row->_levelText, Concat(request.level));
    const bool contest = TeamGates::IsTeamContest();
    ShowFigure(row->_contestCountContainer, row->_contestCountText, contest, Concat(request.contestTotalCount));
    ShowFigure(row->_contestWinsContainer, row->_contestWinsText, contest, Concat(request.contestTotalWins));
    ShowFigure(row->_contestAttemptsContainer, row->_contestAttemptsText, false);
    ShowFigure(row->_contestFlagsContainer, row->_contestFlagsText, false);
    SetActiveIfNotNull(row->_contestOptInContainer, contest);
    SetActiveIfNotNull(row->_contestMeOptInIcon, false);
    SetActiveIfNotNull(row->_contestMeOptOutIcon, false);
    // The asker is always another player here, so the pair of icons for the player's own choice
    // stays off and one of these two is shown.
    SetActiveIfNotNull(row->_contestOtherOptInIcon, contest && !request.contestOptOut);
    SetActiveIfNotNull(row->_contestOtherOptOutIcon, contest && request.contestOptOut);
    ShowFigure(row->_totalKeysContainer, row->_totalKeysText, TeamGates::IsTeamChest(), Concat(request.teamChestKeys));
    ShowFigure(row->_currentKeysContainer, row->_currentKeysText, false);
    // The figures above are totals over all contests or chests, while the template's tooltips may
    // speak of averages.
    row->ShowTotalsInTooltips();
    SetActiveIfNotNull(row->_membershipRequestContainer, true);
    SetActiveIfNotNull(row->_nudgeContainer, false);
    row->StopNudgeCooldown();
    // A timed redraw has nothing to draw from without a Member, so the loop is told to end.
    row->_autoRefresh = false;
    SetActiveIfNotNull(row->_meIndicatorContainer, false);
    SetActiveIfNotNull(row->_onlineContainer, false);
    SetActiveIfNotNull(row->_meOfflineContainer, false);
    ShowText(row->_lastOnlineText, false);
    ShowText(row->_warningLastOnlineText, false);
    return row;
}

// The name goes into every text, and then one of the two containers is shown. A template without
// the season pass container keeps the plain one, so the name is visible either way.
void MemberCellView::ShowNames(const std::string& name, bool seasonPass) {
    for (const Ref<FontController>& text : _nameTexts) {
        SetTextIfNotNull(text, name);
    }
    SetActiveIfNotNull(_seasonPassNameContainer, seasonPass);
    SetActiveIfNotNull(_nameContainer, !seasonPass || !_seasonPassNameContainer);
}

// The player always sees their own choice. The choice of others shows only in the player's own
// team and from Captain up, a test that relies on the numeric order of TeamRole. One of the four
// icons is on after each call, even if the container around them is hidden.
void MemberCellView::RefreshOptIn(bool me, bool optedIn) {
    const bool shown =
        me || (IsPlayersTeam(Team) && static_cast<int>(GetMyRole(*Team)) >= static_cast<int>(TeamRole::Captain));
    SetActiveIfNotNull(_contestOptInContainer, shown);
    SetActiveIfNotNull(_contestMeOptInIcon, me && optedIn);
    SetActiveIfNotNull(_contestMeOptOutIcon, me && !optedIn);
    SetActiveIfNotNull(_contestOtherOptInIcon, !me && optedIn);
    SetActiveIfNotNull(_contestOtherOptOutIcon, !me && !optedIn);
}

// The limit itself still counts as recent: 120 seconds give an empty text, 121 a formatted one.
// RefreshOnline takes the empty text as nothing to show.
std::string MemberCellView::LastOnlineText(int64_t seconds) {
    return seconds > kRecentlyOnline ? TimeUtils::FormatMinimalTimeDelta(seconds) : std::string();
}

// The second number is attempts used plus attempts left, so 3 used and 2 unused read 3/5.
std::string MemberCellView::AttemptsText(const TeamContestMemberStatsJson& memberStats) {
    const int attempts = memberStats.Attempts();
    return Format("{0}/{1}", attempts, attempts + memberStats.unused);
}

// OnDisable stops all routines, so the refresh loop has to be started again each time the row
// comes on.
void MemberCellView::OnEnable() {
    if (_autoRefresh) {
        StartCoroutine(RefreshEvery(this));
    }
    // RefreshNudgeButton leaves an end time here when the row was off. With an end of 1300 and a
    // server time of 1100 now, the row waits the remaining 200 seconds. The time is cleared after
    // use so that it starts one wait only.
    const int64_t now = TimeUtils::ServerTimeNow();
    if (_nudgeCooldownEndTime > now) {
        StartNudgeCooldown(_nudgeCooldownEndTime - now);
    }
    _nudgeCooldownEndTime = 0;
}

// The handle is dropped along with the routines, or StopNudgeCooldown would later be given a
// routine that has already been stopped.
void MemberCellView::OnDisable() {
    _nudgeCooldownEndTime = 0;
    _nudgeCooldown = nullptr;
    StopAllCoroutines();
}

// Fills the row from Member, which must be set first. It is called again on each timed redraw and
// each member or presence update, so it sets every widget either way and doesn't rely on what was
// shown before.
void MemberCellView::Refresh() {
    if (!Member) {
        return;
    }
    SetTextIfNotNull(_displayOrderText, Concat(Member->displayOrder));
    if (_profileAvatar) {
        // The player's own avatar is configured without the member record; another member's is
        // built from the fields of that record.
        if (IsMe(*Member)) {
            _profileAvatar->Configure(ProfileFocus::General);
        } else {
            _profileAvatar->Configure(Member->avatar, Member->id, Member->latestPurchasedSeasonId,
                                      ProfileFocus::General, Member->displayedMasteryBadges);
        }
    }
    ShowNames(Name(*Member), ShowSeasonPassName(*Member));
    // Plain members get neither a role text nor a role icon.
    const bool ranked = Member->role != static_cast<int>(TeamRole::Member);
    ShowText(_roleText, ranked, RoleString(*Member));
    if (_roleImage) {
        _roleImage->GetGameObject()->SetActive(ranked);
        if (ranked) {
            LoadSprite(_roleImage, RoleImage(*Member));
        }
    }
    SetActiveIfNotNull(_levelContainer, true);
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
    ShowFigure(_contestFlagsContainer, _contestFlagsText, false);
    ShowFigure(_totalKeysContainer, _totalKeysText, !contest, Concat(TeamChestKeys(*Member)));
    // The keys of the current chest are shown for the player's own team alone, and only when there
    // is a value. An absent value hides the container, which is not the same as showing zero.
    const std::optional<std::string> keys = IsPlayersTeam(Team) ? CurrentChestKeys(*Member) : std::nullopt;
    ShowFigure(_currentKeysContainer, _currentKeysText, keys.has_value(), keys.value_or(""));
    SetActiveIfNotNull(_membershipRequestContainer, false);
    SetActiveIfNotNull(_meIndicatorContainer, IsMe(*Member));
    SetActiveIfNotNull(_nudgeContainer, false);
    // Nudging belongs to contest rows, so a wait left from such a use must not bring the button
    // back.
    StopNudgeCooldown();
    RefreshOnline();
}

// Fills the row from a participant's contest figures. Name and avatar come from the contest, so
// they show even for a participant who is not in the player's team; role and badges need the
// team's member record and are left out without it.
void MemberCellView::Refresh(const Ptr<TeamContestMemberStatsJson>& memberStats, int rank, bool showNudgeContainer) {
    if (!memberStats) {
        return;
    }
    const TeamContestManager& contest = TeamContestManager::Instance();
    Team = PlayerTeam::Team();
    // A reused row may still hold the member it showed before, which would lend its role and
    // presence to this participant if the search below finds nobody.
    Member = nullptr;
    if (Team) {
        const auto found = std::ranges::find_if(
            Team->members, [&memberStats](const auto& member) { return member && member->id == memberStats->id; });
        Member = found != Team->members.end() ? *found : nullptr;
    }
    // The timed loop calls the plain Refresh, which would replace these contest figures with the
    // member's averages.
    _autoRefresh = false;
    SetTextIfNotNull(_displayOrderText, Concat(rank));
    if (_profileAvatar) {
        const Ptr<Avatar> avatar = contest.GetParticipantAvatar(memberStats->id);
        if (Member && IsMe(*Member)) {
            _profileAvatar->Configure(ProfileFocus::General);
        } else {
            _profileAvatar->Configure(avatar ? avatar->ToString() : std::string(), memberStats->id,
                                      avatar ? avatar->LatestPurchasedSeasonId : 0, ProfileFocus::General,
                                      Member ? Member->displayedMasteryBadges : std::vector<uint64_t>());
        }
    }
    ShowNames(contest.GetParticipantName(memberStats->id), contest.ShowParticipantSeasonPassName(memberStats->id));
    const bool ranked = Member && Member->role != static_cast<int>(TeamRole::Member);
    ShowText(_roleText, ranked, Member ? RoleString(*Member) : std::string());
    if (_roleImage) {
        _roleImage->GetGameObject()->SetActive(ranked);
        if (ranked) {
            LoadSprite(_roleImage, RoleImage(*Member));
        }
    }
    SetActiveIfNotNull(_contestOptInContainer, false);
    SetActiveIfNotNull(_levelContainer, false);
    ShowFigure(_totalKeysContainer, _totalKeysText, false);
    ShowFigure(_currentKeysContainer, _currentKeysText, false);
    ShowFigure(_contestCountContainer, _contestCountText, false);
    ShowFigure(_contestWinsContainer, _contestWinsText, true, Concat(memberStats->wins));
    ShowFigure(_contestFlagsContainer, _contestFlagsText, true, Concat(memberStats->score));
    ShowFigure(_contestAttemptsContainer, _contestAttemptsText, true, AttemptsText(*memberStats));
    SetActiveIfNotNull(_nudgeContainer, showNudgeContainer);
    // RefreshNudgeButton stops a running wait itself, so only the other branch has to do it here.
    if (showNudgeContainer) {
        RefreshNudgeButton();
    } else {
        StopNudgeCooldown();
    }
    ShowTotalsInTooltips();
    RefreshOnline();
    SetActiveIfNotNull(_membershipRequestContainer, false);
    SetActiveIfNotNull(_meIndicatorContainer, memberStats->id == MyUserId());
}

// Removes the first "AVERAGE_" from each tooltip's key, so a key ending in AVERAGE_WINS ends in
// WINS afterwards. Keys without it are left alone, which makes a repeated call on a reused row
// harmless. Nothing here puts the marker back.
void MemberCellView::ShowTotalsInTooltips() {
    constexpr std::string_view kAverage = "AVERAGE_";
    for (const Ref<TeamTooltipHelper>& tooltip : GetGameObject()->GetComponentsInChildren<TeamTooltipHelper>()) {
        std::string key = tooltip->LocalizationKey();
        if (const size_t at = key.find(kAverage); at != std::string::npos) {
            key.erase(at, kAverage.size());
            tooltip->SetLocalizationKey(std::move(key));
        }
    }
}

// Zero stands for a participant who has no member record in the player's team.
int MemberCellView::NudgeTargetId() const {
    return Member ? Member->id : 0;
}

// The old wait is stopped first, so a row has at most one running.
void MemberCellView::StartNudgeCooldown(int64_t seconds) {
    StopNudgeCooldown();
    _nudgeCooldown = StartCoroutine(RefreshNudgeAfter(this, seconds));
}

void MemberCellView::StopNudgeCooldown() {
    if (_nudgeCooldown) {
        StopCoroutine(_nudgeCooldown);
    }
    _nudgeCooldown = nullptr;
}

// Draws the button from the contest manager's current state and, during a cooldown, arranges to be
// called again when it ends. It can be called at any time, as it first drops the wait of an
// earlier call.
void MemberCellView::RefreshNudgeButton() {
    StopNudgeCooldown();
    const TeamContestManager& contest = TeamContestManager::Instance();
    const int id = NudgeTargetId();
    const TeamContestMemberNudgeState state = contest.GetParticipantNudgeState(id);
    // The comparison relies on the order of the enum: states before AtMaxNudges show no button at
    // all. Both containers are needed, and if either is missing the other is hidden too.
    if (!_nudgeButtonContainer || !_disabledNudgeButtonContainer || state < TeamContestMemberNudgeState::AtMaxNudges) {
        SetActiveIfNotNull(_nudgeButtonContainer, false);
        SetActiveIfNotNull(_disabledNudgeButtonContainer, false);
        return;
    }
    _nudgeButtonContainer->SetActive(state == TeamContestMemberNudgeState::CanBeNudged);
    _disabledNudgeButtonContainer->SetActive(state != TeamContestMemberNudgeState::CanBeNudged);
    // Only a cooldown ends with time. At the maximum the disabled button stays and no wait is
    // started.
    if (state != TeamContestMemberNudgeState::InNudgeCooldown) {
        return;
    }
    const int64_t wait = contest.GetParticipantTimeToNextNudge(id);
    if (wait <= 0) {
        return;
    }
    // A routine runs only on a row that is on; a row that is off starts the wait when it comes back.
    if (IsActiveAndEnabled()) {
        StartNudgeCooldown(wait);
    } else {
        // The end is stored as a server time, not as a length, because the row may stay off for a
        // while: a wait of 300 seconds at time 1000 is kept as 1300.
        _nudgeCooldownEndTime = wait + TimeUtils::ServerTimeNow();
    }
}

bool MemberCellView::ShowingNudgeButton() const {
    return (_nudgeButtonContainer && _nudgeButtonContainer->ActiveSelf()) ||
           (_disabledNudgeButtonContainer && _disabledNudgeButtonContainer->ActiveSelf());
}

// The state is read again, since it may have changed after the button was drawn. The toast tells
// only whether the nudge went out; a failure reported later is logged and redraws the button.
void MemberCellView::OnNudgeTapped() {
    TeamContestManager& contest = TeamContestManager::Instance();
    const int id = NudgeTargetId();
    if (contest.GetParticipantNudgeState(id) != TeamContestMemberNudgeState::CanBeNudged) {
        return;
    }
    // The callbacks may run after the row is gone, so they hold this handle and test it before
    // use.
    const Ref<MemberCellView> self = this;
    const bool sent = contest.NudgeParticipant(
        id,
        [self] {
            if (self) {
                self->RefreshNudgeButton();
            }
        },
        [self](std::string message) {
            Log::Error(Concat("The nudge failed: ", message));
            if (self) {
                self->RefreshNudgeButton();
            }
        });
    if (sent) {
        ToastManager::PresentLocalizedInfo("TEAM_CONTEST_NUDGE:NUDGE_SENT");
    } else {
        // With a working network the message is the general one; otherwise it names the connection
        // as the cause.
        ToastManager::PresentLocalizedWarning(Network::IsReachable() ? "GENERIC_ERROR:MESSAGE_SOMETHING_WRONG"
                                                                     : "TEAM:NETWORK_ERROR");
    }
    // The button is redrawn at once, without waiting for either callback.
    RefreshNudgeButton();
}

// Explains why the button is disabled: the time left during a cooldown, or the highest number of
// nudges once it is reached. When neither fits any more, for instance because the cooldown has
// just run out, the button is redrawn instead.
void MemberCellView::OnDisabledNudgeTapped() {
    const TeamContestManager& contest = TeamContestManager::Instance();
    const int id = NudgeTargetId();
    const TeamContestMemberNudgeState state = contest.GetParticipantNudgeState(id);
    const int64_t left = contest.GetParticipantTimeToNextNudge(id);
    const int most = contest.GetParticipantMaxNudges(id);
    if (state == TeamContestMemberNudgeState::InNudgeCooldown && left > 0) {
        return ToastManager::PresentLocalizedWarning("TEAM_CONTEST_NUDGE:NUDGE_ALREADY_NUDGED",
                                                     TimeUtils::FormatTwoDigitDHMSString(left));
    }
    if (state == TeamContestMemberNudgeState::AtMaxNudges && most > 0) {
        return ToastManager::PresentLocalizedWarning("TEAM_CONTEST_NUDGE:NUDGE_ALREADY_NUDGED_MAX", most);
    }
    RefreshNudgeButton();
}

void MemberCellView::OnMyOptInTapped() {
    TeamOptStatusView::Present();
}

// Presence is shown only for members of the player's own team. In other cases all four widgets are
// switched off, as the row may have shown them before.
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
    // This follows the readiness of the presence listener, not the member, so it looks the same on
    // every row of the team.
    SetActiveIfNotNull(_meOfflineContainer, !presence.Ready());
    std::string seen;
    int64_t seconds = 0;
    // A member with no presence on record, or the player, has no time of absence to show.
    if (GetMyRole(*Team) != TeamRole::Member && presence.Ready() && !IsMe(*Member) &&
        presence.LastOnlineTime(Member->id) > 0) {
        const Ptr<AppStateMessage> state = App::State();
        // Without an app state the server time counts as 0, the difference turns negative and
        // LastOnlineText gives an empty text, so no absence is shown.
        seconds = (state ? state->lastKnownServerTime : 0) - presence.LastOnlineTime(Member->id);
        seen = LastOnlineText(seconds);
    }
    // The two texts share one value and at most one is visible: the plain one below kLongAbsence,
    // the warning from that length on.
    ShowText(_lastOnlineText, !seen.empty() && seconds < kLongAbsence, seen);
    ShowText(_warningLastOnlineText, !seen.empty() && seconds >= kLongAbsence, seen);
}

// Where masteries are open a row opens the player's profile, which offers what may be done to the member; elsewhere
// it opens that offer alone.
void MemberCellView::OnTap() {
    if (ProfileView::IsAvailable()) {
        // A request row has no Member, so its candidate's id is used. With neither, the id is 0
        // and no profile opens.
        const int id = Member ? Member->id : MembershipCandidateId;
        if (id != 0) {
            ProfileView::Present(id, ProfileView::Focus::Team);
        }
        return;
    }
    // Request rows have no role to act on, so without profiles a tap on them does nothing.
    if (Team && Member) {
        TeamRoleView::Present(Team, Member);
    }
}

// Only the buttons go, which prevents a second tap; the row stays until the team is updated and
// the lists are brought in line. The id of the player's current team is sent, not that of the
// row's Team.
void MemberCellView::ApproveMembershipRequest() {
    if (const Ptr<TeamProfileJson> team = PlayerTeam::Team()) {
        TeamAPI::Instance().ApproveJoinRequest(team->id, MembershipCandidateId);
        SetActiveIfNotNull(_membershipRequestContainer, false);
    }
}

// The whole row is hidden at once, but not destroyed. The request dialog still counts it among its
// rows until a team update arrives without this request.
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
    // A template may lack this container, and ShowNames then shows the plain name.
    OPTIONAL_FIELD(_seasonPassNameContainer);
    FIELD(_onlineContainer);
    FIELD(_meOfflineContainer);
    FIELD(_roleImage);
    FIELD(_roleText);
    FIELD(_meIndicatorContainer);
    FIELD(_levelContainer);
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
    FIELD(_contestFlagsContainer);
    FIELD(_contestFlagsText);
    FIELD(_nudgeContainer);
    FIELD(_nudgeButtonContainer);
    FIELD(_disabledNudgeButtonContainer);
    HANDLER(OnTap);
    HANDLER(OnMyOptInTapped);
    HANDLER(OnNudgeTapped);
    HANDLER(OnDisabledNudgeTapped);
    HANDLER(ApproveMembershipRequest);
    HANDLER(RejectMembershipRequest);
}

// The text is set once, with the lowest level for teams put into it, and this tab has nothing that
// refreshes it later.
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
