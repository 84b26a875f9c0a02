/*
 * Turns a board's rows into an ordered, numbered ranking and works out who changes league. The two
 * patch methods write to the rows: they name the player, sort, number the places and then mark
 * promotions, each step relying on the one before. The Calculate methods leave the rows untouched
 * and work from scores by user id, so they need no sorted board. Both ways draw their lines
 * through the same helper.
 */
#include "messages/leaderboards/ScoreLeaderboard.h"

#include "messages/base/Fields.h"
#include "messages/leaderboards/LeaderboardMessages.h"

namespace velmora {

namespace {

using Entries = std::vector<Ptr<ScoreLeaderboardEntry>>;

// A negative override leaves the score alone, while 0 is a real score and replaces it.
void NameMe(Entries& entries, std::string_view myUserID, const std::string& myName, int scoreOverride) {
    for (const Ptr<ScoreLeaderboardEntry>& entry : entries) {
        if (entry->IsMe(myUserID)) {
            entry->name = myName;
            if (scoreOverride >= 0) {
                entry->score = scoreOverride;
            }
        }
    }
}

/// Places in order, equal scores sharing the place shown.
void NumberRows(Entries& entries) {
    // Runs from the top because a tied row copies the place just given to the row above. Scores
    // 90, 80, 80, 70 get ranks 1, 2, 3, 4 and shown places 1, 2, 2, 4.
    for (size_t i = 0; i < entries.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        ScoreLeaderboardEntry& entry = *entries[i];
        entry.rank = position;
        entry.displayRank = i == 0 || entry.score != entries[i - 1]->score ? position : entries[i - 1]->displayRank;
        entry.leaguePromotionStatus = 0;
    }
}

/// The score at a position counted from 0, the position kept on the board: with as many demoted places as rows, the
/// line falls at the first row rather than before it.
int ScoreAt(const std::vector<int>& scores, int position) {
    // The list must not be empty, as there would be no valid index to clamp to; both callers
    // return early in that case.
    return scores[static_cast<size_t>(std::clamp(position, 0, static_cast<int>(scores.size()) - 1))];
}

/// 1 promoted, -1 demoted, 0 neither, for a score among `scores` ordered highest first.
int StatusOf(int score, const std::vector<int>& scores, int promoted, int demoted, bool promotionFirst) {
    const int count = static_cast<int>(scores.size());
    // The line is the last row that stays, and falling below it must be strict, so a tie with that
    // row is spared. With 10 scores and 2 demoted, the line is the score at index 7.
    const bool isDemoted = demoted > 0 && score < ScoreAt(scores, count - 1 - demoted);
    // A tie with the last promoted place is promoted too: with 2 places and scores 90, 80, 80, 70,
    // three rows go up.
    const bool isPromoted = promoted > 0 && score >= ScoreAt(scores, promoted - 1);
    if (promotionFirst) {
        return isPromoted ? 1 : isDemoted ? -1 : 0;
    }
    return isDemoted ? -1 : isPromoted ? 1 : 0;
}

void MarkPromotions(Entries& entries, int promoted, int demoted) {
    // Too few rows for both groups would make them overlap, so 3 rows with 2 up and 2 down keep
    // the 0 that NumberRows gave them.
    if (entries.empty() || static_cast<int>(entries.size()) < promoted + demoted) {
        return;
    }
    std::vector<int> scores;
    for (const Ptr<ScoreLeaderboardEntry>& entry : entries) {
        scores.push_back(entry->score);
    }
    // The scores were copied in board order, so the rows must already be sorted highest first for
    // the lines to be right.
    for (const Ptr<ScoreLeaderboardEntry>& entry : entries) {
        entry->leaguePromotionStatus = StatusOf(entry->score, scores, promoted, demoted, false);
    }
}

int PerFifty(int rows, int share) {
    // Multiplies before dividing, then rounds down: 30 rows at a share of 25 give 15, but 9 rows
    // at a share of 5 give 0.
    return rows * share / 50;
}

} // namespace

void ScoreLeaderboard::PatchScoreLeaderboardV1(int scoreOverride, std::string_view myUserID,
                                               const std::string& myName) {
    // Must come before the sort, because an override can move the player's row.
    NameMe(entries, myUserID, myName, scoreOverride);
    std::ranges::stable_sort(entries, [&](const auto& x, const auto& y) {
        return ScoreLeaderboardEntry::SortByScoresAndMe(x, y, myUserID);
    });
    // Numbering resets each promotion status to 0, so it has to run before the marking.
    NumberRows(entries);
    MarkPromotions(entries, promotionRank, demotionRank);
}

void ScoreLeaderboard::PatchScoreLeaderboardV2(bool /*allowTies*/, std::string_view myUserID,
                                               const std::string& myName) {
    // The -1 keeps the score that the backend sent.
    NameMe(entries, myUserID, myName, -1);
    const int promoted = CalculateLeaguePromotionRank();
    const int demoted = CalculateLeagueDemotionRank();
    std::ranges::stable_sort(entries, &ScoreLeaderboardEntry::SortByScores);
    NumberRows(entries);
    MarkPromotions(entries, promoted, demoted);
}

int ScoreLeaderboard::CalculateLeaguePromotionRank() const {
    constexpr int kLeagues = static_cast<int>(std::size(kPromotionPerFifty));
    // Leagues past the end of the table promote nobody, and a negative league counts as 0. In
    // league 2, 30 rows give 30 * 20 / 50 = 12 places.
    if (league >= kLeagues) {
        return 0;
    }
    return PerFifty(static_cast<int>(entries.size()), kPromotionPerFifty[std::max(league, 0)]);
}

int ScoreLeaderboard::CalculateLeagueDemotionRank() const {
    constexpr int kLast = static_cast<int>(std::size(kDemotionPerFifty)) - 1;
    // Unlike promotion, leagues past the end of the table keep the last share, so league 6 still
    // demotes 20 of 50.
    return PerFifty(static_cast<int>(entries.size()), kDemotionPerFifty[std::clamp(league, 0, kLast)]);
}

OrderedMap<int, int> ScoreLeaderboard::MapEntriesToUserScores() const {
    OrderedMap<int, int> scores;
    for (const Ptr<ScoreLeaderboardEntry>& entry : entries) {
        scores[entry->NumericUserID()] = entry->score;
    }
    return scores;
}

OrderedMap<int, int> ScoreLeaderboard::CalculateLeaguePromotionStatus() const {
    const OrderedMap<int, int> byUser = MapEntriesToUserScores();
    const int promoted = CalculateLeaguePromotionRank();
    const int demoted = CalculateLeagueDemotionRank();
    OrderedMap<int, int> status;
    // Compares against the number of distinct ids, which is smaller than the row count when an id
    // repeats. An empty board gives an empty map.
    if (byUser.empty() || static_cast<int>(byUser.size()) < promoted + demoted) {
        for (const auto& [id, score] : byUser) {
            status[id] = 0;
        }
        return status;
    }
    std::vector<int> scores;
    for (const auto& [id, score] : byUser) {
        scores.push_back(score);
    }
    // The map is not ordered by score, and StatusOf needs the highest first.
    std::ranges::stable_sort(scores, std::greater<>());
    for (const auto& [id, score] : byUser) {
        status[id] = StatusOf(score, scores, promoted, demoted, true);
    }
    return status;
}

int ScoreLeaderboard::CalculateNewLeague(int userID) const {
    const OrderedMap<int, int> status = CalculateLeaguePromotionStatus();
    const auto found = status.find(userID);
    // A user who is not on the board stays in the current league. League 0 has a demotion share of
    // 0, so nobody drops below it from there.
    return league + (found == status.end() ? 0 : found->second);
}

// Relies on rows already sorted and numbered by a patch method. With scores 90, 80, 70 at ranks 1
// to 3, a score of 85 gives 2 and a score of 10 gives 3; an empty board gives 0.
int ScoreLeaderboard::GetRankForScore(int score) const {
    for (const Ptr<ScoreLeaderboardEntry>& entry : entries) {
        if (entry->score <= score) {
            return entry->rank;
        }
    }
    return static_cast<int>(entries.size());
}

Ptr<ScoreLeaderboardEntry> ScoreLeaderboard::FindMe(std::string_view myUserID) const {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry->IsMe(myUserID); });
    return found == entries.end() ? nullptr : *found;
}

// A row whose id cannot be parsed counts as 0, so a search for 0 may find such a row.
Ptr<ScoreLeaderboardEntry> ScoreLeaderboard::FindByNumericID(int userID) const {
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry->NumericUserID() == userID; });
    return found == entries.end() ? nullptr : *found;
}

RECORD_FIELDS(ScoreLeaderboard) {
    JSON_FIELD(eventID);
    JSON_FIELD(bucketID);
    JSON_FIELD(endTime);
    JSON_FIELD(league);
    JSON_FIELD(entries);
    JSON_FIELD(currentTime);
    JSON_FIELD(promotionRank);
    JSON_FIELD(demotionRank);
    JSON_FIELD(newLeague);
}

RECORD_FIELDS(ScoreLeaderboardResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(leaderboard);
}

} // namespace velmora
