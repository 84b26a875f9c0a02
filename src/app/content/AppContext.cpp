/*
 * Merges the content parts into one set in memory and answers lookups of rooms, cells and
 * conversations from it. Rebuild empties the merged maps, takes in the parts in order, lets the
 * features and the repeated rooms build on the result, then resets the caches and converts
 * rewards. Lookups prefer the room that HomeController is showing. Other rooms are parsed from
 * their bytes when first asked for and kept in `rooms` until the next cache reset. Bytes of remote
 * rooms are requested through Tracker, and GetRoom can use them once they are in roomBytes.
 */
#include "app/content/AppContext.h"

#include "app/App.h"
#include "app/backend/BackendAddress.h"
#include "app/backend/Tracker.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerExpansions.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Log.h"
#include "game/levels/PuzzleManager.h"
#include "home/HomeController.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RepeatedExpansionManager.h"
#include "home/rooms/RoomCache.h"
#include "home/rooms/RoomQueries.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ContextMessages.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionRoomMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {

namespace {

constexpr char kProductShortName[] = "velmora";

// If two parts hold the same id, an ordinary room stays as the first part had it, while a remote
// room is replaced by the later one.
template <class Map>
void MergeRooms(Map& rooms, const Map& more) {
    for (const auto& [id, room] : more) {
        if (!rooms.contains(id) || ExpansionMessage::IsRemoteExpansion(id)) {
            rooms[id] = room;
        }
    }
}

/// A cell is never priced below nothing, whatever a damaged or hostile part of the content says: buying it would pay
/// the player instead.
void PriceAtNothingAtLeast(CellMap& cells) {
    // The map is const but the cells are shared, so the new price is written into the part's own
    // message and holds for whoever else uses it.
    for (const auto& [id, cell] : cells) {
        if (cell && cell->cost < 0) {
            Log::Warning("Cell {0} is priced at {1}: it costs nothing instead", id, cell->cost);
            cell->cost = 0;
        }
    }
}

// Covers the cells of each room and those of its variants, passing over null rooms and null
// variants.
void PriceAtNothingAtLeast(const OrderedMap<int64_t, Ptr<ExpansionMessage>>& rooms) {
    for (const auto& [id, room] : rooms) {
        if (!room) {
            continue;
        }
        PriceAtNothingAtLeast(room->cells);
        for (const auto& [number, variant] : room->variants) {
            if (variant) {
                PriceAtNothingAtLeast(variant->cells);
            }
        }
    }
}

// An empty collection means that the part has nothing to say on the matter, so a part cannot clear
// what an earlier one set.
template <class Collection>
void ReplaceUnlessEmpty(Collection& collection, const Collection& replacement) {
    if (!replacement.empty()) {
        collection = replacement;
    }
}

// Null unless there is a home and this very room is its active one.
Ref<HomeController> HomeShowing(int64_t roomId) {
    const Ref<HomeController> home = HomeController::Instance();
    return home && home->ActiveExpansionID() == roomId ? home : nullptr;
}

} // namespace

// The parts must not be null. Their order decides which one wins.
void AppContext::Rebuild(const std::vector<Ptr<RemoteContextMessage>>& parts) {
    Log::Info("AppContext.Rebuild()");
    // Resets only the MergedContent base. The members of AppContext itself, such as the room order
    // and the records of downloads, are not touched here.
    static_cast<MergedContent&>(*this) = {};
    for (const Ptr<RemoteContextMessage>& part : parts) {
        Merge(*part);
    }
    // A room whose bytes have now arrived needs no record. The others keep theirs, so that
    // DownloadRoomBytes can still tell that they were asked for.
    std::erase_if(_activeRoomBytesDownloads, [this](const auto& entry) { return roomBytes.contains(entry.first); });
    for (const auto& item : Contributions<ContextSteps>::All()) {
        if (item.entry.merged) {
            item.entry.merged(*this, parts);
        }
    }
    RepeatedExpansionManager::Instance().UpdateContextExpansions();
    for (const auto& item : Contributions<ContextSteps>::All()) {
        if (item.entry.rebuilt) {
            item.entry.rebuilt();
        }
    }

    // Comes after the content and the repeated rooms are complete, so that nothing cached from the
    // previous content is kept in `rooms`. Postprocess converts without a reset of its own.
    ResetCache();
    Postprocess();
}

