#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

class AvatarMessage;
class DIYInactiveCellRuleMessage;
class DIYItemMessage;
class DIYWorkshopMessage;
class EventSchedulerMessage;
class ExpansionMessage;
class ExpansionRoomMessage;
class LTEMessage;
class Legacy2VIPChapterScheduleMessage;
class LevelNodeMessage;
class LocalizableStringMessage;
class PuzzleMessage;
class QuestMessage;
class RemoteContextAutoMessage;

/// One file of content, packaged or downloaded. Puzzles and room data stay encoded until they are needed.
class RemoteContextMessage : public ProtobufMessage {
    RECORD(RemoteContextMessage);

    /// Encoded PuzzleMessages, by puzzle id.
    OrderedMap<int, Bytes> puzzleBytes;
    OrderedMap<int, Ptr<LevelNodeMessage>> levelNodes;
    OrderedMap<int64_t, Ptr<ExpansionMessage>> expansions;
    OrderedMap<std::string, Ptr<LocalizableStringMessage>> strings;
    /// Encoded ExpansionRoomMessages, by room id.
    OrderedMap<int64_t, Bytes> roomBytes;
    std::vector<Ptr<LTEMessage>> limitedTimeEpisodes;
    std::vector<Ptr<DIYItemMessage>> diyItems;
    std::vector<Ptr<EventSchedulerMessage>> eventSchedulers;
    /// The lowest app version that may play a puzzle.
    OrderedMap<int, std::string> vlmPuzzleMinVersions;
    OrderedMap<int, std::string> qftPuzzleMinVersions;
    OrderedMap<std::string, std::vector<Ptr<QuestMessage>>> quests;
    OrderedMap<std::string, Ptr<LocalizableStringMessage>> teamLocations;
    std::vector<Ptr<AvatarMessage>> socialAvatars;
    std::vector<int64_t> expansionSchedule;
    OrderedMap<std::string, int> seasonPassThemedAssetBundleVersions;
    Ptr<RemoteContextAutoMessage> autoRegisteredMessages;
    std::vector<Ptr<Legacy2VIPChapterScheduleMessage>> legacy2VipChapterSchedule;
    std::vector<Ptr<DIYWorkshopMessage>> diyWorkshops;
    /// The puzzle ids of each set.
    OrderedMap<int, std::vector<int>> puzzleSets;
    /// The set ids of each schedule.
    OrderedMap<int, std::vector<int>> puzzleSchedules;
    std::vector<int64_t> expansionScheduleV2;
    std::vector<Ptr<AvatarMessage>> socialAvatarsV2;
    std::vector<int64_t> expansionSchedulePortrait;
    std::vector<Ptr<AvatarMessage>> socialAvatarsPortrait;
    std::vector<Ptr<DIYInactiveCellRuleMessage>> diyInactiveCellRules;
};

/// The rooms of a content file with their data decoded, which has the same bytes as leaving it encoded.
class RemoteContextSerializationMessage : public ProtobufMessage {
    RECORD(RemoteContextSerializationMessage);

    OrderedMap<int64_t, Ptr<ExpansionMessage>> expansions;
    OrderedMap<std::string, Ptr<LocalizableStringMessage>> strings;
    OrderedMap<int64_t, Ptr<ExpansionRoomMessage>> rooms;
    std::vector<Ptr<LTEMessage>> limitedTimeEpisodes;
    std::vector<Ptr<DIYItemMessage>> diyItems;
    std::vector<Ptr<EventSchedulerMessage>> eventSchedulers;
    OrderedMap<std::string, std::vector<Ptr<QuestMessage>>> quests;
    std::vector<Ptr<AvatarMessage>> socialAvatars;
    std::vector<int64_t> expansionSchedule;
    OrderedMap<std::string, int> seasonPassThemedAssetBundleVersions;
    Ptr<RemoteContextAutoMessage> autoRegisteredMessages;
    std::vector<Ptr<Legacy2VIPChapterScheduleMessage>> legacy2VipChapterSchedule;
    std::vector<Ptr<DIYWorkshopMessage>> diyWorkshops;
    OrderedMap<int, std::vector<int>> puzzleSets;
    OrderedMap<int, std::vector<int>> puzzleSchedules;
    std::vector<int64_t> expansionScheduleV2;
    std::vector<Ptr<AvatarMessage>> socialAvatarsV2;
    std::vector<int64_t> expansionSchedulePortrait;
    std::vector<Ptr<AvatarMessage>> socialAvatarsPortrait;

    /// Not saved.
    bool bundled = false;
};

/// One order in which puzzles are played.
class PuzzleVariantMessage : public ProtobufMessage {
    RECORD(PuzzleVariantMessage);

    std::vector<int> puzzleIDs;
    std::vector<int> tutorialIDs;
    std::vector<int> lowPriorityIDs;
    int maxTutorialLevel = 0;
    int firstRepeatIndex = 0;
    int secondRepeatIndex = 0;
};

/// The puzzles of a content file, decoded.
class AppContextMessage : public ProtobufMessage {
    RECORD(AppContextMessage);

    OrderedMap<int, Ptr<PuzzleMessage>> puzzles;
    OrderedMap<int, Ptr<LevelNodeMessage>> levelNodes;
    OrderedMap<int, Ptr<PuzzleVariantMessage>> variants;
    OrderedMap<int, std::string> vlmPuzzleMinVersions;
    OrderedMap<int, std::string> qftPuzzleMinVersions;
    OrderedMap<int, std::vector<int>> puzzleSets;
    OrderedMap<int, std::vector<int>> puzzleSchedules;
};

} // namespace velmora
