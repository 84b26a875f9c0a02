#pragma once

#include "messages/backend/KorrinApiResponseJson.h"
#include "messages/profile/IProfileAvatarViewData.h"
#include "messages/teams/ChatMessages.h"

#include <optional>

namespace velmora {

/// A team's keys in one team chest event.
class TeamChestTotalScore : public Record {
    RECORD(TeamChestTotalScore);

    int eventID = 0;
    int totalScore = 0;
    /// Only ever averaged, for ranking.
    int remainingTime = 0;
};

/// A member of a team as the backend last described them. What differs for the local player's own row is answered
/// in the teams feature (`teams/TeamRecords.h`), which knows the player.
class TeamMemberJson : public Record {
    RECORD(TeamMemberJson);

    float ContestAttemptAverage(bool teamOnly) const;
    float ContestWinAverage(bool teamOnly) const;
    float ContestScoreAverage(bool teamOnly) const;
    int ContestCount(bool teamOnly) const { return teamOnly ? contestTeamCount : contestTotalCount; }

    int id = 0;
    std::string name;
    std::string avatar;
    int level = 0;
    int helps = 0;
    int role = 0;
    int teamChestKeys = 0;
    int latestPurchasedSeasonId = 0;
    int yearsPlayed = 0;
    int pvpPoints = 0;
    int pvpHighestPoints = 0;
    std::vector<uint64_t> masteryBadges;
    std::vector<uint64_t> displayedMasteryBadges;
    /// Rewritten by sorting.
    int displayOrder = 0;
    bool contestOptOut = false;
    int contestTotalCount = 0;
    int contestTotalAttempts = 0;
    int contestTotalWins = 0;
    int contestTotalScore = 0;
    int contestTeamCount = 0;
    int contestTeamAttempts = 0;
    int contestTeamWins = 0;
    int contestTeamScore = 0;
};

/// A player who asks to join a team.
class MembershipRequestJson : public Record, public IProfileAvatarViewData {
    RECORD(MembershipRequestJson);

    int UserID() const override { return userID; }
    const std::string& Avatar() const override { return userAvatar; }
    int LatestPurchasedSeasonId() const override { return latestPurchasedSeasonID; }
    const std::vector<uint64_t>& DisplayedMasteryBadges() const override { return displayedMasteryBadges; }

    int userID = 0;
    std::string userName;
    std::string userAvatar;
    int time = 0;
    int level = 0;
    int teamChestKeys = 0;
    int contestTotalCount = 0;
    int contestTotalAttempts = 0;
    int contestTotalWins = 0;
    int contestTotalScore = 0;
    bool contestOptOut = false;
    int latestPurchasedSeasonID = 0;
    std::vector<uint64_t> displayedMasteryBadges;
};

/// A team as the backend describes it. Id 0 is no team, -1 the tutorial's demo team. The player's own team is one
/// shared record that is replaced whole on every fetch, while its members change in place.
class TeamProfileJson : public Record {
    RECORD(TeamProfileJson);

    static constexpr int kMaxTeamSize = 50;
    static constexpr char kDefaultCountryCode[] = "R_INT";

    /// The location's key: the team's own, or "R_INT".
    std::string CountryCode() const;
    /// Seconds east of UTC: the team's own, or that of the places whose chests start by their own clock.
    int TimeZone() const;
    /// The leader's, whatever the list of members says; otherwise that member's role, or a member's.
    TeamRole GetMyRole(int myId) const;
    Ptr<TeamMemberJson> GetMemberById(int userId) const;
    /// The first member who is not the leader, or none.
    Ptr<TeamMemberJson> FindNextLeader() const;
    bool CanJoin(int playerLevel) const { return playerLevel >= minLevel && memberCount < kMaxTeamSize; }

    /// Averages of the team's latest five finished chests, by the chest's level for a total; the running chest
    /// counts not. Fewer than five are averaged over five for time and keys, but over their real count for levels.
    float AverageTeamChestLevel(int activeEventId, int (*levelForScore)(int));
    float AverageTeamChestRemainingTime(int activeEventId, int (*levelForScore)(int));
    float AverageTeamChestKeyTotal(int activeEventId, int (*levelForScore)(int));
    int TeamChestsCompleted(int lastLevelTarget) const;

    std::vector<Ptr<TeamChestTotalScore>> teamChestTotalScores;
    int id = 0;
    /// Its text before the last comma is the team's id.
    std::string token;
    std::string name;
    std::string description;
    std::string avatar;
    bool requiresApproval = false;
    int minLevel = 0;
    int ownerID = 0;
    int memberCount = 0;
    std::string countryCode;
    int timeZone = 0;
    int rank = 0;
    std::vector<Ptr<MembershipRequestJson>> membershipRequests;
    std::vector<Ptr<TeamMemberJson>> members;
    bool isContestSupported = false;
    std::vector<int> contestIds;
    int contestTrophies = 0;
    int contestCount = 0;
    bool isContestReducedRewards = false;
    int seasonID = 0;
    int64_t seasonEndTimeUtc = 0;
    int seasonRewardCoins = 0;
    bool hasBeenGold = false;

    /// Not read: 0 until worked out.
    float _averageTeamChestLevel = 0;
    float _averageTeamChestRemainingTime = 0;
    float _averageTeamChestKeyTotal = 0;

private:
    void RecalculateAverageStats(int activeEventId, int (*levelForScore)(int));
};

/// The team's id in a team token, when the text before its last comma is a number.
std::optional<int> DecodeTeamIdFromToken(std::string_view token);

class TeamResponseJson : public KorrinApiResponseJson {
    RECORD(TeamResponseJson);

    Ptr<TeamProfileJson> team;
    /// The team that the player was last in, when they are in none.
    int priorTeamID = 0;
    std::string priorTeamName;
    std::string priorTeamAvatar;
};

class TeamListResponseJson : public KorrinApiResponseJson {
    RECORD(TeamListResponseJson);

    std::vector<Ptr<TeamProfileJson>> teams;
};

class UserProfileResponseJson : public KorrinApiResponseJson {
    RECORD(UserProfileResponseJson);

    Ptr<TeamMemberJson> profile;
    Ptr<TeamProfileJson> team;
};

} // namespace velmora
