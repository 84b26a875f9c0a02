/*
 * Ties the limited-time event messages to protobuf field numbers, decides when two events are the
 * same, and registers the saved fields for event rooms, reminders and unlock weekends. Schedules
 * and the player's progress are separate messages with their own numbering. The saved fields share
 * one numbering with those of other features, so a new one needs a number that is unused
 * everywhere.
 */
#include "messages/lte/LTEMessages.h"

#include "messages/base/Fields.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/SavedFields.h"

namespace velmora {

// A message of another type makes the cast give null, and the answer is then false. Comparing just
// the id agrees with GetHashCode, which is made from the id alone: equal events get equal hashes,
// and ids that differ only in their upper 32 bits share a hash but are still told apart here.
bool LTEMessage::Equals(const ProtobufMessage& other) const {
    const auto* lte = dynamic_cast<const LTEMessage*>(&other);
    return lte && lte->id == id;
}

// Judges by the first room's id; the rooms of parts 2 and 3 are not looked at.
bool LTEMessage::IsLTERoom() const {
    return ExpansionMessage::IsLTERoom(expansionId);
}

bool LTEMessage::IsDIY() const {
    return ExpansionMessage::IsDIY(expansionId);
}

// The numbers have gaps, such as 5 and 7, and a gap alone does not show that a number is free to
// use.
RECORD_FIELDS(LTEMessage) {
    PROTO(1, id);
    PROTO(2, expansionId);
    PROTO(3, startTime);
    PROTO(4, endTime);
    PROTO(6, currencyCode);
    PROTO(8, minVersion);
    PROTO(10, part2ExpansionId);
    PROTO(12, part3ExpansionId);
    PROTO(14, experiment);
    PROTO(15, tickets);
    PROTO(16, part2Tickets);
    PROTO(17, optionalPart2ExpansionId);
    PROTO(25, localStartDate);
    PROTO(27, localDays);
    PROTO(32, gameMode);
    PROTO(35, puzzleVariant);
}

// Numbers count per message: startTime is 7 here but 3 in LTEMessage, so lines cannot be copied
// from one to the other.
RECORD_FIELDS(UserLTEMessage) {
    PROTO(1, lteId);
    PROTO(2, expansions);
    PROTO(3, startLevel);
    PROTO(4, ticketCost);
    PROTO(7, startTime);
    PROTO(8, endTime);
    PROTO(12, ticketsEarned);
    PROTO(14, level);
    PROTO(17, gameMode);
    PROTO(18, puzzleVariant);
    PROTO(19, tickets);
    PROTO(20, zeroTicketPuzzles);
    PROTO(21, part2ResetState);
}

RECORD_FIELDS(UserLTEReplacementMessage) {
    PROTO(1, expansionId);
    PROTO(2, resetNeeded);
}

RECORD_FIELDS(LTEUnlockEventMessage) {
    PROTO(1, id);
    PROTO(2, localStartDate);
    PROTO(3, localDays);
    PROTO(4, eventType);
}

RECORD_FIELDS(UserLTEUnlockLTEMessage) {
    PROTO(1, unlockOrder);
    PROTO(2, completionOrder);
}

RECORD_FIELDS(UserLTEUnlockEventMessage) {
    PROTO(1, eventId);
    PROTO(2, tickets);
    PROTO(3, ticketsEarned);
    PROTO(4, unlockedLTEs);
    PROTO(5, showedPopup);
    PROTO(7, lastVisitedLTEExpansion);
    PROTO(8, cheaperExpansions);
    PROTO(9, cellsCompleted);
    PROTO(10, initialIncompleteCount);
    PROTO(11, initialUnstartedCount);
    PROTO(12, initialDuplicateCount);
    PROTO(13, unstartedCount);
    PROTO(14, duplicateCount);
    PROTO(15, startLevel);
    PROTO(16, isInitialized);
    PROTO(17, isEligible);
}

const ContributedField<OrderedMap<int64_t, bool>> kSavedOldEligibleLTEs(SaveContributions(), 92,
                                                                        "_deprecated_eligibleLTEs");

const ContributedField<int64_t> kSavedCurrentLTERoom(SaveContributions(), 94, "currentLTExpansionID");

const ContributedField<int> kSavedLastUpcomingLTEReminder(SaveContributions(), 97, "lastUpcomingLTEReminder");

const ContributedField<std::vector<int64_t>> kSavedUnlockedLTEs(SaveContributions(), 104, "unlockedLTEs");

const ContributedField<OrderedMap<int64_t, Ptr<UserLTEMessage>>> kSavedLTEs(SaveContributions(), 106, "ltes");

const ContributedField<std::string> kSavedLTECountry(SaveContributions(), 108, "lteCountry");

const ContributedField<int> kSavedLastCurrentLTEReminder(SaveContributions(), 140, "lastCurrentLTEReminder");

const ContributedField<Ptr<UserLTEUnlockEventMessage>> kSavedUnlockLTE(SaveContributions(), 185, "unlockLTE");

// Holds 64 bits, unlike the two int reminders above, so it should not be narrowed when handled
// alongside them.
const ContributedField<int64_t> kSavedLastUpcomingUnlockReminder(SaveContributions(), 186,
                                                                 "lastUpcomingLTEUnlockReminder");

const ContributedField<OrderedMap<int64_t, Ptr<UserLTEReplacementMessage>>>
    kSavedLTEReplacements(SaveContributions(), 201, "lteReplacements");

} // namespace velmora