void AppContext::Merge(const RemoteContextMessage& part) {
    CopyFrom(puzzleBytes, part.puzzleBytes);
    CopyFrom(levelNodes, part.levelNodes);
    CopyFrom(puzzleSets, part.puzzleSets);
    CopyFrom(puzzleSchedules, part.puzzleSchedules);
    CopyFrom(puzzleMinVersions, part.vlmPuzzleMinVersions);
    CopyFrom(strings, part.strings);
    CopyFrom(quests, part.quests);
    PriceAtNothingAtLeast(part.expansions);
    MergeRooms(expansions, part.expansions);
    MergeRooms(roomBytes, part.roomBytes);
    ReplaceUnlessEmpty(teamLocations, part.teamLocations);
    ReplaceUnlessEmpty(limitedTimeEpisodes, part.limitedTimeEpisodes);
    ReplaceUnlessEmpty(seasonPassThemedAssetBundleVersions, part.seasonPassThemedAssetBundleVersions);
    MergeLayout(part);
    if (part.autoRegisteredMessages) {
        autoRegisteredMessages = part.autoRegisteredMessages;
    }
    for (const Ptr<DIYItemMessage>& item : part.diyItems) {
        diyItems[item->id] = item;
    }
    for (const Ptr<DIYWorkshopMessage>& workshop : part.diyWorkshops) {
        diyWorkshops[workshop->id] = workshop;
    }
    // A later rule for the same room and category replaces the whole list of cells; the two lists
    // are not joined.
    for (const Ptr<DIYInactiveCellRuleMessage>& rule : part.diyInactiveCellRules) {
        diyInactiveCellRules[{rule->diyExpansionId, rule->category}] = rule->inactiveCells;
    }
}

// Exactly one of three layouts is read from each part. Portrait mode from V2 up outranks the
// experiment, which outranks the default.
void AppContext::MergeLayout(const RemoteContextMessage& part) {
    // Each list is judged on its own: a part with avatars but no room order changes the avatars
    // and leaves the order as it was.
    auto take = [this](const auto& avatars, const auto& roomOrder) {
        ReplaceUnlessEmpty(socialAvatars, avatars);
        ReplaceUnlessEmpty(expansionSchedule, roomOrder);
    };
    if (App::Config().GetPortraitMode() >= PortraitMode::V2) {
        take(part.socialAvatarsPortrait, part.expansionSchedulePortrait);
    } else if (Experiment795_First12Rooms::Enabled()) {
        take(part.socialAvatarsV2, part.expansionScheduleV2);
    } else {
        take(part.socialAvatars, part.expansionSchedule);
    }
}

void AppContext::ResetCache() {
    PuzzleManager::Instance().ResetCache();
    for (const auto& item : Contributions<ContextSteps>::All()) {
        if (item.entry.cacheReset) {
            item.entry.cacheReset();
        }
    }
    // GetRoom has to ask RoomCache again after this, with whatever bytes roomBytes then holds.
    rooms.clear();
}

// Item ids are overwritten inside the messages, so an unforced call does nothing after the first
// conversion. Postprocess forces it, because a rebuild may have brought in other messages.
void AppContext::ConvertOldPuzzleEngineToNewRewards(bool force, bool resetCache) {
    if (!UserAccount().IsNewPuzzleEngineAndEconomy() || (_rewardsConverted && !force)) {
        return;
    }
    if (autoRegisteredMessages) {
        for (const auto& item : autoRegisteredMessages->seasonPassRewardScheduleItems) {
            item->rewardItemId =
                AppConfig::GetOldPuzzleEngineToNewItemId(item->rewardItemId, "Season Pass Reward Schedule");
        }
    }
    _rewardsConverted = true;
    if (resetCache) {
        ResetCache();
    }
}

int AppContext::UserID() const {
    const Ptr<AppStateMessage> state = App::State();
    return state ? state->NumericUserID() : 0;
}

Ptr<ExpansionMessage> AppContext::GetExpansion(int64_t expansionID) {
    const Ref<HomeController> home = HomeShowing(expansionID);
    // If the home shows this room but has no message for it yet, the merged content answers
    // instead.
    return home && home->ActiveExpansion() ? home->ActiveExpansion() : GetValueOrDefault(expansions, expansionID);
}

Ptr<CellMessage> AppContext::GetCell(int64_t cellId) {
    // The cell id itself tells which room it belongs to, so callers need not know the room.
    const int64_t roomId = CellMessage::GetExpansionId(cellId);
    const Ptr<ExpansionMessage> room = GetExpansion(roomId);
    if (!room) {
        Log::Info("GetCell: no expansion for expansion id: {0}", roomId);
        return nullptr;
    }
    const Ptr<CellMessage> cell = GetValueOrDefault(Cells(*room), cellId);
    if (!cell) {
        Log::Info("GetCell: No cell in expansion {0} for cell id: {1}", roomId, cellId);
    }
    return cell;
}

