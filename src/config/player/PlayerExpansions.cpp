/*
 * Tracks which rooms the player holds, which are finished and which come next. The saved map of
 * held rooms is the shared state: Expand adds to it, ResetExpansion empties a room in it, and the
 * progress queries compare it with the installed room order. An episode may span up to three
 * rooms, so some queries look at the later parts as well as the room itself. Rooms of special
 * kinds can supply their own variant, price and entry step through PlayerRoomKinds. Preloading
 * uses the same progress to decide which asset bundles to fetch.
 */
#include "config/player/PlayerExpansions.h"

#include "config/player/AppUserFields.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerRoomKinds.h"
#include "config/player/PlayerRooms.h"
#include "config/player/RoomOrder.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "services/assets/AssetBundleManager.h"

namespace velmora {

namespace {

using Room = Ptr<ExpansionMessage>;

/// This room is always decorated in one of its variants.
constexpr int64_t kRoomWithFixedVariant = 1039;
constexpr int kFixedVariant = 3;

// How many decorated cells show that a player will stay long enough to need the next room, and its other parts.
constexpr int kCellsBeforeFetchingNextRoom = 2;
constexpr int kCellsBeforeFetchingNextParts = 6;

std::vector<Room> OrderList() {
    return RoomOrder::Installed().rooms();
}

// The placeholder holds a place in the order but cannot be played, so progress queries must not
// return it.
std::vector<Room> PlayableOrderList() {
    std::vector<Room> rooms = OrderList();
    std::erase_if(rooms, [](const Room& room) { return room->id == ExpansionMessage::kPlaceholderId; });
    return rooms;
}

int64_t IdOf(const Room& room) {
    return room ? room->id : 0;
}

/// The second and third rooms of the episode. A third part counts only after a second.
std::vector<int64_t> LaterParts(const ExpansionMessage& room) {
    if (room.secondaryExpansionId < 1) {
        return {};
    }
    if (room.thirdExpansionId < 1) {
        return {room.secondaryExpansionId};
    }
    return {room.secondaryExpansionId, room.thirdExpansionId};
}

void Fetch(const Room& room) {
    // Callers pass on lookups that may have found nothing, such as a later part that the content
    // lacks.
    if (!room) {
        return;
    }
    const std::vector<std::string> bundles = BundleNames(*room);
    if (!AssetBundleManager::Instance().AreDownloaded(bundles)) {
        AssetBundleManager::Instance().DownloadAll(bundles, App::Config().UseBundleManagement());
    }
}

void FetchLaterParts(const ExpansionMessage& room) {
    const std::vector<int64_t> parts = LaterParts(room);
    // Walks backwards, so the third part is requested before the second.
    std::for_each(parts.rbegin(), parts.rend(), [](int64_t id) { Fetch(App::Context()->GetExpansion(id)); });
}

int CountHeld(const PlayerExpansions& user, bool (*isOfKind)(int64_t)) {
    return int(std::ranges::count_if(user.Expansions(), [&](const auto& held) { return isOfKind(held.first); }));
}

} // namespace

// Hands out the live saved map, so a change through the reference changes the player. It needs a
// loaded user, which is why HasExpansion tests for one first.
OrderedMap<int64_t, Ptr<UserExpansionMessage>>& PlayerExpansions::Expansions() const {
    return User()->expansions;
}

bool PlayerExpansions::HasExpansion(int64_t id) const {
    return User() && Expansions().contains(id);
}

bool PlayerExpansions::IsExpansionDone(int64_t id) const {
    const Ptr<UserExpansionMessage> held = GetValueOrDefault(Expansions(), id);
    return held && held->completedAllCells;
}

bool PlayerExpansions::IsEpisodeDone(int64_t id) const {
    const Room room = App::Context()->GetExpansion(id);
    // A later part is traced to its primary room, while a room without one stands for itself. The
    // other parts checked are those that the given room itself names.
    return room && IsExpansionDone(room->primaryExpansionId >= 1 ? room->primaryExpansionId : id) &&
           std::ranges::all_of(LaterParts(*room), [&](int64_t part) { return IsExpansionDone(part); });
}

int PlayerExpansions::GetExpansionCellCount(int64_t expansionID) const {
    const Ptr<UserExpansionMessage> held = GetValueOrDefault(Expansions(), expansionID);
    // Counts saved options only, without overrides or the content's cells: options 2, 0 and 1 give
    // 2.
    return held ? int(std::ranges::count_if(held->options, [](int option) { return option > 0; })) : 0;
}

int PlayerExpansions::CellCount() const {
    int count = 0;
    for (const auto& [id, held] : Expansions()) {
        count += GetExpansionCellCount(id);
    }
    return count;
}

int PlayerExpansions::NormalExpansionCount() const {
    return CountHeld(*this, ExpansionMessage::IsNormalExpansion);
}

int PlayerExpansions::NotYetStartedExpansions() const {
    std::set<int64_t> started;
    for (const auto& [id, held] : Expansions()) {
        // Both sides are compared by collapsed id, so holding one room also marks as started the
        // available rooms that share its collapsed id.
        started.insert(ExpansionMessage::GetCollapsedExpansionID(id));
    }
    return int(std::ranges::count_if(App::Context()->availableExpansions, [&](const Room& room) {
        return room->id != ExpansionMessage::kPlaceholderId && !started.contains(room->CollapsedExpansionID());
    }));
}

int PlayerExpansions::CappedCostExpansionCount() const {
    // HasExpansion counts as 1 or 0 here: a saved count of 5 becomes 4 once the uncounted room is
    // held.
    return Read(&UserStateMessage::cappedCostExpansionCount) - HasExpansion(RoomOrder::Installed().uncountedRoom);
}

int PlayerExpansions::GetExpansionVariant(int64_t expansionID) const {
    // A kind that supplies a variant decides alone. The fixed variant is matched by base id, so
    // repeats of that room get it too.
    if (const PlayerRoomKinds::Entry* kind = PlayerRoomKinds::Of(expansionID); kind && kind->variant) {
        return kind->variant(expansionID);
    }
    return ExpansionMessage::GetRepeatedExpansionBaseId(expansionID) == kRoomWithFixedVariant ? kFixedVariant : 0;
}

int64_t PlayerExpansions::ExpansionID() const {
    return Read(&UserStateMessage::currentExpansionID);
}

void PlayerExpansions::SetExpansionID(int64_t id) {
    // Any other id is ignored and the current room stays, so the saved id is not moved to an
    // event's room or to one that the player lacks.
    if (ExpansionMessage::IsNormalExpansion(id) && HasExpansion(id)) {
        User()->currentExpansionID = id;
    }
}

Room PlayerExpansions::Expansion() const {
    return App::Context()->GetExpansion(ExpansionID());
}

int64_t PlayerExpansions::FeatureExpansionID(bool forPhase) const {
    for (const auto& kind : Contributions<PlayerRoomKinds>::All()) {
        // For the phase, kinds with `leadsPhase` are passed over, because RefreshPhase has already
        // asked them and got no room.
        if (!kind.entry.current || (forPhase && kind.entry.leadsPhase)) {
            continue;
        }
        if (const int64_t id = kind.entry.current()) {
            return id;
        }
    }
    return 0;
}

int64_t PlayerExpansions::ActiveExpansionID() const {
    const int64_t id = FeatureExpansionID(false);
    return id ? id : ExpansionID();
}

int64_t PlayerExpansions::TutorialFirstExpansion() const {
    return AppConfig::TutorialRoomID();
}

int64_t PlayerExpansions::TutorialFirstCell() const {
    return CellMessage::IdInExpansion(TutorialFirstExpansion(), 1);
}

// Finds the first held room whose episode is unfinished, or the last held room if all are
// finished. With rooms 1, 2 and 3 held and only 1 finished, the answer is 2. A room with an
// unfinished later part still counts as unfinished. 0 means that no listed room is held.
int64_t PlayerExpansions::LatestExpansionID() const {
    int64_t latest = 0;
    for (const Room& room : PlayableOrderList()) {
        if (HasExpansion(room->id)) {
            latest = room->id;
            if (!IsEpisodeDone(latest)) {
                break;
            }
        }
    }
    return latest;
}

Ptr<UserExpansionMessage> PlayerExpansions::LatestExpansion() const {
    return GetValueOrDefault(Expansions(), LatestExpansionID());
}

int64_t PlayerExpansions::GetNextExpansionId(int64_t id) const {
    bool passed = false;
    for (const Room& room : PlayableOrderList()) {
        if (passed && !IsExpansionDone(room->id)) {
            return room->id;
        }
        // Updated after the test, so the given room is not its own successor. For the order 1, 2,
        // 3 with 2 done, 1 leads to 3. With nothing unfinished after it, or an id that is not in
        // the order, the id itself comes back.
        passed = passed || room->id == id;
    }
    return id;
}

Room PlayerExpansions::NextExpansion() const {
    // Judged by holding and not by completion; null when the player holds every playable room.
    return GetFirst(PlayableOrderList(), [&](const Room& room) { return !HasExpansion(room->id); });
}

int64_t PlayerExpansions::LastCompleteExpansionID() const {
    return IdOf(GetLast(PlayableOrderList(), [&](const Room& room) { return IsExpansionDone(room->id); }));
}

int64_t PlayerExpansions::LastCompletedNormalExpansionID() const {
    return IdOf(GetLast(PlayableOrderList(), [&](const Room& room) {
        return ExpansionMessage::IsNormalExpansion(room->id) && IsExpansionDone(room->id);
    }));
}

bool PlayerExpansions::HasMoreExpansion() const {
    return std::ranges::any_of(PlayableOrderList(), [&](const Room& room) { return !IsExpansionDone(room->id); });
}

bool PlayerExpansions::IsAllPreviousExpansionDone(int64_t id) const {
    // Special rooms are not part of the career sequence, so the question has no answer for them.
    if (!ExpansionMessage::IsNormalExpansion(id)) {
        Log::Info("IsAllPreviousExpansionDone: Don't call this method for event expansions");
        return false;
    }
    for (const Room& room : PlayableOrderList()) {
        std::vector<int64_t> parts = LaterParts(*room);
        parts.insert(parts.begin(), room->id);
        for (int64_t part : parts) {
            // Reaching the id before any unfinished part means that all before it are done; the id
            // itself need not be. If room 10 has parts 11 and 12 and room 20 follows, then 20
            // passes only with 10, 11 and 12 done.
            if (part == id || !IsExpansionDone(part)) {
                return part == id;
            }
        }
    }
    Log::Info("IsAllPreviousExpansionDone: cannot find expansion id");
    return false;
}

bool PlayerExpansions::CanExpand(int64_t id) const {
    if (id == ExpansionMessage::kPlaceholderId || HasExpansion(id) || !App::Context()->GetExpansion(id)) {
        return false;
    }
    // Ids below 2 need nothing before them. Special rooms are let through before the sequence
    // check, which would refuse them.
    return id < 2 || !ExpansionMessage::IsNormalExpansion(id) || IsAllPreviousExpansionDone(id);
}

bool PlayerExpansions::Expand(int64_t id, bool enteringExpansion) {
    if (!CanExpand(id)) {
        return false;
    }
    // The room is added before `entered` runs, so that the hook finds it among the held rooms.
    GetValueOrCreateNew(Expansions(), id)->id = id;
    if (enteringExpansion) {
        const PlayerRoomKinds::Entry* kind = PlayerRoomKinds::Of(id);
        if (kind && kind->entered && !kind->entered(id)) {
            return false;
        }
    }
    App::Session()->expanded = id;
    return true;
}

void PlayerExpansions::ResetExpansion(int64_t id, const std::string& category, const FormatArg& v1,
                                      const FormatArg& v2) {
    const Ptr<UserExpansionMessage> held = GetValueOrDefault(Expansions(), id);
    if (!held) {
        Log::Exception(std::runtime_error(Format("ResetExpansion: expansion {0} not found", id)));
        return;
    }
    // Counted before the options are cleared, because the event reports how many cells the reset
    // took away.
    const int cellCount = GetExpansionCellCount(id);
    held->completedAllCells = false;
    held->options.clear();
    // Raised before the event is built, so a first reset is reported as 1.
    ++held->resetCount;
    ClientEventData event(id, cellCount, held->resetCount);
    event.Set(20, v1).Set(21, v2).Set(30, AppConfig::VERSION());
    Tracker::Instance().AddClientEvent(category, event);
}

void PlayerExpansions::FixExpansion(int64_t id) {
    const Room room = App::Context()->GetExpansion(id);
    if (!room) {
        Log::Warning("Cannot FixExpansion for id {0} because it doesn't exist.", id);
        return;
    }
    RoomOrder::Installed().price(room);
    // The kind's own pricing runs after the general one, so it has the last word on the room.
    if (const PlayerRoomKinds::Entry* kind = PlayerRoomKinds::Of(id); kind && kind->price) {
        kind->price(room);
    }
}

// Fetches in steps as the player shows commitment. The latest room and its later parts are
// requested at once, the next room from 2 completed cells, and that room's later parts from 6.
// With 4 cells, the next room is fetched without its parts.
void PlayerExpansions::PreloadNextBundleIfNeeded() {
    const Room latest = App::Context()->GetExpansion(LatestExpansionID());
    if (!latest) {
        return;
    }
    Fetch(latest);
    FetchLaterParts(*latest);

    // If the latest room has no cells in the content, nothing beyond it is fetched.
    const Room next = Cells(*latest).empty() ? nullptr : NextExpansion();
    const int cellCount = CellCount();
    if (next && cellCount >= kCellsBeforeFetchingNextRoom) {
        Fetch(next);
    }
    if (next && cellCount >= kCellsBeforeFetchingNextParts) {
        FetchLaterParts(*next);
    }
}

} // namespace velmora
