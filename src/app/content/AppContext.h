#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class AvatarMessage;
class CellMessage;
class ConversationMessage;
class DIYItemMessage;
class DIYWorkshopMessage;
class ExpansionMessage;
class ExpansionRoomMessage;
class LTEMessage;
class LevelNodeMessage;
class LocalizableStringMessage;
class PuzzleItemMessage;
class QuestMessage;
class RemoteContextAutoMessage;
class RemoteContextMessage;

/// What every rebuild gathers afresh from the content files. The messages are shared with those files.
struct MergedContent {
    OrderedMap<int, Bytes> puzzleBytes;
    OrderedMap<int, Ptr<LevelNodeMessage>> levelNodes;
    OrderedMap<int, std::string> puzzleMinVersions;
    /// The puzzle ids of each set, and the set ids of each schedule.
    OrderedMap<int, std::vector<int>> puzzleSets;
    OrderedMap<int, std::vector<int>> puzzleSchedules;
    OrderedMap<int64_t, Ptr<ExpansionMessage>> expansions;
    OrderedMap<int64_t, Bytes> roomBytes;
    OrderedMap<std::string, Ptr<LocalizableStringMessage>> strings;
    OrderedMap<std::string, std::vector<Ptr<QuestMessage>>> quests;
    OrderedMap<int64_t, Ptr<DIYItemMessage>> diyItems;
    OrderedMap<int, Ptr<DIYWorkshopMessage>> diyWorkshops;
    /// By room and category.
    std::map<std::pair<int64_t, int>, std::vector<int64_t>> diyInactiveCellRules;
    std::vector<Ptr<LTEMessage>> limitedTimeEpisodes;
    OrderedMap<std::string, Ptr<LocalizableStringMessage>> teamLocations;
    std::vector<Ptr<AvatarMessage>> socialAvatars;
    OrderedMap<std::string, int> seasonPassThemedAssetBundleVersions;
};

/// What features work out from the content, each told in the order of its key when the content changes.
struct ContextSteps {
    struct Entry {
        /// The parts are merged into `content`, before the repeated rooms are made.
        void (*merged)(MergedContent& content, const std::vector<Ptr<RemoteContextMessage>>& parts) = nullptr;
        /// After the repeated rooms, before the caches are reset.
        void (*rebuilt)() = nullptr;
        /// What a feature worked out from the content or the player is out of date.
        void (*cacheReset)() = nullptr;
    };
};

/// The game's content in memory, reached as `App::Context()`. It is rebuilt in place when the content files change.
class AppContext : public Object, public MergedContent {
public:
    /// Later parts win, except that the first to hold an ordinary room keeps it.
    void Rebuild(const std::vector<Ptr<RemoteContextMessage>>& parts);
    /// Makes the features forget what they have worked out from the content.
    void ResetCache();
    void ConvertOldPuzzleEngineToNewRewards(bool force, bool resetCache);
    void Postprocess() { ConvertOldPuzzleEngineToNewRewards(true, false); }
    /// The number in the backend's id for this player, or 0.
    int UserID() const;

    /// These three are null for what the content lacks. The room on screen keeps its messages across a rebuild.
    Ptr<ExpansionMessage> GetExpansion(int64_t expansionID);
    Ptr<CellMessage> GetCell(int64_t cellId);
    Ptr<ExpansionRoomMessage> GetRoom(int64_t id);
    bool IsRoomLoaded(int64_t id) const;
    /// Fetches the data of a remote room, unless it is here or on its way.
    void DownloadRoomBytes(int64_t expansionId);

    /// A category without a rule of its own takes that of category 0.
    std::optional<std::vector<int64_t>> GetDIYInactiveCells(int64_t diyExpansionId, int category) const;
    std::vector<Ptr<ConversationMessage>> GetCellConversations(int64_t cellId);
    bool HasCellConversations(int64_t cellId) { return !GetCellConversations(cellId).empty(); }

    // These two outlast a rebuild in which no part has them.
    std::vector<int64_t> expansionSchedule;
    Ptr<RemoteContextAutoMessage> autoRegisteredMessages;

    // Set by the game state.
    OrderedMap<int, Ptr<PuzzleItemMessage>> puzzleItems;
    OrderedMap<std::string, std::vector<int>> itemCostSchedule;
    std::vector<std::string> teamAvatars;
    std::vector<Ptr<ExpansionMessage>> availableExpansions;

private:
    void Merge(const RemoteContextMessage& part);
    void MergeLayout(const RemoteContextMessage& part);

    OrderedMap<int64_t, Ptr<ExpansionRoomMessage>> rooms;
    /// The content version under which each room was last asked for.
    std::map<int64_t, int> _activeRoomBytesDownloads;
    bool _rewardsConverted = false;
};

} // namespace velmora
