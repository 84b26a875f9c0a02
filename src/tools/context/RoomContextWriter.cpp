/*
 * Turns the authored tables into a packaged context, a remote one or both, as the options ask. The
 * static Process cuts the tables down for each context and gives a writer a test for the rooms
 * that belong there. The writer's own Process fills _context in steps: orders and texts, events,
 * rooms, then what depends on the written rooms. Choosing rooms goes together with pruning: the
 * PVP, GDT and VIP steps drop schedule rows that aren't ready and answer the rooms still needed,
 * and ProcessRooms skips unused rooms unless they are always written.
 */
#include "tools/context/RoomContextWriter.h"

#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "tools/context/AutoRegisteredRows.h"
#include "tools/context/EventScheduleWriter.h"
#include "tools/context/RoomWriter.h"

namespace velmora {

namespace {

using Document = PreTransformRoomJsonMessage;
using Room = ExpansionMessage;

const std::set<int64_t> kAlwaysWrittenRooms = {200, 201, 423, 424,  425,  426,  427, 428,
                                               429, 52,  77,  4000, 4001, 4002, 4003};
const std::set<int64_t> kAlwaysRewardedRooms = {4127, 4128, 4129, 4124, 4125, 4126, 4103, 4104,
                                                4105, 4106, 4107, 4108, 4121, 4122, 4123};
constexpr int64_t kRoomsBuildRoom = 200;

bool IsMatchOrVIPRoom(int64_t id) {
    return Room::IsPVP(id) || Room::IsGDT(id) || Room::IsVIP(id);
}

bool IsPackagedRoom(int64_t id, const ContentBuildSettings& settings) {
    // A rooms build widens the package by room 200 and by the match and VIP rooms; other builds
    // take only normal rooms and the placeholder.
    bool forRoomsBuild = settings.IsRoomsBuild && (id == kRoomsBuildRoom || IsMatchOrVIPRoom(id));
    return Room::IsValidExpansion(id) && (id == Room::kPlaceholderId || Room::IsNormalExpansion(id) || forRoomsBuild);
}

bool IsRemoteRoom(int64_t id, const Document& document, const ContentBuildSettings& settings) {
    if (Room::IsNormalExpansion(id) || !Room::IsValidExpansion(id)) {
        return false;
    }
    // A row counts with any of its three room columns, so a two-part event brings both of its
    // rooms, but only once it is readyToGo.
    auto usesRoom = [id](const Ptr<LTEJson>& row) {
        return row->readyToGo &&
               (row->expansionID == id || row->part2ExpansionID == id || row->optionalPart2ExpansionId == id);
    };
    return settings.IsArtTestingBuild || settings.debugRooms.contains(id) || IsMatchOrVIPRoom(id) ||
           Room::IsRewardedFurniture(id) || std::ranges::any_of(document.productionLTEs, usesRoom) ||
           std::ranges::any_of(document.productionLTEsLegacy, usesRoom);
}

Document PackagedTables(const Document& document) {
    // Tables that aren't copied here stay empty in the packaged context, among them the events,
    // the avatars and the DIY tables. A new table has to be added here to reach it.
    Document tables;
    tables.rooms = document.rooms;
    tables.altRooms = document.altRooms;
    tables.cells = document.cells;
    tables.altCells = document.altCells;
    tables.cellCustomCategories = document.cellCustomCategories;
    tables.narratives = document.narratives;
    tables.altNarratives = document.altNarratives;
    tables.mustHaves = document.mustHaves;
    tables.altMustHaves = document.altMustHaves;
    tables.appStrings = document.appStrings;
    tables.quests = document.quests;
    tables.teamLocations = document.teamLocations;
    tables.expansionSchedule = document.expansionSchedule;
    tables.expansionScheduleV2 = document.expansionScheduleV2;
    return tables;
}

Document RemoteTables(Document tables) {
    // The webstore rows are picked out before appStrings is overwritten with the tutorial rows, as
    // they would be gone afterwards.
    Rows<AppStringJson> webstore =
        RowsWhere(tables.appStrings, [](auto& row) { return row.key.starts_with("WEBSTORE:"); });
    tables.appStrings =
        RowsWhere(tables.appStrings, [](auto& row) { return row.key.find("ARCTIC_TUTORIAL") != row.key.npos; });
    tables.appStrings.insert(tables.appStrings.end(), webstore.begin(), webstore.end());
    tables.quests.clear();
    tables.teamLocations.clear();
    tables.expansionSchedule.clear();
    tables.expansionScheduleV2.clear();
    return tables;
}

/// Drops the entries of the schedules that no ready event uses, and answers the rooms of the rest.
template <class Info, class Entry, class IsReady>
std::set<int64_t> PruneToReadySchedules(const Rows<Info>& infos, Rows<Entry>& schedule, IsReady isReady) {
    // Infos point to a schedule by expansionScheduleId, and several entries may share one schedule
    // id. If the ready infos name only schedule 3, its entries for rooms 70 and 71 stay, an entry
    // of schedule 4 goes, and the answer is {70, 71}. The infos themselves aren't pruned.
    std::set<int> ready;
    for (const Ptr<Info>& info : RowsWhere(infos, isReady)) {
        ready.insert(info->expansionScheduleId);
    }
    schedule = RowsWhere(schedule, [&](const Entry& entry) { return ready.contains(entry.id); });
    std::set<int64_t> rooms;
    for (const Ptr<Entry>& entry : schedule) {
        rooms.insert(entry->expansionId);
    }
    return rooms;
}

void ShareBundles(const Room& primary, Room& branch) {
    // Each branch learns the whole family: if room 10 branches to 11 and 12, both end up with
    // primary 10, secondary 11 and third 12.
    branch.primaryExpansionId = primary.id;
    branch.secondaryExpansionId = primary.secondaryExpansionId;
    if (primary.thirdExpansionId >= 1) {
        branch.thirdExpansionId = primary.thirdExpansionId;
    }
    branch.SetUiBundleName2021(primary.UiBundleName2021());
    branch.SetUiBundleName(primary.UiBundleName());
    branch.uiBundleNameLegacy = primary.uiBundleNameLegacy;
    branch.SetNarrativeBundleNames2021(primary.NarrativeBundleNames2021());
    branch.SetNarrativeBundleNames(primary.NarrativeBundleNames());
    branch.narrativeBundleNameLegacy = primary.narrativeBundleNameLegacy;
}

} // namespace

RoomContextWriter::Contexts RoomContextWriter::Process(const Document& document, ProcessOptions options,
                                                       const ContentBuildSettings& settings) {
    Contexts contexts;
    if (options & BundleContext) {
        contexts.bundled = RoomContextWriter(PackagedTables(document), settings, nullptr).Process([&](int64_t id) {
            return IsPackagedRoom(id, settings);
        });
    }
    // The packaged context comes first because the remote one chooses its avatars by the packaged
    // room orders. With RemoteContext alone, bundled is null and no avatars are written.
    if (options & RemoteContext) {
        contexts.remote =
            RoomContextWriter(RemoteTables(document), settings, contexts.bundled).Process([&](int64_t id) {
                return IsRemoteRoom(id, document, settings);
            });
    }
    return contexts;
}

// Tables and settings are held by reference. The temporary tables from the static Process live
// until the end of the full expression, which includes the chained call; a writer kept in a
// variable would outlive them. _context is made with the object and only added to, so a writer
// serves one run.
RoomContextWriter::RoomContextWriter(const Document& tables, const ContentBuildSettings& settings,
                                     const Ptr<RemoteContextMessage>& bundled)
    : _tables(tables), _settings(settings), _bundled(bundled) {}

Ptr<RemoteContextMessage> RoomContextWriter::Process(const std::function<bool(int64_t)>& acceptedRooms) {
    ProcessExpansionSchedules();
    ProcessStrings();
    ProcessQuests();
    ProcessSocialAvatars();
    ProcessTeamLocations();
    ProcessSeasonPassThemeInfo();
    ProcessSeasonPassThemedAssetBundles();
    const Rows<LTEJson> lteRows = GetLTEs(_tables.productionLTEs, _tables.productionLTEsLegacy);
    _context->limitedTimeEpisodes = ProcessLTEs(RollLTEs(lteRows, Today()));
    // An authored board belongs to the fixed event of its date; the events that roll are given boards of their own.
    const Rows<LTEMessage> fixedLTEs = ProcessLTEs(RowsWhere(lteRows, [](const LTEJson& row) { return !row.rolling; }));
    _context->eventSchedulers = ProcessEventSchedulers(_tables.eventSchedulers, fixedLTEs, Today());
    _context->autoRegisteredMessages = ProcessAutoRegisteredJson(_tables.autoRegisteredJson);

    // Needs the orders, eventSchedulers and autoRegisteredMessages in place, since the steps that
    // choose rooms read them from _context. The branch links and the DIY items and workshops
    // follow because they look into the rooms written here.
    ProcessRooms(acceptedRooms);
    LinkBranchRooms();
    ProcessDIYItems();
    ProcessDIYWorkshops();
    ProcessDIYInactiveCellRules();
    GenerateEvents(_context->eventSchedulers, _context->limitedTimeEpisodes, Today());
    return _context;
}

bool RoomContextWriter::HasReadyEvent(int id, std::string_view typePrefix) const {
    return std::ranges::any_of(_tables.eventSchedulers, [&](const Ptr<EventSchedulerJson>& row) {
        return row->id == id && (row->readyToGo || _settings.IsRoomsBuild) && row->eventType.starts_with(typePrefix);
    });
}

RoomContextWriter::RoomIds RoomContextWriter::ProcessRewardedFurniture() const {
    // Without authored events not even kAlwaysRewardedRooms is answered, so ProcessRooms counts
    // the rewarded rooms as unused.
    if (!_context->autoRegisteredMessages || _tables.eventSchedulers.empty()) {
        return {};
    }
    RoomIds rooms = kAlwaysRewardedRooms;
    for (const Ptr<SeasonPassEventInfoMessage>& season : _context->autoRegisteredMessages->seasonPassEventInfo) {
        const bool ready = HasReadyEvent(season->id, "season_pass_v") || IsSeasonPassSeriesSeason(season->id);
        if (season->specialPremiumRewardDiyItemId > 0 && ready) {
            rooms.insert(season->specialPremiumRewardDiyItemId);
        }
    }
    return rooms;
}

RoomContextWriter::RoomIds RoomContextWriter::ProcessPVP() {
    Ptr<RemoteContextAutoMessage> tables = _context->autoRegisteredMessages;
    if (!tables) {
        return {};
    }
    // The first authored season is also every weekly season's: the schedule names them by the week, more than a year
    // either side of the build, so that a schedule written on another day still finds its seasons.
    std::set<int> weekly;
    if (!tables->pvpEventInfo.empty() && !_tables.eventSchedulers.empty()) {
        // Held by its own pointer, as push_back may move the list's storage. Each weekly copy
        // keeps the first season's expansionScheduleId, so that schedule survives the pruning even
        // if the first season has no ready event itself.
        const Ptr<PVPEventInfoMessage> first = tables->pvpEventInfo.front();
        for (const PVPSeasonTurn& turn :
             PVPSeasonTurns(Today() - std::chrono::weeks(60), Today() + std::chrono::weeks(60))) {
            auto season = New<PVPEventInfoMessage>(*first);
            season->id = turn.id;
            season->pvpEventId = turn.pvpEventId;
            tables->pvpEventInfo.push_back(season);
            weekly.insert(turn.id);
        }
    }
    return PruneToReadySchedules(tables->pvpEventInfo, tables->pvpExpansionSchedule,
                                 [this, &weekly](const PVPEventInfoMessage& info) {
                                     return weekly.contains(info.id) || HasReadyEvent(info.id, "");
                                 });
}

RoomContextWriter::RoomIds RoomContextWriter::ProcessGDT() {
    Ptr<RemoteContextAutoMessage> tables = _context->autoRegisteredMessages;
    if (!tables || _context->eventSchedulers.empty()) {
        return {};
    }
    // The two authored tournaments are every generated tournament's, by its rules version, as the matches' seasons
    // take the first authored season.
    std::set<int> generated;
    if (!tables->gdtEventInfo.empty()) {
        // A copy of the list, since gdtEventInfo grows while the loop picks from it. With two
        // authored tournaments, version 1 takes index 0, version 2 index 1, and version 3 stays at
        // index 1; a single one serves every version.
        const std::vector<Ptr<GDTEventInfoMessage>> authored = tables->gdtEventInfo;
        for (const GDTTournamentTurn& turn :
             GDTTournamentTurns(Today() - std::chrono::weeks(60), Today() + std::chrono::weeks(60))) {
            auto tournament =
                New<GDTEventInfoMessage>(*authored[std::min<size_t>(turn.version - 1, authored.size() - 1)]);
            tournament->id = turn.id;
            tournament->gdtEventId = turn.gdtEventId;
            tables->gdtEventInfo.push_back(tournament);
            generated.insert(turn.id);
        }
    }
    auto isScheduled = [this, &generated](const GDTEventInfoMessage& info) {
        return generated.contains(info.id) ||
               std::ranges::any_of(_context->eventSchedulers, [&](auto& event) { return event->id == info.id; });
    };
    return PruneToReadySchedules(tables->gdtEventInfo, tables->gdtExpansionSchedule, isScheduled);
}

RoomContextWriter::RoomIds RoomContextWriter::ProcessVIP() {
    Ptr<RemoteContextAutoMessage> tables = _context->autoRegisteredMessages;
    if (!tables) {
        return {};
    }
    // With VIP off no chapter is left, and through the chapter ids the legacy chapters and the
    // episodes go too, so no room is asked for. A rooms build also keeps chapters that aren't
    // readyToGo, but only with VIP enabled.
    tables->vipChapterSchedule = RowsWhere(tables->vipChapterSchedule, [this](auto& chapter) {
        return _settings.IsVIPEnabled && (chapter.readyToGo || _settings.IsRoomsBuild);
    });
    std::set<int> chapters;
    for (const Ptr<VIPChapterScheduleMessage>& chapter : tables->vipChapterSchedule) {
        chapters.insert(chapter->id);
    }
    auto isKept = [&](const auto& chapter) { return chapters.contains(chapter.id); };
    tables->legacyVipChapterSchedule = RowsWhere(tables->legacyVipChapterSchedule, isKept);
    _context->legacy2VipChapterSchedule = RowsWhere(_tables.legacy2VipChapterSchedule, isKept);
    tables->vipEpisodes = RowsWhere(tables->vipEpisodes, [&](auto& row) { return chapters.contains(row.chapterId); });
    if (!_settings.IsVIPEnabled) {
        tables->wheelInfo.clear();
        tables->wheelWedgeInfo.clear();
        tables->vipItemCostSchedule.clear();
    }
    RoomIds rooms;
    for (const Ptr<VIPEpisodeMessage>& episode : tables->vipEpisodes) {
        rooms.insert(episode->expansionId);
    }
    return rooms;
}

// The portrait order is a part of the second one.
RoomContextWriter::RoomIds RoomContextWriter::ScheduledRooms() const {
    RoomIds ordered(_context->expansionSchedule.begin(), _context->expansionSchedule.end());
    ordered.insert(_context->expansionScheduleV2.begin(), _context->expansionScheduleV2.end());
    RoomIds rooms;
    // A scheduled room brings its branches along, so they count as used though no order lists
    // them. Room 10 with secondary 11 and no third gives {0, 10, 11}, and the 0 is dropped at the
    // end.
    for (const Ptr<RoomInfoJson>& room : _tables.rooms) {
        if (Room::IsNormalExpansion(room->id) && ordered.contains(room->id)) {
            rooms.insert({room->id, room->secondaryExpansionId, room->thirdExpansionId});
        }
    }
    rooms.erase(0);
    return rooms;
}

void RoomContextWriter::ProcessRooms(const std::function<bool(int64_t)>& acceptedRooms) {
    // These steps also prune the tables in _context, and the PVP and GDT ones append generated
    // events, so each may run only once. ScheduledRooms has to read the orders before the loop
    // below appends to expansionSchedule.
    const RoomIds rewarded = ProcessRewardedFurniture();
    RoomIds matches = ProcessPVP();
    matches.merge(ProcessGDT());
    const RoomIds vip = ProcessVIP();
    const RoomIds scheduled = ScheduledRooms();
    // The PVP test looks into matches, which holds the rooms of both the PVP and the GDT
    // schedules. A room of none of the four kinds never counts as unused.
    auto isUnused = [&](int64_t id) {
        return (Room::IsNormalExpansion(id) && !scheduled.contains(id)) ||
               (Room::IsRewardedFurniture(id) && !rewarded.contains(id)) ||
               (Room::IsPVP(id) && !matches.contains(id)) || (Room::IsVIP(id) && !vip.contains(id));
    };

    RoomWriter writer(*_context, _settings.IsRoomsBuild);
    for (const Ptr<RoomInfoJson>& room : _tables.rooms) {
        // This only overrides isUnused; acceptedRooms still has to let the room into the context.
        bool alwaysWritten = _settings.IsRoomsBuild || kAlwaysWrittenRooms.contains(room->id);
        if (!acceptedRooms(room->id) || (!alwaysWritten && isUnused(room->id))) {
            continue;
        }
        writer.Write(RoomJsonMessage(_tables, room));
        if (_settings.IsRoomsBuild && IsMatchOrVIPRoom(room->id)) {
            _context->expansionSchedule.push_back(room->id);
        }
    }
}

void RoomContextWriter::LinkBranchRooms() {
    for (const auto& [id, room] : _context->expansions) {
        // A primary is a room with a secondary that hasn't been linked yet. A branch filled in by
        // ShareBundles has a secondary too, but its primary is no longer 0, so it isn't taken for
        // a primary when its turn comes.
        if (room->secondaryExpansionId < 1 || room->primaryExpansionId != 0) {
            continue;
        }
        room->primaryExpansionId = id;
        for (int64_t branchId : {room->secondaryExpansionId, room->thirdExpansionId}) {
            // A third id of 0 means no third branch and is passed over, while a named branch that
            // wasn't written stops the run.
            if (_context->expansions.contains(branchId)) {
                ShareBundles(*room, *_context->expansions.at(branchId));
            } else if (branchId >= 1) {
                throw std::runtime_error(Format("Room {0} branches to room {1}, which is not written", id, branchId));
            }
        }
    }
}

} // namespace velmora
