#pragma once

#include "engine/core/NamedEnum.h"
#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/content/RoomContextAutoRegister.h"
#include "messages/events/RewardMessages.h"

namespace velmora {

NAMED_ENUM(GDTBracket, None, Primary, Secondary, Eliminated);
NAMED_ENUM(GDTMatchState, None, Pending, Active, Completed, Error);
NAMED_ENUM(GDTExpansionState, None, Pending, Active, Completed, Error);
/// Worked out from the records, never stored.
NAMED_ENUM(GDTRoundState, Locked, Pending, Active, Advanced, Demoted);

/// The settings of the tournament that the schedule row with this id starts.
class GDTEventInfoMessage : public RoomContextAutoRegisterMessage {
    RECORD(GDTEventInfoMessage);

    int id = 0;
    int gdtEventId = 0;
    int expansionScheduleId = 0;
    int rewardScheduleId = 0;
};

/// One day's room. The rows that share an id are a tournament's days, in order.
class GDTExpansionScheduleMessage : public RoomContextAutoRegisterMessage {
    RECORD(GDTExpansionScheduleMessage);

    int id = 0;
    int roundIndex = 0;
    int64_t expansionId = 0;
    int itemCostScheduleId = 0;
    int variant = 0;
};

/// One item of the reward for a final rank in a bracket.
class GDTRewardScheduleMessage : public RoomContextAutoRegisterMessage {
    RECORD(GDTRewardScheduleMessage);

    int id = 0;
    GDTBracket bracket = {};
    /// The worst rank that earns it.
    int rank = 0;
    int rewardItemId = 0;
    int rewardQuantity = 0;
};

/// A decorating tournament, built from its schedule row. It is never stored.
class GDTEventMessage : public ProtobufMessage {
    RECORD(GDTEventMessage);

    int id = 0;
    int gdtEventId = 0;
    int localDays = 0;
    int version = 0;
    int globalStartTime = 0;
    int globalEndTime = 0;
    std::vector<Ptr<GDTExpansionScheduleMessage>> expansionSchedule;
    /// By bracket, then by the worst rank that earns them.
    OrderedMap<GDTBracket, OrderedMap<int, std::vector<Ptr<RewardItemMessage>>>> rewards;
    std::string experiment;
};

/// The player's room on one day of a match.
class UserGDTExpansionMessage : public ExtensibleProtobufMessage {
    RECORD(UserGDTExpansionMessage);

    int dayIndex = 0;
    int64_t expansionId = 0;
    GDTExpansionState expansionState = {};
    int version = 0;
    int currency = 0;
    int currencyEarned = 0;
    uint64_t randomSeed = 0;
    bool shownTimeWarning = false;
    int startingLevel = 0;
    int expansionVariant = 0;

    /// Not saved.
    bool showingCompletionFlow = false;
};

/// One of the player's matches, which may last several days.
class UserGDTMatchMessage : public ExtensibleProtobufMessage {
    RECORD(UserGDTMatchMessage);

    int matchId = 0;
    int matchIndex = 0;
    int roundIndex = 0;
    int version = 0;
    GDTMatchState matchState = {};
    std::vector<Ptr<UserGDTExpansionMessage>> expansions;
    int64_t lastUpdatedClient = 0;
    int64_t lastUpdatedServer = 0;
    bool advanced = false;
    /// One for each day.
    std::vector<uint64_t> randomSeeds;
    /// 0 while unknown.
    int rank = 0;

    /// Not saved.
    bool showingCompletionFlow = false;
};

/// One of the player's rounds.
class UserGDTRoundMessage : public ExtensibleProtobufMessage {
    RECORD(UserGDTRoundMessage);

    int roundIndex = 0;
    std::vector<Ptr<UserGDTMatchMessage>> matches;
    GDTBracket bracket = {};
    bool completed = false;

    /// Not saved.
    bool showingCompletionFlow = false;
};

/// The player's tournament, and the finishes that carry over from earlier ones.
class UserGDTEventMessage : public ExtensibleProtobufMessage {
    RECORD(UserGDTEventMessage);

    int gdtEventId = 0;
    std::vector<Ptr<UserGDTRoundMessage>> rounds;
    /// For a scheduled room, the copy made for this player.
    OrderedMap<int64_t, int64_t> repeatedExpansionMap;
    /// Bit n is set when day n was played.
    uint64_t daysPlayedFlags = 0;
    int daysPlayed = 0;
    int lastDayIntroShown = 0;
    bool rewardsClaimed = false;
    bool statsTracked = false;
    int top1kDiamondFinishes = 0;
    int top1kGoldFinishes = 0;
};

/// The tournament room that the player is in on this device, and when to announce the next tournament.
class GDTStateMessage : public ExtensibleProtobufMessage {
    RECORD(GDTStateMessage);

    int64_t expansionId = 0;
    int64_t nextUpcomingReminder = 0;
};

/// The player's decorating tournament: absent until the first.
extern const ContributedField<Ptr<UserGDTEventMessage>> kSavedGDT;

} // namespace velmora
