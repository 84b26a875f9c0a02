/*
 * Holds the id matching and score ordering of leaderboard rows, the field numbers of the
 * leaderboard messages, and the saved fields that keep the player's boards. A row's id is text, so
 * it is turned into a number where a numeric key is needed and compared as text to find the
 * player's own row. The two orderings are meant for sorting a whole board.
 */
#include "messages/leaderboards/LeaderboardMessages.h"

#include "engine/core/Strings.h"
#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

// Drops one leading "u" before parsing, so "u123" and "123" both give 123. An empty id, or "u"
// alone, leaves nothing to parse and gives 0.
int ScoreLeaderboardEntry::NumericUserID() const {
    return ParseInt(std::string_view(userID).substr(userID.starts_with('u') ? 1 : 0)).value_or(0);
}

// An empty id is refused first, since it would otherwise match a row whose own id is empty.
bool ScoreLeaderboardEntry::IsMe(std::string_view myUserID) const {
    if (myUserID.empty()) {
        return false;
    }
    // For "u123" both a row "u123" and a row "123" match. The length check keeps a lone "u" from
    // being cut to nothing and matching a row without an id.
    return userID == myUserID || (myUserID.size() >= 2 && userID == myUserID.substr(1));
}

// Strictly greater, so equal scores count as equivalent, as the sort requires; a stable sort then
// keeps their order.
bool ScoreLeaderboardEntry::SortByScores(const Ptr<ScoreLeaderboardEntry>& x, const Ptr<ScoreLeaderboardEntry>& y) {
    return x->score > y->score;
}

// Two rows that both belong to the player compare as equivalent, which keeps this a valid ordering
// for a sort.
bool ScoreLeaderboardEntry::SortByScoresAndMe(const Ptr<ScoreLeaderboardEntry>& x, const Ptr<ScoreLeaderboardEntry>& y,
                                              std::string_view myUserID) {
    if (x->score != y->score) {
        return x->score > y->score;
    }
    return x->IsMe(myUserID) && !y->IsMe(myUserID);
}

RECORD_FIELDS(LeaderboardEventMessage) {
    PROTO(1, id);
    PROTO(5, rankRewards);
    PROTO(7, lteID);
    PROTO(8, collectColor);
    PROTO(9, qualification);
    PROTO(10, experiment);
    PROTO(11, scheduledEventType);
    PROTO(12, globalStartTime);
    PROTO(13, globalEndTime);
}

RECORD_FIELDS(ScoreLeaderboardEntry) {
    PROTO(1, name);
    PROTO(2, avatar);
    PROTO(3, userID);
    PROTO(4, score);
    PROTO(5, latestPurchasedSeasonID);
    PROTO(6, displayedMasteryBadges);
    PROTO(7, rank);
    PROTO(8, displayRank);
    PROTO(9, leaguePromotionStatus);
}

RECORD_FIELDS(CachedLeaderboardMessage) {
    PROTO(1, entries);
    PROTO(2, lastSeenScores);
    PROTO(3, lastSeenRanks);
}

RECORD_FIELDS(UserLeaderboardEventMessage) {
    PROTO(1, id);
    PROTO(2, startTime);
    PROTO(3, endTime);
    PROTO(4, bucketID);
    PROTO(5, rank);
    PROTO(6, score);
    PROTO(7, league);
    PROTO(8, lastSeenScore);
    PROTO(9, receivedQualifyGift);
    PROTO(10, seenCompleteFlow);
    PROTO(11, version);
    PROTO(12, cachedLeaderboard);
    PROTO(13, eventEndedDialogShown);
    PROTO(14, completionStatsSent);
}

const ContributedField<OrderedMap<std::string, int>> kSavedLeagueLookup(SaveContributions(), 209, "leagueLookup");

// Stays registered so that number 118 of an old save can still be read and moved.
const ContributedField<Ptr<UserLeaderboardEventMessage>> kSavedOldLeaderboard(SaveContributions(), 118,
                                                                              "_deprecatedLeaderboard");

const ContributedField<OrderedMap<int, Ptr<UserLeaderboardEventMessage>>> kSavedLeaderboards(SaveContributions(), 204,
                                                                                             "leaderboardsById");

const ContributedField<OrderedMap<std::string, int>> kSavedLeaderboardHistory(SaveContributions(), 214,
                                                                              "leaderboardHistory");

} // namespace velmora
