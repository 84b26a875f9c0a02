#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "messages/teams/TeamContestMessages.h"

#include <string>
#include <vector>

namespace velmora {

class SocketMessage;
class TeamMemberJson;
class TeamProfileJson;

/// The client of the backend's team contest calls, and the handler of the contest's pushed changes. Every callback
/// runs once, on a later frame; a failure gets the error text, which begins with "1" when the backend refused for
/// good and with "-" when the device could not reach it.
class TeamContestAPI : public Object {
public:
    using Failure = Action<std::string>;

    static TeamContestAPI& Instance();

    /// Subscribes to the socket and to the player's team, once.
    void Init();

    void Current(Action<Ptr<TeamContestDetailJson>> success, Failure failure);
    void Enroll(Failure failure);
    void CancelEnroll(Failure failure);
    /// Reports an action on a contest level: "start", "win", "fail", "timeout" or "endContest".
    void Update(int contestId, int levelIndex, const std::string& action, const std::string& d1, const std::string& d2,
                const std::string& d3, const std::string& d4, Action<> success, Failure failure);
    void Nudge(int contestId, int memberId, Action<Ptr<TeamContestMemberNudgeInfoJson>> success,
               Action<std::string, Ptr<TeamContestMemberNudgeInfoJson>> failure);
    void Stats(const std::vector<int>& ids, Action<std::vector<Ptr<TeamContestStatsJson>>> success, Failure failure);

    void DebugUpdate(int contestId, int levelIndex, int userId, const std::string& action, Action<> success = nullptr,
                     Failure failure = nullptr);
    void DebugAddBotTeam(int memberCount, int trophyCount, Action<> success = nullptr, Failure failure = nullptr);
    void DebugEndSeason(Action<> success = nullptr, Failure failure = nullptr);
    void DebugSetTrophies(int trophyCount, Action<> success = nullptr, Failure failure = nullptr);

    void OnMessageReceived(Ptr<SocketMessage> message);
    void OnTeamUpdated(Ptr<TeamProfileJson> team);
    void OnMemberUpdated(Ptr<TeamMemberJson> member);

private:
    bool _initialized = false;
};

} // namespace velmora
