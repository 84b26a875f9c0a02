#pragma once

#include "engine/core/Delegate.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/RequestThrottle.h"
#include "services/native/KorrinRequest.h"

#include <optional>
#include <string>

namespace velmora {

class KorrinApiResponseJson;
class PVPLeaderboardResponseJson;
class PVPMatchJson;
class PVPMatchResponseJson;
class SocketMessage;

/// The matches' side of the backend: pairing, the current match and the leaderboards, with their throttling, and the
/// socket's word that a match changed. Each call given a handler answers it exactly once, with none when nothing was
/// sent.
class IPVPAPI {
public:
    using Reply = Action<Ptr<KorrinApiResponseJson>>;
    using MatchReply = Action<Ptr<PVPMatchResponseJson>>;
    using LeaderboardReply = Action<Ptr<PVPLeaderboardResponseJson>>;
    using Bounds = std::optional<std::pair<int, int>>;

    static constexpr int64_t kLeaderboardPassiveTimeout = 600;
    static constexpr int64_t kLeaderboardActiveTimeout = 60;
    static constexpr int64_t kMatchPassiveTimeout = 600;
    static constexpr int64_t kMatchActiveTimeout = 300;
    static constexpr int64_t kFailedTimeout = RequestThrottle::kFailedTimeout;

    static constexpr char kCurrentMatch[] = "/api/3001/v1/pvp/match/current";
    static constexpr char kRequestMatch[] = "/api/3001/v1/pvp/match/request";
    static constexpr char kCancelRequestMatch[] = "/api/3001/v1/pvp/match/cancelRequest";
    static constexpr char kGlobalLeaderboard[] = "/api/3001/v1/pvp/leaderboard/global";
    static constexpr char kLocalLeaderboard[] = "/api/3001/v1/pvp/leaderboard/local";

    virtual ~IPVPAPI() = default;

    /// The mock in a build of rooms only, else the backend's client.
    static IPVPAPI& Instance();
    /// Puts another client in place, until the next `Replace`; none goes back to the usual one.
    static void Replace(std::unique_ptr<IPVPAPI> api);
    /// The type's name, followed by "Success" for the time of its last success.
    static std::string GetLeaderboardKey(PVPLeaderboardType type, bool success);

    virtual bool IsEnabled() const = 0;
    virtual void Init() = 0;
    virtual void RequestMatch(int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant, int matchVersion,
                              const std::string& code, Reply handler) = 0;
    virtual void CancelRequestMatch(int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant,
                                    Reply handler) = 0;
    virtual void GetCurrentMatch(bool passive, bool force, int pvpEventId, int dayIndex, int64_t expansionId,
                                 int expansionVariant, MatchReply handler) = 0;
    virtual void GetLeaderboard(bool passive, bool force, int pvpEventId, const std::string& location, Bounds bounds,
                                PVPLeaderboardType type, LeaderboardReply handler) = 0;
    virtual void ClearLeaderboardLastUpdateTimes() = 0;
    /// Whether the type's last success came at `minLastUpdated` or later, by default within the last minute.
    bool IsLeaderboardFresh(PVPLeaderboardType type, std::optional<int64_t> minLastUpdated = std::nullopt) const;

protected:
    /// Whether an unforced leaderboard fetch may go now; stamps its attempt when it may.
    bool MayFetchLeaderboard(bool passive, bool force, PVPLeaderboardType type);

    RequestThrottle _lastUpdateTimes;
};

/// The client of the backend's endpoints.
class PVPAPI : public IPVPAPI {
public:
    bool IsEnabled() const override;
    /// The socket hands its frames to the matches through their SocketMessageKinds entry, which needs nothing here.
    void Init() override {}
    void RequestMatch(int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant, int matchVersion,
                      const std::string& code, Reply handler) override;
    void CancelRequestMatch(int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant,
                            Reply handler) override;
    void GetCurrentMatch(bool passive, bool force, int pvpEventId, int dayIndex, int64_t expansionId,
                         int expansionVariant, MatchReply handler) override;
    void GetLeaderboard(bool passive, bool force, int pvpEventId, const std::string& location, Bounds bounds,
                        PVPLeaderboardType type, LeaderboardReply handler) override;
    void ClearLeaderboardLastUpdateTimes() override;

    /// The form of a request to be paired; the room goes as the content's, a copy's number taken off.
    static KorrinRequest RequestForm(int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant,
                                     int matchVersion, const std::string& code);
    /// The socket's word that a match changed: refreshes the current match when it is the player's.
    static void OnMessageReceived(const SocketMessage& message);
};

/// Pairs every request at once with nobody, so that the device makes up the opponent, and ranks a made-up board.
class MockPVPAPI : public IPVPAPI {
public:
    bool IsEnabled() const override;
    void Init() override {}
    void RequestMatch(int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant, int matchVersion,
                      const std::string& code, Reply handler) override;
    void CancelRequestMatch(int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant,
                            Reply handler) override;
    void GetCurrentMatch(bool passive, bool force, int pvpEventId, int dayIndex, int64_t expansionId,
                         int expansionVariant, MatchReply handler) override;
    void GetLeaderboard(bool passive, bool force, int pvpEventId, const std::string& location, Bounds bounds,
                        PVPLeaderboardType type, LeaderboardReply handler) override;
    void ClearLeaderboardLastUpdateTimes() override { _lastUpdateTimes.Clear(); }

private:
    Ptr<PVPMatchJson> _currentMatchJson;
};

} // namespace velmora
