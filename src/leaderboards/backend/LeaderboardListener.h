#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Signal.h"

namespace velmora {

class ScoreLeaderboard;
class SocketMessage;

/// Answered once with whether the load worked and the board held then, which may be none.
using LeaderboardHandler = Action<bool, Ptr<ScoreLeaderboard>>;

/// The loaded board of one leaderboard event: served from a short cache, kept current by the members' updates that the
/// realtime socket pushes, and copied into the player's record after each change.
class LeaderboardListener : public Object {
public:
    /// Seconds for which a race's board is served without asking the backend.
    static constexpr int API_REFRESH_RATE_V2 = 30;

    /// A legacy board.
    explicit LeaderboardListener(int eventId);
    /// A race's board, asked for with these parameters.
    LeaderboardListener(int eventId, int tier, int bucket, int score, int64_t endTime, std::string eventType);
    ~LeaderboardListener() override;

    /// Leaves the socket: a listener that is no longer the event's changes nothing.
    void Detach();

    void Load(LeaderboardHandler handler);
    void ReloadV1(LeaderboardHandler handler);
    void ReloadV2(LeaderboardHandler handler);
    /// Takes the board that a join answered.
    void OnLeaderboardReceivedFromAPI(const Ptr<ScoreLeaderboard>& board);
    /// The player's place on the board as it stands.
    int GetRankForScore(int score) const;
    int GetRankWithoutTies() const;
    /// Points the player's record's cache at this board's rows.
    void UpdateCachedLeaderboard();

    void OnMessageReceived(Ptr<SocketMessage> message);
    void OnDisconnected();

    bool Ready() const { return _ready; }
    const Ptr<ScoreLeaderboard>& Leaderboard() const { return _leaderboard; }
    int Version() const { return _version; }
    void SetLeague(int league) { _league = league; }
    void SetBucket(int bucket) { _bucket = bucket; }
    void SetScore(int score) { _score = score; }

    /// After each load attempt and each change that the socket brings.
    Signal<> Updated;

private:
    void Subscribe();
    void OnLoaded(bool success, Ptr<ScoreLeaderboard> board, LeaderboardHandler handler);
    bool AllowsTies() const;

    bool _ready = false;
    bool _attached = false;
    Ptr<ScoreLeaderboard> _leaderboard;
    int64_t _lastRefreshTime = 0;
    int _eventId = 0;
    int _tier = 0;
    int _league = 0;
    int _bucket = 0;
    int _score = 0;
    int64_t _endTime = 0;
    int _version = 1;
    std::string _eventType;
};

} // namespace velmora
