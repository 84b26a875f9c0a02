#pragma once

#include "engine/core/OrderedMap.h"
#include "messages/backend/KorrinApiResponseJson.h"

namespace velmora {

class ScoreLeaderboardEntry;

/// One board (bucket) of a leaderboard event, as the backend sends it. It ranks its rows and works out who is promoted
/// and demoted. The player is named by id and profile name, since this record knows nothing of the running game.
class ScoreLeaderboard : public Record {
    RECORD(ScoreLeaderboard);

    /// How many of a board of 50 are promoted, or demoted, in each league from 0.
    static constexpr int kPromotionPerFifty[] = {30, 25, 20, 15, 10, 10, 10};
    static constexpr int kDemotionPerFifty[] = {0, 5, 10, 15, 20};

    /// Orders the rows, player first among equal scores, and gives places and the promotion status from the
    /// backend's counts. A `scoreOverride` of 0 or more replaces the player's score first.
    void PatchScoreLeaderboardV1(int scoreOverride, std::string_view myUserID, const std::string& myName);
    /// Orders the rows keeping the backend's order among equal scores, and gives places and the promotion status from
    /// the league's own counts.
    void PatchScoreLeaderboardV2(bool allowTies, std::string_view myUserID, const std::string& myName);

    int CalculateLeaguePromotionRank() const;
    int CalculateLeagueDemotionRank() const;
    /// Numeric user id to 1 promoted, -1 demoted or 0.
    OrderedMap<int, int> CalculateLeaguePromotionStatus() const;
    int CalculateNewLeague(int userID) const;
    /// Numeric user id to score; a later row of the same id wins.
    OrderedMap<int, int> MapEntriesToUserScores() const;
    /// The rank of the first row at or below the score, or the row count when every row is above it.
    int GetRankForScore(int score) const;
    /// The first row of the player, or none.
    Ptr<ScoreLeaderboardEntry> FindMe(std::string_view myUserID) const;
    /// The row whose numeric id is `userID`, or none.
    Ptr<ScoreLeaderboardEntry> FindByNumericID(int userID) const;

    int eventID = 0;
    int bucketID = 0;
    int endTime = 0;
    int league = 0;
    std::vector<Ptr<ScoreLeaderboardEntry>> entries;
    int currentTime = 0;
    int promotionRank = 0;
    int demotionRank = 0;
    /// Negative while the backend has not settled the result.
    int newLeague = 0;
};

/// The reply of every leaderboard request.
class ScoreLeaderboardResponseJson : public KorrinApiResponseJson {
    RECORD(ScoreLeaderboardResponseJson);

    Ptr<ScoreLeaderboard> leaderboard;
};

} // namespace velmora
