#pragma once

#include "messages/profile/IProfileViewData.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"

#include <optional>

namespace velmora {

class Avatar;

// What a team's records answer that needs the running game: which row is the local player's, whose own values
// always show the newest, and the team's pictures and place.

/// The local player's numeric user id; 0 before the first login.
int MyUserId();

bool IsMe(const TeamMemberJson& member);
std::string Name(const TeamMemberJson& member);
int Level(const TeamMemberJson& member);
int TeamChestKeys(const TeamMemberJson& member);
Ptr<Avatar> GetAvatar(const TeamMemberJson& member);
bool IsContestOptIn(const TeamMemberJson& member);
bool ShowSeasonPassName(const TeamMemberJson& member);
std::string RoleString(const TeamMemberJson& member);
std::string RoleImage(const TeamMemberJson& member);

TeamRole GetMyRole(const TeamProfileJson& team);
Ptr<TeamMemberJson> GetMe(const TeamProfileJson& team);
bool CanApproveMembershipRequests(const TeamProfileJson& team);
bool CanStartContest(const TeamProfileJson& team);
bool CanNudge(const TeamProfileJson& team);
/// The player's level is high enough and the team has room.
bool CanJoin(const TeamProfileJson& team);
/// The player asked to join this closed team since the game started: its join buttons say so and take no more taps.
bool AskedToJoin(const TeamProfileJson& team);
void MarkAskedToJoin(const TeamProfileJson& team);
/// A join button's text: ask for a closed team, join for an open one, or that the player has asked already.
std::string JoinButtonText(const TeamProfileJson& team);
/// A join button takes taps while the player may join and has not asked already.
bool JoinButtonTappable(const TeamProfileJson& team);
int ContestOptInMemberCount(const TeamProfileJson& team);
std::string AvatarPath(const TeamProfileJson& team);
/// The location's name in the player's language, else in English; empty for a key that the content lacks.
std::string Location(const TeamProfileJson& team);
/// Higher roles, levels, keys and helps first; among equals the player, then the higher id. Numbers the rows after.
void SortMembers(TeamProfileJson& team);
float AverageTeamChestLevel(TeamProfileJson& team);
/// The team's finished chests that reached the chest's last level; none while no levels are configured.
int TeamChestsCompleted(const TeamProfileJson& team);
bool IsTeamContestSupported(const TeamProfileJson& team);
/// The team's league, by its contest trophies.
TeamLeague League(const TeamProfileJson& team);
bool IsGold(const TeamProfileJson& team);
bool IsSilver(const TeamProfileJson& team);
bool IsBronze(const TeamProfileJson& team);
bool IsNoLeague(const TeamProfileJson& team);
/// The member's keys in the team chest that runs now: "-" before their first, and nothing while none runs.
std::optional<std::string> CurrentChestKeys(const TeamMemberJson& member);
/// A contest figure per contest, with one decimal.
std::string PerContest(float average);
/// Whether anyone may join the team or must ask, in the player's language.
std::string TeamTypeText(bool requiresApproval);
float AverageTeamChestRemainingTime(TeamProfileJson& team);
float AverageTeamChestKeyTotal(TeamProfileJson& team);

/// A team as the backend sent it, made fit to hold and show: its texts without control characters and within a
/// little more than the backend's limits, its counts from none to the most a team has, and its members and join
/// requests those that name an account, each once, at most a full team of members. False for a team that no account
/// could be in, with an id below 0, which is to be refused as a failed fetch.
bool TidyFromBackend(TeamProfileJson& team);
/// A member or a join request as the backend sent it or pushed it, made fit to show.
void TidyFromBackend(TeamMemberJson& member);
void TidyFromBackend(MembershipRequestJson& request);
/// A team's or a player's name that the backend sent, as the game shows it.
std::string PrintableName(std::string_view name);

/// A member as the profile screens read a player.
class TeamMemberProfile final : public Object, public IProfileViewData {
public:
    explicit TeamMemberProfile(Ptr<TeamMemberJson> member) : _member(std::move(member)) {}

    std::string Name() const override;
    int UserId() const override { return _member->id; }
    int Level() const override;
    int Role() const override { return _member->role; }
    Ptr<AvatarMessage> Avatar() const override;
    int TeamChestKeys() const override;
    int LatestPurchasedSeasonId() const override { return _member->latestPurchasedSeasonId; }
    int YearsPlayed() const override { return _member->yearsPlayed; }
    int PVPPoints() const override { return _member->pvpPoints; }
    int PVPHighestPoints() const override { return _member->pvpHighestPoints; }
    std::vector<uint64_t> MasteryBadges() const override { return _member->masteryBadges; }
    std::vector<uint64_t> DisplayedMasteryBadges() const override { return _member->displayedMasteryBadges; }
    bool IsMe() const override;
    float ContestWinAverage(bool teamOnly) const override { return _member->ContestWinAverage(teamOnly); }
    float ContestAttemptAverage(bool teamOnly) const override { return _member->ContestAttemptAverage(teamOnly); }
    int ContestCount(bool teamOnly) const override { return _member->ContestCount(teamOnly); }
    float ContestScoreAverage(bool teamOnly) const override { return _member->ContestScoreAverage(teamOnly); }
    bool IsContestOptIn() const override;

private:
    Ptr<TeamMemberJson> _member;
};

} // namespace velmora
