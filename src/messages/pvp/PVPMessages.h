#pragma once

#include "engine/core/NamedEnum.h"
#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/content/RoomContextAutoRegister.h"
#include "messages/events/RewardMessages.h"
#include "messages/profile/IProfileAvatarViewData.h"

namespace velmora {

NAMED_ENUM(PVPMatchState, None, Pending, Active, Completed, Error);
/// Which board of players a leaderboard fetch asks for; `League` is the global board between the league's bounds.
NAMED_ENUM(PVPLeaderboardType, None, Global, Local, Fake, League);

/// The settings of the season that the schedule row with this id starts.
class PVPEventInfoMessage : public RoomContextAutoRegisterMessage {
    RECORD(PVPEventInfoMessage);

    int id = 0;
    int pvpEventId = 0;
    int startCurrenctIndex = 0;
    int expansionScheduleId = 0;
    int rewardScheduleId = 0;
    std::vector<int> opponentCurrencyDistribution;
};

/// One day's room. The rows that share an id are a season's days, in order.
class PVPExpansionScheduleMessage : public RoomContextAutoRegisterMessage {
    RECORD(PVPExpansionScheduleMessage);

    int id = 0;
    int64_t expansionId = 0;
    int itemCostScheduleId = 0;
    int variant = 0;
};

/// One cell's cost. The rows that share an id price a room's cells, in order.
class PVPItemCostScheduleMessage : public RoomContextAutoRegisterMessage {
    RECORD(PVPItemCostScheduleMessage);

    int id = 0;
    int cost = 0;
};

/// One item of the reward for reaching a number of points.
class PVPRewardScheduleMessage : public RoomContextAutoRegisterMessage {
    RECORD(PVPRewardScheduleMessage);

    int id = 0;
    int points = 0;
    int rewardItemId = 0;
    int rewardQuantity = 0;
    std::string color;
    std::string color2;
};

/// The reward for reaching a number of points, which is its level, and the colours it is shown in.
class PVPRewardMessage : public ProtobufMessage {
    RECORD(PVPRewardMessage);

    Ptr<LevelRewardMessage> levelReward;
    std::string hexColor;
    std::string hexColor2;
};

/// A season of head-to-head decorating matches.
class PVPEventMessage : public ProtobufMessage {
    RECORD(PVPEventMessage);

    int id = 0;
    int pvpEventId = 0;
    std::string localStartDate;
    int localDays = 0;
    /// 1 runs by the local date and days, any other by the global times.
    int version = 0;
    int startCurrencyIndex = 0;
    /// The room id and variant of each day.
    std::vector<std::pair<int64_t, int>> expansionSchedule;
    std::vector<Ptr<PVPRewardMessage>> rewards;
    std::vector<int> opponentCurrencyDistribution;
    int globalStartTime = 0;
    int globalEndTime = 0;
};

/// The other player in a match.
class PVPOpponentMessage : public ExtensibleProtobufMessage, public IProfileAvatarViewData {
    RECORD(PVPOpponentMessage);

    int UserID() const override { return userId; }
    const std::string& Avatar() const override { return avatar; }
    int LatestPurchasedSeasonId() const override { return latestPurchasedSeasonId; }
    const std::vector<uint64_t>& DisplayedMasteryBadges() const override { return displayedMasteryBadges; }

    /// -1 for a generated opponent.
    int userId = 0;
    int points = 0;
    /// The chosen option by cell index; 0 for none.
    std::vector<int> cellOptions;
    int currency = 0;
    std::string name;
    std::string avatar;
    std::vector<uint64_t> displayedMasteryBadges;
    int latestPurchasedSeasonId = 0;
};

/// The player's current match.
class UserPVPMatchMessage : public ExtensibleProtobufMessage {
    RECORD(UserPVPMatchMessage);

    PVPMatchState state = {};
    int dayIndex = 0;
    int64_t expansionId = 0;
    int currencyIndex = 0;
    int64_t startTime = 0;
    /// In seconds.
    int64_t length = 0;
    int currency = 0;
    int currencyEarned = 0;
    /// Shared by both players.
    uint64_t randomSeed = 0;
    bool shownTimeWarning = false;
    int startingLevel = 0;
    int matchId = 0;
    int version = 0;
    Ptr<PVPOpponentMessage> opponent;
    int64_t lastUpdatedClient = 0;
    int64_t lastUpdatedServer = 0;
    std::vector<int> opponentCurrencyDistribution;
    int opponentNumCorrectOptions = 0;
    int expansionVariant = 0;

    /// Not saved.
    bool showingCompletionFlow = false;
};

/// The player's season, and the counts that carry over from earlier ones.
class UserPVPEventMessage : public ExtensibleProtobufMessage {
    RECORD(UserPVPEventMessage);

    int pvpEventId = 0;
    Ptr<UserPVPMatchMessage> match;
    int highestPoints = 0;
    int startingPoints = 0;
    int points = 0;
    /// By the points that earn them.
    OrderedMap<int, bool> claimedRewards;
    /// Bit n is set when day n had a match.
    uint64_t matchesPlayedFlags = 0;
    int matchesPlayed = 0;
    int matchesWon = 0;
    int startingLevel = 0;
    int lastDayIntroShown = 0;
    int lifetimeWins = 0;
    int lifetimeWinsServer = 0;
    int topLeagueFinishes = 0;
    int topLeagueFinishesServer = 0;
    int top10kFinishes = 0;
    int top10kFinishesServer = 0;
    int globalLeaderboardRank = 0;
    /// For a room of the content, the room played in its place this season.
    OrderedMap<int64_t, int64_t> repeatedExpansionMap;

    /// Not saved.
    bool shouldShowSeasonReset = false;
};

/// The match room that the player is in on this device, or 0.
class PVPStateMessage : public ExtensibleProtobufMessage {
    RECORD(PVPStateMessage);

    int64_t expansionId = 0;
};

/// The player's head-to-head matches: absent until the first.
extern const ContributedField<Ptr<UserPVPEventMessage>> kSavedPVP;

} // namespace velmora