Ptr<ExpansionRoomMessage> AppContext::GetRoom(int64_t id) {
    if (const Ref<HomeController> home = HomeShowing(id); home && home->ActiveExpansionRoom()) {
        return home->ActiveExpansionRoom();
    }
    // A null entry does not count as found, and the room is then looked for in the bytes again.
    if (const Ptr<ExpansionRoomMessage> room = GetValueOrDefault(rooms, id)) {
        return room;
    }
    // A repeated room has no bytes of its own here: it is parsed from those of its base room, but
    // under its own id, and is kept apart from the base in `rooms`.
    const auto bytes = roomBytes.find(ExpansionMessage::GetRepeatedExpansionBaseId(id));
    if (bytes == roomBytes.end()) {
        return nullptr;
    }
    return rooms[id] = RoomCache::Instance().Parse(id, bytes->second);
}

// Asks RoomCache rather than `rooms`, so clearing `rooms` does not by itself change the answer.
bool AppContext::IsRoomLoaded(int64_t id) const {
    return RoomCache::Instance().IsCached(id);
}

// Works on the base id, so all repeats of a room share one download. Returns quietly without a
// state, for a room that is not remote and for bytes that are already here.
void AppContext::DownloadRoomBytes(int64_t expansionId) {
    const int64_t baseId = ExpansionMessage::GetRepeatedExpansionBaseId(expansionId);
    const Ptr<AppStateMessage> state = App::State();
    if (!state || !ExpansionMessage::IsRemoteExpansion(baseId) || roomBytes.contains(baseId)) {
        return;
    }
    const int version = state->remoteContextVersion;
    const std::string root = BackendAddress::RemoteContextRoot();
    const std::string mainPath = Format("{0}/v1/data_{1}_r{2}_gzip.bytes", root, kProductShortName, version);
    // The main file of this version has to be among the listed paths before a room file is derived
    // from the same version. With version 12 the main file ends in data_velmora_r12_gzip.bytes,
    // and that of room 345 in data_velmora_r12_rb345_gzip.bytes.
    if (std::ranges::find(state->remoteContextPaths, mainPath) == state->remoteContextPaths.end()) {
        const std::string error = "Remote context does not contain required partial file " + mainPath + "!";
        Log::Error(error);
        Breadcrumbs::ReportError(error);
        return;
    }
    // A request of another version, or one whose batch is over, will bring nothing any more.
    if (GetValueOrDefault(_activeRoomBytesDownloads, baseId, -1) == version &&
        Tracker::Instance().IsProcessingRemotePaths()) {
        return;
    }
    // Recorded before the load is requested, so that another call for the same version is dropped
    // while Tracker is still processing paths.
    _activeRoomBytesDownloads[baseId] = version;
    const std::string path = Format("{0}/v1/data_{1}_r{2}_rb{3}_gzip.bytes", root, kProductShortName, version, baseId);
    Log::Info("Downloading room bytes for expansion {0} from {1}", baseId, path);
    Tracker::Instance().LoadRuntimeContextPath(path);
}

// No value means that neither the category nor category 0 has a rule. A rule with an empty list is
// still a rule, and stops the search.
std::optional<std::vector<int64_t>> AppContext::GetDIYInactiveCells(int64_t diyExpansionId, int category) const {
    for (const int candidate : {category, 0}) {
        if (const auto rule = diyInactiveCellRules.find({diyExpansionId, candidate});
            rule != diyInactiveCellRules.end()) {
            return rule->second;
        }
    }
    return std::nullopt;
}

std::vector<Ptr<ConversationMessage>> AppContext::GetCellConversations(int64_t cellId) {
    const int64_t roomId = CellMessage::GetExpansionId(cellId);
    // The debug switch silences conversations except in rooms for which IsAgainstOthers holds.
    const bool isSkipped = AppConfig::DEBUG_SKIP_NARRATIVE() && !FeatureRooms::IsAgainstOthers(roomId);
    // A skipped room is not even fetched, which saves parsing it.
    const Ptr<ExpansionRoomMessage> room = isSkipped ? nullptr : GetRoom(roomId);
    if (!room) {
        return {};
    }
    const int variantNumber = UserRooms().GetExpansionVariant(roomId);
    // Variant numbers up to 1 mean the room's own conversations; 2 looks up variants[2].
    if (variantNumber <= 1) {
        return GetValueOrDefault(room->cellConversations, cellId);
    }
    const Ptr<ExpansionRoomVariantMessage> variant = GetValueOrDefault(room->variants, variantNumber);
    // A missing variant gives no conversations; the room's own are not used in its place.
    return variant ? GetValueOrDefault(variant->cellConversations, cellId) : std::vector<Ptr<ConversationMessage>>();
}

} // namespace velmora
