/*
 * Answers what a team and its members look like from the local player's side, and makes records
 * from the backend fit to use. Functions about one member mostly ask IsMe first and, for the
 * player's own row, read the profile and the saved state instead of the record. Rights build on
 * GetMyRole, and the join buttons on the player's level and a set of asked-for tokens that lasts
 * as long as the process. TidyFromBackend changes a received team in place, SortMembers then
 * orders and numbers its rows, and TeamMemberProfile offers the member answers through the profile
 * screens' interface.
 */
#include "teams/TeamRecords.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/LocalizableStringMessage.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/PassSeasons.h"
#include "profile/ProfileManager.h"
#include "teams/TeamGates.h"
#include "teams/TeamManager.h"
#include "teams/TeamsService.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "teams/teamchest/TeamChestManager.h"
#include "teams/teamchest/TeamChestRewards.h"

#include <set>

namespace velmora {

namespace {

/// The chest that runs now counts in no average: its keys are still coming in.
int ActiveChestId() {
    const Ptr<TeamChestEventMessage> current = TeamChestManager::Instance().CurrentEvent();
    return current ? current->id : 0;
}

} // namespace

int MyUserId() {
    const Ptr<AppStateMessage> state = App::State();
    return state ? state->NumericUserID() : 0;
}

bool IsMe(const TeamMemberJson& member) {
    const int me = MyUserId();
    // Before the first login the id is 0, so without the first test a record whose id is 0 would
    // pass for the local player.
    return me != 0 && member.id == me;
}

std::string Name(const TeamMemberJson& member) {
    return IsMe(member) ? Locate<ProfileManager>().Name() : member.name;
}

int Level(const TeamMemberJson& member) {
    return IsMe(member) ? PlayerLevel() : member.level;
}

// The player's own total comes from the saved user state and can be ahead of the record.
// SortMembers ranks by this value too.
int TeamChestKeys(const TeamMemberJson& member) {
    return IsMe(member) ? PlayerTeam::TotalTeamChestKeys() : member.teamChestKeys;
}

Ptr<Avatar> GetAvatar(const TeamMemberJson& member) {
    return IsMe(member) ? Locate<ProfileManager>().GetAvatar()
                        : Locate<AvatarManager>().GetAvatar(member.avatar, member.latestPurchasedSeasonId);
}

bool IsContestOptIn(const TeamMemberJson& member) {
    // Both sources store the opposite, an opt-out, hence the negation on either side.
    return IsMe(member) ? !PlayerTeam::IsTeamContestOptOut() : !member.contestOptOut;
}

bool ShowSeasonPassName(const TeamMemberJson& member) {
    return PassSeasons::Running(member.latestPurchasedSeasonId);
}

std::string RoleString(const TeamMemberJson& member) {
    return TeamManager::RoleToString(static_cast<TeamRole>(member.role));
}

std::string RoleImage(const TeamMemberJson& member) {
    return TeamManager::RoleToImagePath(static_cast<TeamRole>(member.role));
}

TeamRole GetMyRole(const TeamProfileJson& team) {
    const int me = MyUserId();
    // Without a login the id 0 matches nobody, so a team that has an owner answers Member at once.
    // A team with ownerID 0 still goes to its own lookup, even with the id 0.
    return me == 0 && team.ownerID != 0 ? TeamRole::Member : team.GetMyRole(me);
}

Ptr<TeamMemberJson> GetMe(const TeamProfileJson& team) {
    return team.GetMemberById(MyUserId());
}

bool CanApproveMembershipRequests(const TeamProfileJson& team) {
    return static_cast<int>(GetMyRole(team)) > 0;
}

bool CanStartContest(const TeamProfileJson& team) {
    // Roles compare by their numbers, so the order of the enum's values decides who holds this
    // right, and CanNudge takes it over.
    return static_cast<int>(GetMyRole(team)) >= static_cast<int>(TeamRole::Coleader);
}

bool CanNudge(const TeamProfileJson& team) {
    return TeamGates::IsTeamNudge() && CanStartContest(team);
}

bool CanJoin(const TeamProfileJson& team) {
    return team.CanJoin(PlayerLevel());
}

namespace {

/// The tokens of the closed teams that the player asked to join, as the backend keeps no list of them for the game.
Global<std::set<std::string>> askedToJoin;

} // namespace

bool AskedToJoin(const TeamProfileJson& team) {
    // Approval is tested as well as the token: if the team opens after the ask, the button offers
    // a plain join again although the token is still in the set.
    return team.requiresApproval && askedToJoin->contains(team.token);
}

void MarkAskedToJoin(const TeamProfileJson& team) {
    askedToJoin->insert(team.token);
}

std::string JoinButtonText(const TeamProfileJson& team) {
    // The ask is tested first, because a team that was asked is also a closed one and would
    // otherwise show the ask text again.
    if (AskedToJoin(team)) {
        return Localize("TEAM_JOIN_TEAM:BUTTON_ASKED");
    }
    return Localize(team.requiresApproval ? "TEAM_JOIN_TEAM:BUTTON_ASK" : "TEAM_JOIN_TEAM:BUTTON_JOIN");
}

bool JoinButtonTappable(const TeamProfileJson& team) {
    return CanJoin(team) && !AskedToJoin(team);
}

int ContestOptInMemberCount(const TeamProfileJson& team) {
    // Null rows are skipped, and the player's own row counts by the profile's present choice, so a
    // switch of the opt-out shows in the count without a new fetch.
    return static_cast<int>(std::ranges::count_if(
        team.members, [](const Ptr<TeamMemberJson>& member) { return member && IsContestOptIn(*member); }));
}

std::string AvatarPath(const TeamProfileJson& team) {
    return TeamManager::GetLocalAvatarPath(team.avatar);
}

std::string Location(const TeamProfileJson& team) {
    const Ptr<AppContext> context = App::Context();
    if (!context) {
        return {};
    }
    const auto found = context->teamLocations.find(team.CountryCode());
    // A key without an entry and an entry without a record both give an empty text.
    return found != context->teamLocations.end() && found->second ? TeamManager::LocationName(*found->second)
                                                                  : std::string();
}

namespace {

// The backend's own limits, twice over: a name of 15 units and a description of 150.
constexpr int kShownNameUnits = 30;
constexpr int kShownDescriptionUnits = 300;

/// Leaves out of a list what is none, names no account or repeats an account, and what lies beyond `most`.
template <class T>
void KeepAccounts(std::vector<Ptr<T>>& entries, int T::* id, size_t most) {
    std::set<int> seen;
    // The order of the tests matters: null is ruled out before the id is read, and the insert
    // comes last, so the set takes in valid ids alone. The first entry of an account stays: ids 7,
    // 0, 7, 9 leave 7 and 9.
    std::erase_if(
        entries, [&](const Ptr<T>& entry) { return !entry || (*entry).*id <= 0 || !seen.insert((*entry).*id).second; });
    // The cut follows the filter, so that dropped entries take no room from real accounts. What
    // goes is the end of the list as it was received.
    if (entries.size() > most) {
        entries.resize(most);
    }
}

} // namespace

bool TidyFromBackend(TeamProfileJson& team) {
    // The refusal comes before any change, so a refused team is left as it was. An id of 0 passes.
    if (team.id < 0) {
        return false;
    }
    team.name = PrintableName(team.name);
    team.description = Unicode::Printable(team.description, kShownDescriptionUnits, true);
    // The count is clamped on its own and is not matched to the member list, which may be shorter.
    team.memberCount = std::clamp(team.memberCount, 0, TeamProfileJson::kMaxTeamSize);
    team.minLevel = std::max(team.minLevel, 0);
    team.rank = std::max(team.rank, 0);
    team.contestTrophies = std::max(team.contestTrophies, 0);
    team.contestCount = std::max(team.contestCount, 0);
    // Besides trimming, this removes null entries, which lets the loop below dereference each
    // member without a check. The same holds for the requests.
    KeepAccounts(team.members, &TeamMemberJson::id, TeamProfileJson::kMaxTeamSize);
    for (const Ptr<TeamMemberJson>& member : team.members) {
        TidyFromBackend(*member);
    }
    // As many asks to join as a full team has members, and as many again.
    KeepAccounts(team.membershipRequests, &MembershipRequestJson::userID, 2 * TeamProfileJson::kMaxTeamSize);
    for (const Ptr<MembershipRequestJson>& request : team.membershipRequests) {
        TidyFromBackend(*request);
    }
    return true;
}

// The role is left as received: a number outside the known roles simply gets no name and no icon.
void TidyFromBackend(TeamMemberJson& member) {
    member.name = PrintableName(member.name);
    member.level = std::max(member.level, 0);
    member.helps = std::max(member.helps, 0);
    member.teamChestKeys = std::max(member.teamChestKeys, 0);
}

void TidyFromBackend(MembershipRequestJson& request) {
    request.userName = PrintableName(request.userName);
    request.level = std::max(request.level, 0);
}

std::string PrintableName(std::string_view name) {
    return Unicode::Printable(name, kShownNameUnits);
}

void SortMembers(TeamProfileJson& team) {
    // The comparison below dereferences both rows, so nulls must go first.
    std::erase(team.members, nullptr);
    std::ranges::stable_sort(team.members, [](const Ptr<TeamMemberJson>& x, const Ptr<TeamMemberJson>& y) {
        const auto key = [](const TeamMemberJson& member) {
            // Fields decide from left to right, the larger first: with equal roles, level 300
            // stands before level 250 whatever their keys. Level and keys come from the functions
            // above, so the player's row is placed by its newest values. The id at the end settles
            // ties between different accounts.
            return std::tuple(member.role, Level(member), TeamChestKeys(member), member.helps, IsMe(member), member.id);
        };
        return key(*x) > key(*y);
    });
    // Numbers start at 1 and are written after the sort, so they go stale once members or their
    // values change, until the next call.
    int order = 1;
    for (const Ptr<TeamMemberJson>& member : team.members) {
        member->displayOrder = order++;
    }
}

float AverageTeamChestLevel(TeamProfileJson& team) {
    // The team does the averaging itself. It is given the id of the chest to leave out and the
    // function that turns a score into a chest level.
    return team.AverageTeamChestLevel(ActiveChestId(), &TeamChestManager::LevelForScore);
}

float AverageTeamChestRemainingTime(TeamProfileJson& team) {
    return team.AverageTeamChestRemainingTime(ActiveChestId(), &TeamChestManager::LevelForScore);
}

float AverageTeamChestKeyTotal(TeamProfileJson& team) {
    return team.AverageTeamChestKeyTotal(ActiveChestId(), &TeamChestManager::LevelForScore);
}

int TeamChestsCompleted(const TeamProfileJson& team) {
    const std::vector<Ptr<TeamChestLevelMessage>>& levels = TeamChestManager::TeamChestLevels();
    // The last level's target is the score that counts as finished, so an empty table or a null
    // last entry has to answer before it is read.
    if (levels.empty() || !levels.back()) {
        return 0;
    }
    return team.TeamChestsCompleted(levels.back()->target);
}

bool IsTeamContestSupported(const TeamProfileJson& team) {
    return team.isContestSupported;
}

// Worked out from the trophies at each call and stored nowhere, so the four tests below follow a
// change of trophies at once.
TeamLeague League(const TeamProfileJson& team) {
    return TeamLeagueManager::GetLeagueForTrophies(team.contestTrophies);
}

bool IsGold(const TeamProfileJson& team) {
    return League(team) == TeamLeague::GOLD;
}

bool IsSilver(const TeamProfileJson& team) {
    return League(team) == TeamLeague::SILVER;
}

bool IsBronze(const TeamProfileJson& team) {
    return League(team) == TeamLeague::BRONZE;
}

bool IsNoLeague(const TeamProfileJson& team) {
    return League(team) == TeamLeague::NONE;
}

std::optional<std::string> CurrentChestKeys(const TeamMemberJson& member) {
    TeamChestManager& chest = TeamChestManager::Instance();
    const Ptr<TeamChestEventMessage> event = chest.CurrentEvent();
    const Ptr<TeamChestProgress> progress = chest.Progress();
    // Nothing at all, unlike "-", tells the caller that there is no running chest to show a figure
    // for.
    if (!event || !IsActive(*event) || !progress) {
        return std::nullopt;
    }
    for (const Ptr<TeamChestProgressEntry>& entry : progress->entries) {
        // An entry with a score of 0 is passed over, so such a member gets "-" just like one
        // without an entry.
        if (entry && entry->userID == member.id && Score(*entry) > 0) {
            return Concat(Score(*entry), "/", TeamChestRewards::kIndividualMaximum);
        }
    }
    return "-";
}

std::string PerContest(float average) {
    return Format("{0:F1}", average);
}

std::string TeamTypeText(bool requiresApproval) {
    return Localize(requiresApproval ? "TEAM_INFO_EDIT:TYPE_CLOSED_TEXT" : "TEAM_INFO_EDIT:TYPE_OPEN_TEXT");
}

std::string TeamMemberProfile::Name() const {
    // The namespace prefix is needed: inside the class the bare name finds this method, which
    // takes no argument. The same goes for the overrides below that share a function's name.
    return velmora::Name(*_member);
}

int TeamMemberProfile::Level() const {
    return velmora::Level(*_member);
}

Ptr<AvatarMessage> TeamMemberProfile::Avatar() const {
    // A new message at each call, with its name filled from the avatar that GetAvatar picks, so a
    // caller's change to it does not reach the member.
    auto avatar = New<AvatarMessage>();
    avatar->name = GetAvatar(*_member)->ToString();
    return avatar;
}

int TeamMemberProfile::TeamChestKeys() const {
    return velmora::TeamChestKeys(*_member);
}

bool TeamMemberProfile::IsMe() const {
    return velmora::IsMe(*_member);
}

bool TeamMemberProfile::IsContestOptIn() const {
    return velmora::IsContestOptIn(*_member);
}

} // namespace velmora
