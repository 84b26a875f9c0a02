/*
 * Gives the GDT messages their protobuf field numbers and adds a user's GDT progress to the save.
 * Schedules, rewards and event data come first, followed by the user's records: an event lists
 * rounds, a round lists matches and a match lists expansions.
 */
#include "messages/pvp/GDTMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

RECORD_FIELDS(GDTEventInfoMessage) {
    PROTO(1, id);
    PROTO(2, gdtEventId);
    PROTO(3, expansionScheduleId);
    PROTO(4, rewardScheduleId);
}

RECORD_FIELDS(GDTExpansionScheduleMessage) {
    PROTO(1, id);
    PROTO(2, roundIndex);
    PROTO(3, expansionId);
    PROTO(4, itemCostScheduleId);
    PROTO(5, variant);
}

RECORD_FIELDS(GDTRewardScheduleMessage) {
    PROTO(1, id);
    PROTO(2, bracket);
    PROTO(3, rank);
    PROTO(4, rewardItemId);
    PROTO(5, rewardQuantity);
}

RECORD_FIELDS(GDTEventMessage) {
    PROTO(1, id);
    PROTO(2, gdtEventId);
    PROTO(3, localDays);
    PROTO(4, version);
    PROTO(5, globalStartTime);
    PROTO(6, globalEndTime);
    PROTO(7, expansionSchedule);
    PROTO(8, rewards);
    PROTO(9, experiment);
}

RECORD_FIELDS(UserGDTExpansionMessage) {
    PROTO(1, dayIndex);
    PROTO(2, expansionId);
    PROTO(3, expansionState);
    PROTO(4, version);
    PROTO(5, currency);
    PROTO(6, currencyEarned);
    PROTO(7, randomSeed);
    PROTO(8, shownTimeWarning);
    PROTO(9, startingLevel);
    PROTO(10, expansionVariant);
}

// Numbers identify the fields in data already stored, so a new field takes an unused number and
// existing ones keep theirs.
RECORD_FIELDS(UserGDTMatchMessage) {
    PROTO(1, matchId);
    PROTO(2, matchIndex);
    PROTO(3, roundIndex);
    PROTO(4, version);
    PROTO(5, matchState);
    PROTO(6, expansions);
    PROTO(7, lastUpdatedClient);
    PROTO(8, lastUpdatedServer);
    PROTO(9, advanced);
    PROTO(10, randomSeeds);
    PROTO(11, rank);
}

RECORD_FIELDS(UserGDTRoundMessage) {
    PROTO(1, roundIndex);
    PROTO(2, matches);
    PROTO(3, bracket);
    PROTO(4, completed);
}

RECORD_FIELDS(UserGDTEventMessage) {
    PROTO(1, gdtEventId);
    PROTO(2, rounds);
    PROTO(3, repeatedExpansionMap);
    PROTO(4, daysPlayedFlags);
    PROTO(5, daysPlayed);
    PROTO(6, lastDayIntroShown);
    PROTO(7, rewardsClaimed);
    PROTO(8, statsTracked);
    PROTO(9, top1kDiamondFinishes);
    PROTO(10, top1kGoldFinishes);
}

RECORD_FIELDS(GDTStateMessage) {
    PROTO(1, expansionId);
    PROTO(2, nextUpcomingReminder);
}

// Constructing this object is what adds the GDT record to the save, under number 197 and the name
// gdt. Both belong to the save format: changing them would cut off existing progress, and no other
// contribution may use the same number.
const ContributedField<Ptr<UserGDTEventMessage>> kSavedGDT(SaveContributions(), 197, "gdt");

} // namespace velmora
