#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Signal.h"
#include "messages/teams/TeamMessages.h"

#include <optional>

namespace velmora {

class KorrinRequest;

/// The client of the backend's team calls: fetching, searching, creating and editing teams, joining, the leader's and
/// the members' actions. It keeps no team; a call that changes the player's membership raises `OnTeamUpdated`, and
/// the team listener takes the team from there. Every callback runs once, on a later frame.
class TeamAPI {
public:
    using TeamHandler = Action<bool, Ptr<TeamProfileJson>>;
    using TeamsHandler = Action<bool, std::vector<Ptr<TeamProfileJson>>>;
    using ProfileHandler = Action<bool, Ptr<UserProfileResponseJson>>;
    using Handler = Action<bool>;

    static TeamAPI& Instance();

    /// The player's new team, or null once they have left it.
    Signal<Ptr<TeamProfileJson>> OnTeamUpdated;

    /// Writes need the client enabled and a session.
    static bool IsEnabled();

    void GetMyTeamInfo(TeamHandler handler);
    void GetTeam(const std::string& teamToken, TeamHandler handler);
    void GetTeam(int teamId, TeamHandler handler);
    void CreateTeam(const std::string& name, const std::string& description, const std::string& avatar, int minLevel,
                    bool requiresApproval, const std::string& location, int timeZone, Handler handler);
    void UpdateTeam(int id, const std::string& name, const std::string& description, const std::string& avatar,
                    int minLevel, bool requiresApproval, const std::string& location, Handler handler);
    void RequestToJoinTeam(const std::string& teamToken, Handler handler);
    void JoinTeam(const std::string& teamToken, Handler handler);
    void LeaveTeam(int id, Handler handler);
    void OwnerLeaveTeam(int id, int newOwnerID, Handler handler);
    void ReassignOwner(int id, int newOwnerID, Handler handler);
    /// The answer comes as the socket's team update.
    void ApproveJoinRequest(int id, int candidateID);
    void RejectJoinRequest(int id, int candidateID);
    void RemoveMember(int id, int memberUserID, Handler handler);
    void UpdateMemberRole(int id, int memberId, TeamRole role, Handler handler);
    void SearchByName(const std::string& name, int level, const std::string& location, TeamsHandler handler);
    void SearchByCountryCode(int level, const std::string& location, TeamsHandler handler);
    void SearchByRating(const std::string& location, TeamsHandler handler);
    void GetUserProfile(int userID, ProfileHandler handler);

    /// The most teams that a search lists.
    static constexpr size_t kMostListedTeams = 100;
    /// The teams of a search's reply that the game can show, tidied, each once and at most `kMostListedTeams`.
    static std::vector<Ptr<TeamProfileJson>> ListedTeams(TeamListResponseJson& reply);

    /// A breadcrumb of the reply's error: a warning for the device's own failures, an error for the backend's refusals.
    static void ReportError(const std::string& context, const Ptr<KorrinApiResponseJson>& reply);
    static void SendTrackingEvent(const std::string& action, const std::string& searchTerms, std::optional<int> teamId);

private:
    void GetTeamBy(const std::string& field, const std::string& value, std::string context, TeamHandler handler);
    void Search(const std::string& path, KorrinRequest form, std::string action, std::string terms, std::string context,
                TeamsHandler handler);
};

} // namespace velmora
