/*
 * Gathers the player's progress, session, rooms, features, experiments and device into rows of
 * numbered text columns and encodes them as one JSON array. Encode drives it all: it totals the
 * rooms once so that the user and session rows agree, lets each helper append its rows, then
 * strips the empty columns. Almost everything is read afresh from the tracked player and the
 * shared managers. The one thing remembered between calls is the boost stock first seen in the
 * current session, so calling Encode also has an effect on later results.
 */
#include "app/backend/AnalyticsEntries.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/AppDevice.h"
#include "app/state/GameState.h"
#include "config/experiments/Experiment.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerHistory.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerWallet.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Strings.h"
#include "messages/app/AppStateMessage.h"
#include "messages/backend/EntryJson.h"
#include "messages/base/Json.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/ExperimentMessage.h"
#include "messages/user/SessionMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "services/WireText.h"
#include "services/device/DeviceUtils.h"

namespace velmora {
namespace {

using Rows = std::vector<Ptr<EntryJson>>;

constexpr int kUserRowFormat = 118;
constexpr int kCellColumns = 25;
// A cell's id is its room's id times this, plus its number from 1 to kCellColumns: cell 3 of room
// 12 is 12003. The cell numbers must stay below 1000, or the ids of neighbouring rooms would
// overlap.
constexpr int64_t kCellIdsPerRoom = 1000;
constexpr int64_t kFirstUnreportedRoom = 80;
// Both bounds are inclusive: rooms 80 to 199 get no row of their own, though CountRooms still
// counts them.
constexpr int64_t kLastUnreportedRoom = 199;

/// A value, and the number of its column.
struct Column {
    int number;
    FormatArg value;
};

// Column numbers are the table's own, so a gap in a caller's list is a column left unset, not a
// shift of those after it. Every value becomes text here, which is why a zero is kept as "0" and
// does not pass for an empty column.
Ptr<EntryJson> MakeRow(std::string kind, const FormatArg& key, std::initializer_list<Column> columns) {
    auto row = New<EntryJson>();
    row->k1 = std::move(kind);
    row->k2 = Tracker::UserID();
    row->k3 = key.ToString();
    for (const Column& column : columns) {
        row->Value(column.number) = column.value.ToString();
    }
    return row;
}

struct RoomTotals {
    std::vector<std::string> normalRoomIds;
    int normalCells = 0;
    int allCells = 0;
};

// Every room adds to allCells, but only normal ones add to the ids and normalCells. A normal room
// with 10 cells and another kind with 4 give normalCells 10 and allCells 14.
RoomTotals CountRooms() {
    RoomTotals totals;
    for (const auto& [id, room] : Tracker::User()->expansions) {
        const int cells = UserRooms().GetExpansionCellCount(id);
        totals.allCells += cells;
        if (ExpansionMessage::IsNormalExpansion(id)) {
            totals.normalRoomIds.push_back(Concat(id));
            totals.normalCells += cells;
        }
    }
    return totals;
}

// Column 12 adds the running session's time to the saved total: 5000 saved and 120 in this session
// report 5120. Column 9 is the length of the list that column 14 spells out, so the two must come
// from the same totals.
Ptr<EntryJson> UserRow(const RoomTotals& rooms) {
    const Ptr<SessionMessage> session = App::Session();
    const UserStateMessage& saved = *Tracker::User();
    return MakeRow("user", nullptr,
                   {{1, PlayerLevel()},
                    {3, saved.totalGamesPlayed},
                    {4, saved.totalGamesWon},
                    {5, UserLives().Energy()},
                    {6, UserWallet().Gems()},
                    {7, GameState::Version()},
                    {8, UserWallet().Coins()},
                    {9, rooms.normalRoomIds.size()},
                    {10, rooms.normalCells},
                    {11, saved.totalOptionsChanged},
                    {12, saved.totalSeconds + session->SessionTime()},
                    {13, session->id},
                    {14, Join(rooms.normalRoomIds, ",")},
                    {15, UserHistory().LastNarrativeIdentifier()},
                    {19, kUserRowFormat},
                    {25, LocalizationManager::Instance().LanguageCode()},
                    {26, DeviceUtils::Instance().LanguageCode()},
                    {27, DeviceUtils::Instance().AttAuthorizationStatus()}});
}

// Keyed by the session's id. Column 1 is the level at which the session began and column 2 the
// level now, so their difference is the session's progress. Column 14 counts the cells of normal
// rooms, column 25 those of all rooms.
Ptr<EntryJson> SessionRow(const RoomTotals& rooms) {
    const Ptr<SessionMessage> session = App::Session();
    return MakeRow("session", session->id,
                   {{1, session->initialLevel},
                    {2, PlayerLevel()},
                    {3, session->day},
                    {4, session->SessionTime()},
                    {6, session->gamesPlayed},
                    {7, session->gamesWon},
                    {8, UserLives().Energy()},
                    {9, UserWallet().Gems()},
                    {10, session->treasureChestUnlocked},
                    {11, Tracker::State()->deviceID},
                    {12, UserWallet().Coins()},
                    {13, rooms.normalRoomIds.size()},
                    {14, rooms.normalCells},
                    {15, session->optionsChanged},
                    {16, session->cellsBought},
                    {17, session->expanded},
                    {18, session->paidGemsEarned},
                    {19, session->paidGemsUsed},
                    {20, session->normalCellsBought},
                    {22, GameState::Version()},
                    {23, session->freeGemsEarned},
                    {24, session->freeGemsUsed},
                    {25, rooms.allCells},
                    {26, FlagDigit(App::Config().IsRewardedVideoEnabled())},
                    {27, FlagDigit(App::Config().IsInterstitialEnabled())}});
}

Ptr<EntryJson> RoomRow(int64_t id, const UserExpansionMessage& room) {
    // Columns 1 to 25 are left for the loop over the cells and 29 for its total, so the fixed
    // values start at 26.
    const Ptr<EntryJson> row = MakeRow("room", id,
                                       {{26, UserRooms().IsExpansionDone(id)},
                                        {27, room.gamesPlayed},
                                        {28, room.gamesWon},
                                        {30, UserRooms().GetExpansionCellCount(id)}});
    int changedCells = 0;
    for (int cell = 1; cell <= kCellColumns; ++cell) {
        // A negative option is reported as 0. All 25 columns are written whatever the room's real
        // cell count, as "0" survives the removal of empty columns.
        const int option = std::max(0, UserCells().GetCellOption(id * kCellIdsPerRoom + cell, 0));
        row->Value(cell) = Concat(option);
        // Only options above 1 count as changed: cells with the options 0, 1, 2 and 5 add 2 to the
        // total.
        changedCells += option > 1;
    }
    row->v29 = Concat(changedCells);
    return row;
}

void AddRoomRows(Rows& rows) {
    for (const auto& [id, room] : Tracker::User()->expansions) {
        // The context is null until the content has loaded, so a player with rooms must not be
        // encoded before then.
        if (App::Context()->IsRoomLoaded(id) && (id < kFirstUnreportedRoom || id > kLastUnreportedRoom)) {
            rows.push_back(RoomRow(id, *room));
        }
    }
}

void AddFeatureRows(Rows& rows) {
    for (const auto& item : Contributions<AnalyticsRows>::All()) {
        // An entry's function is null unless its feature sets one. Each function appends to the
        // shared list, so it may add several rows or none.
        if (item.entry.add) {
            item.entry.add(rows);
        }
    }
}

void AddExperimentRows(Rows& rows) {
    for (const auto& [id, experiment] : Tracker::User()->experiments) {
        // Only experiments with a variant of 1 or more are reported, and neither those marked as
        // untracked nor those that are sunset.
        if (experiment->noTracking || experiment->variant < 1 || CustomExperiments::IsSunset(id)) {
            continue;
        }
        rows.push_back(MakeRow("experiment", id,
                               {{1, experiment->variant},
                                {2, experiment->sessionID},
                                {3, experiment->clientVersion},
                                {4, experiment->round},
                                {6, experiment->v6},
                                {7, experiment->v7},
                                {8, experiment->_deprecated_v8},
                                {9, experiment->v9},
                                {10, experiment->v10},
                                {11, FlagDigit(experiment->interactedWithFeature)},
                                {12, experiment->initialLevel},
                                {13, experiment->initialExpansionCount}}));
    }
}

// Drops columns whose text is empty but keeps "0", so a missing column means unset and never zero.
// The row's kind in k1 stays even when empty.
Json WithoutEmptyColumns(const Ptr<EntryJson>& row) {
    Json::Members columns = Json::From(row).Items();
    std::erase_if(columns,
                  [](const Json::Member& column) { return column.first != "k1" && column.second == Json(""); });
    return columns;
}

} // namespace

BoostInventorySnapshot BoostInventorySnapshot::Capture(const OrderedMap<int, int>& puzzleItems) {
    // This order fixes the columns of the session_boost row, so reordering it changes what the
    // columns mean. The transform writes into counts without a bounds check: a ninth id needs a
    // larger array, and would also push the second snapshot into column 17, which SessionBoostRow
    // fills itself.
    const std::array itemIds = {AppConfig::PreGameBoostAItemId(), AppConfig::PreGameBoostBItemId(),
                                AppConfig::PreGameBoostCItemId(), AppConfig::PreGameBoostDItemId(),
                                AppConfig::InGameBoostAItemId(),  AppConfig::InGameBoostBItemId(),
                                AppConfig::InGameBoostCItemId(),  AppConfig::InGameBoostDItemId()};
    BoostInventorySnapshot snapshot;
    std::ranges::transform(itemIds, snapshot.counts.begin(),
                           [&](int id) { return GetValueOrDefault(puzzleItems, id); });
    return snapshot;
}

std::string AnalyticsEntries::Encode() {
    // The result here is an empty text, not an empty JSON array, and the boost snapshot is left
    // untouched.
    if (Tracker::UserID().empty()) {
        return {};
    }
    const RoomTotals rooms = CountRooms();
    // SessionBoostRow may replace the remembered starting stock, so it should run just once per
    // encoding.
    Rows rows = {UserRow(rooms), SessionRow(rooms), SessionBoostRow()};
    AddRoomRows(rows);
    AddFeatureRows(rows);
    AddExperimentRows(rows);
    rows.push_back(App::Device().GetEntry(Tracker::UserID()));

    Json::Array encoded;
    std::ranges::transform(rows, std::back_inserter(encoded), WithoutEmptyColumns);
    return Json(std::move(encoded)).ToString();
}

void AnalyticsEntries::ForgetSessionStart() {
    // Session ids of two players could coincide. With -1 stored, any other id looks new, so the
    // next row takes its starting stock from the new player.
    _boostStartSessionId = -1;
    _boostStartSnapshot = {};
}

Ptr<EntryJson> AnalyticsEntries::SessionBoostRow() {
    const OrderedMap<int, int>& items = Tracker::User()->puzzleItems;
    const int sessionId = App::Session()->id;
    const BoostInventorySnapshot current = BoostInventorySnapshot::Capture(items);
    // The exchange stores the current id and yields the previous one, so the starting stock is
    // taken at the first encoding of a session and kept for the later ones. With 3 of the first
    // boost then and 1 left later, column 1 stays 3 while column 9 becomes 1.
    if (std::exchange(_boostStartSessionId, sessionId) != sessionId) {
        _boostStartSnapshot = current;
    }

    const Ptr<EntryJson> row = MakeRow("session_boost", sessionId,
                                       {{17, GetValueOrDefault(items, AppConfig::BoostStreakBoostAItemId())},
                                        {18, GetValueOrDefault(items, AppConfig::BoostStreakBoostBItemId())},
                                        {19, GetValueOrDefault(items, AppConfig::BoostStreakBoostCItemId())},
                                        {20, GetValueOrDefault(items, AppConfig::BoostStreakBoostDItemId())},
                                        {21, FlagDigit(UserPurchases().IsPayer())},
                                        {22, GameState::Version()}});
    // The counter runs on across both snapshots: the starting stock fills columns 1 to 8 and the
    // current one 9 to 16, just below those set above.
    int column = 0;
    for (const BoostInventorySnapshot& snapshot : {_boostStartSnapshot, current}) {
        for (const int count : snapshot.counts) {
            row->Value(++column) = Concat(count);
        }
    }
    return row;
}

} // namespace velmora
