#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/profile/IProfileAvatarViewData.h"

namespace velmora {

/// A scheduled leaderboard or race.
class LeaderboardEventMessage : public ProtobufMessage {
    RECORD(LeaderboardEventMessage);

    int id = 0;
    /// The prize of each place, from the first.
    std::vector<Ptr<LevelRewardMessage>> rankRewards;
    /// The limited-time event whose tickets score this board, or 0.
    int64_t lteID = 0;
    /// The tile colour that scores this board, or 0.
    int collectColor = 0;
    /// The qualifying score as its level, and the gift for reaching it.
    Ptr<LevelRewardMessage> qualification;
    std::string experiment;
    std::string scheduledEventType;
    int globalStartTime = 0;
    int globalEndTime = 0;

    /// Not saved: when not 0, these replace the scheduled times.
    int _debug_startTime = 0;
    int _debug_endTime = 0;
};

/// One row of a leaderboard, as the backend sends it and as the saved state caches it.
class ScoreLeaderboardEntry : public ProtobufMessage, public IProfileAvatarViewData {
    RECORD(ScoreLeaderboardEntry);

    /// The number in `userID`, with or without its leading "u"; 0 when it holds none.
    int NumericUserID() const;
    /// Whether this is the row of the player whose id is `myUserID`, given with or without its leading letter.
    bool IsMe(std::string_view myUserID) const;

    /// Highest score first.
    static bool SortByScores(const Ptr<ScoreLeaderboardEntry>& x, const Ptr<ScoreLeaderboardEntry>& y);
    /// Highest score first, and among equal scores the player's row first.
    static bool SortByScoresAndMe(const Ptr<ScoreLeaderboardEntry>& x, const Ptr<ScoreLeaderboardEntry>& y,
                                  std::string_view myUserID);

    int UserID() const override { return NumericUserID(); }
    const std::string& Avatar() const override { return avatar; }
    int LatestPurchasedSeasonId() const override { return latestPurchasedSeasonID; }
    const std::vector<uint64_t>& DisplayedMasteryBadges() const override { return displayedMasteryBadges; }

    std::string name;
    std::string avatar;
    std::string userID;
    int score = 0;
    int latestPurchasedSeasonID = 0;
    std::vector<uint64_t> displayedMasteryBadges;
    int rank = 0;
    /// The place shown, which equal scores may share.
    int displayRank = 0;
    /// 1 promoted, -1 demoted, 0 neither.
    int leaguePromotionStatus = 0;
};

/// The board fetched last, and each player's score and rank as last shown.
class CachedLeaderboardMessage : public ExtensibleProtobufMessage {
    RECORD(CachedLeaderboardMessage);

    std::vector<Ptr<ScoreLeaderboardEntry>> entries;
    OrderedMap<int, int> lastSeenScores;
    OrderedMap<int, int> lastSeenRanks;
};

/// The player's part in one leaderboard.
class UserLeaderboardEventMessage : public ExtensibleProtobufMessage {
    RECORD(UserLeaderboardEventMessage);

    int id = 0;
    int startTime = 0;
    int endTime = 0;
    /// The board that the player joined; 0 before joining.
    int bucketID = 0;
    int rank = 0;
    int score = 0;
    int league = 0;
    int lastSeenScore = 0;
    bool receivedQualifyGift = false;
    bool seenCompleteFlow = false;
    int version = 0;
    Ptr<CachedLeaderboardMessage> cachedLeaderboard;
    bool eventEndedDialogShown = false;
    bool completionStatsSent = false;
};

/// The highest league that the player reached, by kind of board.
extern const ContributedField<OrderedMap<std::string, int>> kSavedLeagueLookup;

/// The one board of old saves, which an upgrade moves into the boards by id.
extern const ContributedField<Ptr<UserLeaderboardEventMessage>> kSavedOldLeaderboard;

/// The player's part of each board, by id.
extern const ContributedField<OrderedMap<int, Ptr<UserLeaderboardEventMessage>>> kSavedLeaderboards;

/// The boards' results already shown, by board.
extern const ContributedField<OrderedMap<std::string, int>> kSavedLeaderboardHistory;

} // namespace velmora
