#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "pvp/match/RequestThrottle.h"
#include "pvp/tournament/GDTKeys.h"

#include <memory>
#include <optional>

namespace velmora {

class GDTLeaderboardResponseJson;
class GDTMatchJson;
class GDTMatchResponseJson;
class KorrinApiResponseJson;

/// The tournament's side of the backend: the current match of a slot, a request for one, and a match's leaderboard,
/// each kind held back by its own throttle. It remembers when each was last fetched, so that the end of a day can tell
/// whether its data is fresh enough to show results. Each call given a handler answers it exactly once, with none when
/// nothing was sent.
class IGDTAPI {
public:
    using RequestKey = GDTRequestKey;
    using MatchKey = GDTMatchKey;
    using Reply = Action<Ptr<KorrinApiResponseJson>>;
    using MatchReply = Action<Ptr<GDTMatchResponseJson>>;
    using LeaderboardReply = Action<Ptr<GDTLeaderboardResponseJson>>;

    static constexpr int64_t kLeaderboardPassiveTimeout = 600;
    static constexpr int64_t kLeaderboardActiveTimeout = 60;
    static constexpr int64_t kMatchPassiveTimeout = 600;
    static constexpr int64_t kMatchActiveTimeout = 300;
    static constexpr int64_t kFailedTimeout = RequestThrottle::kFailedTimeout;

    static constexpr char kCurrentMatch[] = "/api/3001/v1/gdt/match/current";
    static constexpr char kRequestMatch[] = "/api/3001/v1/gdt/match/request";
    static constexpr char kLeaderboard[] = "/api/3001/v1/gdt/leaderboard";

    virtual ~IGDTAPI() = default;

    /// The mock in a build of rooms only, else the backend's client.
    static IGDTAPI& Instance();
    /// Puts another client in place, until the next `Replace`; none goes back to the usual one.
    static void Replace(std::unique_ptr<IGDTAPI> api);

    virtual bool IsEnabled() const = 0;
    virtual void GetCurrentMatch(bool passive, bool force, RequestKey requestKey, MatchReply handler) = 0;
    virtual void RequestMatch(RequestKey requestKey, MatchKey currentMatchKey, int currentMatchState, int matchVersion,
                              Reply handler) = 0;
    virtual void GetLeaderboard(bool passive, bool force, MatchKey matchKey, LeaderboardReply handler) = 0;
    virtual void Init() {}
    /// Forgets every leaderboard's fetch times, so that the next request of any goes out at once.
    virtual void ClearLeaderboardLastUpdateTimes() { _leaderboardTimes.Clear(); }
    /// Whether the match's leaderboard was fetched at `minLastUpdated` or later, by default within the last minute.
    bool IsLeaderboardFresh(MatchKey matchKey, std::optional<int64_t> minLastUpdated = std::nullopt) const;
    /// Whether the last current-match fetch returned this very match, at `minLastUpdated` or later.
    bool IsMatchFresh(MatchKey matchKey, std::optional<int64_t> minLastUpdated = std::nullopt) const;

    /// The name that a match key's fetch times are kept under.
    static std::string KindOf(const MatchKey& key);

protected:
    /// Remembers the match that a fetch returned.
    void MatchFetched(const MatchKey& key, int64_t now);

    RequestThrottle _leaderboardTimes;
    RequestThrottle _matchTimes;
    int64_t _lastMatchUpdateTime = 0;
    MatchKey _lastMatchUpdateKey;
};

/// The client of the backend's endpoints.
class GDTAPI : public IGDTAPI {
public:
    bool IsEnabled() const override;
    void GetCurrentMatch(bool passive, bool force, RequestKey requestKey, MatchReply handler) override;
    void RequestMatch(RequestKey requestKey, MatchKey currentMatchKey, int currentMatchState, int matchVersion,
                      Reply handler) override;
    void GetLeaderboard(bool passive, bool force, MatchKey matchKey, LeaderboardReply handler) override;
};

/// Makes up the matches and their leaderboards from the player's own records, without a network.
class MockGDTAPI : public IGDTAPI {
public:
    static constexpr int kMockSeeds = 5;

    bool IsEnabled() const override { return true; }
    void GetCurrentMatch(bool passive, bool force, RequestKey requestKey, MatchReply handler) override;
    void RequestMatch(RequestKey requestKey, MatchKey currentMatchKey, int currentMatchState, int matchVersion,
                      Reply handler) override;
    void GetLeaderboard(bool passive, bool force, MatchKey matchKey, LeaderboardReply handler) override;

    Ptr<GDTMatchJson> CurrentMatchJson;
};

} // namespace velmora
