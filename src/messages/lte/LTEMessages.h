#pragma once

#include "engine/core/NamedEnum.h"
#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"

namespace velmora {

NAMED_ENUM(LTEGameMode, Regular = 0, Drop = 3);
NAMED_ENUM(LTEExpansionResetState, None, ResetNeeded, ResetComplete);
NAMED_ENUM(LTEUnlockEventType, LTE, DIY);

/// A limited-time event and its rooms. Two are equal when their ids are.
class LTEMessage : public ProtobufMessage {
    RECORD(LTEMessage);

    bool Equals(const ProtobufMessage& other) const override;
    int32_t GetHashCode() const override { return int32_t(id); }

    bool IsLTERoom() const;
    bool IsDIY() const;

    int64_t id = 0;
    int64_t expansionId = 0;
    int startTime = 0;
    int endTime = 0;
    std::string currencyCode;
    std::string minVersion;
    int64_t part2ExpansionId = 0;
    int64_t part3ExpansionId = 0;
    std::string experiment;
    int tickets = 0;
    int part2Tickets = 0;
    int64_t optionalPart2ExpansionId = 0;
    /// When set, it and `localDays` replace the two times.
    std::string localStartDate;
    int localDays = 0;
    LTEGameMode gameMode = {};
    int puzzleVariant = 0;
};

/// The player's progress in one limited-time event.
class UserLTEMessage : public ExtensibleProtobufMessage {
    RECORD(UserLTEMessage);

    int64_t lteId = 0;
    std::vector<int64_t> expansions;
    int startLevel = 0;
    /// One for each room.
    std::vector<int> ticketCost;
    int startTime = 0;
    int endTime = 0;
    int ticketsEarned = 0;
    int level = 0;
    LTEGameMode gameMode = {};
    int puzzleVariant = 0;
    int tickets = 0;
    int zeroTicketPuzzles = 0;
    LTEExpansionResetState part2ResetState = {};
};

/// The room that stands in for a limited-time room.
class UserLTEReplacementMessage : public ExtensibleProtobufMessage {
    RECORD(UserLTEReplacementMessage);

    int64_t expansionId = 0;
    bool resetNeeded = false;
};

/// A scheduled weekend on which past limited-time events open again.
class LTEUnlockEventMessage : public ProtobufMessage {
    RECORD(LTEUnlockEventMessage);

    int id = 0;
    std::string localStartDate;
    int localDays = 0;
    /// The name of an LTEUnlockEventType.
    std::string eventType;
};

/// One event opened by an unlock weekend. Both orders count from 1.
class UserLTEUnlockLTEMessage : public ExtensibleProtobufMessage {
    RECORD(UserLTEUnlockLTEMessage);

    int unlockOrder = 0;
    /// 0 until it is completed.
    int completionOrder = 0;
};

/// The player's current or last unlock weekend.
class UserLTEUnlockEventMessage : public ExtensibleProtobufMessage {
    RECORD(UserLTEUnlockEventMessage);

    int64_t eventId = 0;
    int tickets = 0;
    int ticketsEarned = 0;
    OrderedMap<int64_t, Ptr<UserLTEUnlockLTEMessage>> unlockedLTEs;
    bool showedPopup = false;
    int64_t lastVisitedLTEExpansion = 0;
    /// Rooms that cost half, because they were entered unfinished.
    OrderedSet<int64_t> cheaperExpansions;
    int cellsCompleted = 0;
    int initialIncompleteCount = 0;
    int initialUnstartedCount = 0;
    int initialDuplicateCount = 0;
    int unstartedCount = 0;
    int duplicateCount = 0;
    int startLevel = 0;
    bool isInitialized = false;
    bool isEligible = false;
};

/// The event rooms that old saves offered.
extern const ContributedField<OrderedMap<int64_t, bool>> kSavedOldEligibleLTEs;

/// The event room that the player is in; 0 for none.
extern const ContributedField<int64_t> kSavedCurrentLTERoom;

/// When the player was last reminded of an event room to come.
extern const ContributedField<int> kSavedLastUpcomingLTEReminder;

/// The event rooms that the player unlocked.
extern const ContributedField<std::vector<int64_t>> kSavedUnlockedLTEs;

/// The player's event rooms, by id.
extern const ContributedField<OrderedMap<int64_t, Ptr<UserLTEMessage>>> kSavedLTEs;

/// The country by which the event rooms were chosen.
extern const ContributedField<std::string> kSavedLTECountry;

/// When the player was last reminded of the running event room.
extern const ContributedField<int> kSavedLastCurrentLTEReminder;

/// The player's unlock weekend.
extern const ContributedField<Ptr<UserLTEUnlockEventMessage>> kSavedUnlockLTE;

/// When the player was last reminded of an unlock weekend to come.
extern const ContributedField<int64_t> kSavedLastUpcomingUnlockReminder;

/// The event rooms replaced by others, by id.
extern const ContributedField<OrderedMap<int64_t, Ptr<UserLTEReplacementMessage>>> kSavedLTEReplacements;

} // namespace velmora
