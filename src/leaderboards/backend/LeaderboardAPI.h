#pragma once

#include "leaderboards/backend/LeaderboardListener.h"

#include "engine/core/OrderedMap.h"

namespace velmora {

class KorrinApiResponseJson;
class LeaderboardEventMessage;

/// The backend's side of the leaderboard events: joining a board and loading it, in the legacy boards' interface (1)
/// and the races' (2), with one listener for each event that keeps its board.
class LeaderboardAPI {
public:
    static constexpr int kLeaderboardJoinCooldown = 5;

    static constexpr char JoinLeaderboardEndpointV1[] = "/api/3001/v1/leaderboard/join";
    static constexpr char GetLeaderboardEndpointV1[] = "/api/3001/v1/leaderboard/ranking";
    static constexpr char JoinLeaderboardEndpointV2[] = "/api/3001/v2/leaderboard/join";
    static constexpr char GetLeaderboardEndpointV2[] = "/api/3001/v2/leaderboard/get";
    static constexpr char CompleteLeaderboardEndpointV2[] = "/api/3001/v2/leaderboard/complete";

    static LeaderboardAPI& Instance();

    /// The backend client is on and has a session.
    static bool IsEnabled();

    /// Each join answers once; within 5 s of the last attempt, off, or for event 0, it fails without a request, and
    /// with a board already loaded it answers that one.
    void JoinLeaderboardV1(int eventID, int endTime, int revenue, int level, int score, LeaderboardHandler handler);
    void JoinLeaderboardV2(const LeaderboardEventMessage& event, int revenue, int level, int score,
                           LeaderboardHandler handler);
    /// A load succeeds only with a board that holds the player.
    void GetLeaderboardV1(int eventID, LeaderboardHandler handler);
    /// Asks for the running board until `endTime`, then for the final one.
    void GetLeaderboardV2(int eventID, int bucket, int tier, int score, int64_t endTime, LeaderboardHandler handler);

    /// Gets or makes the event's listener and loads its board.
    void LoadV1(int eventId, LeaderboardHandler handler);
    void LoadV2(int eventId, int tier, int bucket, int score, int64_t endTime, const std::string& eventType,
                LeaderboardHandler handler);
    /// Loads the event's board afresh through its listener; fails at once when the player has no record.
    void Reload(const LeaderboardEventMessage& event, LeaderboardHandler handler);
    /// Hands a joined board to its event's listener, if there is one.
    void OnLeaderboardReceivedFromAPI(const Ptr<ScoreLeaderboard>& board);

    /// The listener's board re-ranked, or none.
    Ptr<ScoreLeaderboard> PatchScoreLeaderboardV1(const LeaderboardEventMessage& event, int scoreOverride);
    Ptr<ScoreLeaderboard> PatchScoreLeaderboardV2(const LeaderboardEventMessage& event);
    /// The player's place now; 0 when unknown.
    int GetRankForScore(const LeaderboardEventMessage& event) const;

    /// The event's listener, or none.
    Ptr<LeaderboardListener> GetListener(int eventID) const;
    /// Forgets the event's listener, which then leaves the socket.
    void RemoveListener(int eventID);
    /// The content event's type name; "generic" when it is missing or blank.
    std::string GetEventType(int eventId) const;

    static void ReportError(const std::string& context, const Ptr<KorrinApiResponseJson>& reply);

    /// The device time of the last join attempt; tests move it.
    int64_t _lastJoinAttemptTime = 0;

private:
    bool MayJoin(int eventID, LeaderboardHandler& handler);
    Ptr<LeaderboardListener> ListenerWithBoard(int eventID) const;

    OrderedMap<int, Ptr<LeaderboardListener>> _listenersByEventId;
};

} // namespace velmora
