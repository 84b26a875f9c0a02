/*
 * Gives the members of the content messages their protobuf field numbers, by which encoded data is
 * matched to them. Three of the records are views of one content format: one leaves puzzles and
 * rooms as bytes, one decodes the rooms and one decodes the puzzles. They can read the same data
 * only while a number stands for the same content in the records that share it.
 */
#include "messages/content/ContextMessages.h"

#include "messages/base/Fields.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/ExpansionRoomMessage.h"
#include "messages/content/LocalizableStringMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/lte/LTEMessages.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/puzzle/PuzzleEditorMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/quests/QuestMessages.h"
#include "messages/vip/VIPMessages.h"

namespace velmora {

// The map values of fields 1 and 6 stay bytes. Protobuf writes bytes and an embedded message
// alike, as a length and then the content, so the same values can be decoded later as
// PuzzleMessages and ExpansionRoomMessages.
RECORD_FIELDS(RemoteContextMessage) {
    PROTO(1, puzzleBytes);
    PROTO(2, levelNodes);
    PROTO(4, expansions);
    PROTO(5, strings);
    PROTO(6, roomBytes);
    PROTO(8, limitedTimeEpisodes);
    PROTO(10, diyItems);
    PROTO(14, eventSchedulers);
    PROTO(20, vlmPuzzleMinVersions);
    PROTO(21, qftPuzzleMinVersions);
    PROTO(22, quests);
    PROTO(23, teamLocations);
    PROTO(24, socialAvatars);
    PROTO(25, expansionSchedule);
    PROTO(28, seasonPassThemedAssetBundleVersions);
    PROTO(30, autoRegisteredMessages);
    PROTO(31, legacy2VipChapterSchedule);
    PROTO(32, diyWorkshops);
    PROTO(33, puzzleSets);
    PROTO(34, puzzleSchedules);
    PROTO(35, expansionScheduleV2);
    PROTO(36, socialAvatarsV2);
    PROTO(37, expansionSchedulePortrait);
    PROTO(38, socialAvatarsPortrait);
    PROTO(39, diyInactiveCellRules);
}

// Field 6 is roomBytes in RemoteContextMessage. Fields 1, 2, 20, 21, 23 and 39 of that record have
// no member here to carry them.
RECORD_FIELDS(RemoteContextSerializationMessage) {
    PROTO(4, expansions);
    PROTO(5, strings);
    PROTO(6, rooms);
    PROTO(8, limitedTimeEpisodes);
    PROTO(10, diyItems);
    PROTO(14, eventSchedulers);
    PROTO(22, quests);
    PROTO(24, socialAvatars);
    PROTO(25, expansionSchedule);
    PROTO(28, seasonPassThemedAssetBundleVersions);
    PROTO(30, autoRegisteredMessages);
    PROTO(31, legacy2VipChapterSchedule);
    PROTO(32, diyWorkshops);
    PROTO(33, puzzleSets);
    PROTO(34, puzzleSchedules);
    PROTO(35, expansionScheduleV2);
    PROTO(36, socialAvatarsV2);
    PROTO(37, expansionSchedulePortrait);
    PROTO(38, socialAvatarsPortrait);
}

RECORD_FIELDS(PuzzleVariantMessage) {
    PROTO(1, puzzleIDs);
    PROTO(4, tutorialIDs);
    PROTO(5, lowPriorityIDs);
    PROTO(6, maxTutorialLevel);
    PROTO(7, firstRepeatIndex);
    PROTO(8, secondRepeatIndex);
}

// Field 1 reads what RemoteContextMessage keeps as puzzleBytes. Field 19 has no counterpart there.
RECORD_FIELDS(AppContextMessage) {
    PROTO(1, puzzles);
    PROTO(2, levelNodes);
    PROTO(19, variants);
    PROTO(20, vlmPuzzleMinVersions);
    PROTO(21, qftPuzzleMinVersions);
    PROTO(33, puzzleSets);
    PROTO(34, puzzleSchedules);
}

} // namespace velmora
