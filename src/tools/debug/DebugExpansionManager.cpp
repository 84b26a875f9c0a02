/*
 * Edits the player's room records and cell options directly, then brings the phase and the home
 * into line with them. Cell ids carry their room, as room id times 1000 plus the cell's number,
 * and the recorded rows and the undo both count on that. The singleton keeps three pieces of
 * state: the recorded rows with the index of the next one, a stack of added cells for each room,
 * and the tally of a running furniture completion. That completion spans several calls:
 * DebugCompleteAllDIYs starts it, DIYThumbnailFinished counts, and FinishDIYCompletion closes the
 * dialog and reopens the room.
 */
#include "tools/debug/DebugExpansionManager.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/DebugActions.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/app/Preferences.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/camera/HomeCamera.h"
#include "home/rooms/ExpansionOrderManager.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "ui/dialogs/ProcessingViewController.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int64_t kCellsPerRoom = 1000;
constexpr int64_t kComingSoonRoom = 99;
constexpr int kLastPlaceInOrder = 9;
constexpr int kWholeOrder = 10;
constexpr char kPreConversationKey[] = "queuePreConversation-{0}";
constexpr char kBusyDialog[] = "app/Dialogs/ProcessingViewDialog";
/// The debug actions of the furniture events' rooms: every started one's, or those whose pieces fit the room on show.
constexpr char kAllDIYs[] = "DIYCompleteAll";
constexpr char kCurrentRoomDIYs[] = "DIYCompleteCurrentRoom";

Global<DebugExpansionManager> instance;

void RefreshHome(bool withCameraMove) {
    // Without a home there is nothing to redraw, so the changes above still work elsewhere and are
    // simply not shown.
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Refresh(true, true);
        if (withCameraMove) {
            home->GetHomeCameraRig().MoveCameraToCustomSpotIfNecessary(true, false);
        }
        home->RoomCells().CellChanged();
    }
}

void EnsureRecord(int64_t expansionId) {
    auto& records = UserRooms().Expansions();
    // An existing record is left as it is, so unlocking a room twice does not cost the player the
    // options already chosen there.
    if (!records.contains(expansionId)) {
        auto record = New<UserExpansionMessage>();
        record->id = expansionId;
        records.emplace(expansionId, record);
    }
}

int64_t CellNumber(int64_t cellId) {
    // Drops the room part of the id: cell 12003 is cell 3 of room 12.
    return cellId % kCellsPerRoom;
}

/// Empty fields are skipped, and fields may carry white space; nothing when one is not a whole number.
std::optional<std::vector<int>> ParseRow(const std::string& line) {
    std::vector<int> row;
    for (const std::string& field : Split(line, ',')) {
        if (Trim(field).empty()) {
            continue;
        }
        const std::optional<int> value = ParseInt(field);
        if (!value) {
            return std::nullopt;
        }
        row.push_back(*value);
    }
    return row;
}

} // namespace

DebugExpansionManager& DebugExpansionManager::Instance() {
    return *instance;
}

void DebugExpansionManager::RefreshForRoom(int64_t expansionId) {
    UserCells().RefreshPhase(expansionId);
    UserAccount().SetDebugUser(true);
    RefreshHome(false);
}

void DebugExpansionManager::DebugChooseOption(const Ptr<ExpansionMessage>& expansion, int option) {
    if (!expansion) {
        return;
    }
    for (const auto& [cellId, cell] : expansion->cells) {
        // Only cells that already have an option are switched, so a half-finished room stays half
        // finished. DebugChooseAllOption fills the empty ones too.
        if (UserCells().GetCellOption(cellId) > 0) {
            UserCells().SetCellOption(cellId, option, true);
        }
    }
    RefreshForRoom(0);
}

void DebugExpansionManager::DebugChooseAllOption(const Ptr<ExpansionMessage>& expansion, int option) {
    if (!expansion) {
        return;
    }
    for (const auto& [cellId, cell] : expansion->cells) {
        if (UserCells().GetCellOption(cellId) != option) {
            UserCells().SetCellOption(cellId, option, true);
        }
    }
    RefreshForRoom(0);
}

void DebugExpansionManager::DebugCompleteRoom(const Ptr<ExpansionMessage>& expansion, bool finishRoom) {
    if (!expansion) {
        return;
    }
    const size_t count = expansion->cells.size();
    size_t handled = 0;
    for (const auto& [cellId, cell] : expansion->cells) {
        // Without finishRoom the last cell in iteration order is left alone: a room of five cells
        // gets four handled, ready for its last step. A room with a single cell is completed
        // either way, since otherwise nothing would happen in it.
        if (!finishRoom && count > 1 && handled == count - 1) {
            break;
        }
        // Only empty cells get option 1; choices already made are kept. Cells that were already
        // filled still count as handled, so the stop above depends on position and not on how many
        // cells were changed.
        if (UserCells().GetCellOption(cellId) == 0) {
            UserCells().SetCellOption(cellId, 1, true);
        }
        ++handled;
    }
    RefreshForRoom(expansion->id);
}

void DebugExpansionManager::DebugResetRoom(const Ptr<ExpansionMessage>& expansion) {
    if (!expansion) {
        return;
    }
    // The record itself stays in the map with its options emptied, so a reset room remains
    // unlocked, unlike one passed to RelockRoomIfNeeded. A room without a record has nothing to
    // clear and only gets the refresh.
    if (const Ptr<UserExpansionMessage> record = GetValueOrDefault(UserRooms().Expansions(), expansion->id, nullptr)) {
        record->options.clear();
        record->completedAllCells = false;
    }
    UserCells().RefreshPhase(0);
    UserAccount().SetDebugUser(true);
    // Unlike RefreshForRoom, this lets the camera move to its custom spot.
    RefreshHome(true);
}

void DebugExpansionManager::UnlockRoomIfNeeded(const Ptr<ExpansionMessage>& expansion) {
    if (!expansion) {
        return;
    }
    EnsureRecord(expansion->id);
    // One flag for each room, such as "queuePreConversation-12". Relocking erases the record but
    // leaves this flag set.
    Preferences::SetInt(Format(kPreConversationKey, expansion->id), 1);
}

void DebugExpansionManager::RelockRoomIfNeeded(const Ptr<ExpansionMessage>& expansion) {
    if (expansion) {
        // Takes the chosen options with it, as they live in the record. Neither this nor
        // UnlockRoomIfNeeded refreshes the phase or the home, so a caller that needs the change
        // shown must do that afterwards, as UnlockAllRooms does once for all its rooms.
        UserRooms().Expansions().erase(expansion->id);
    }
}

void DebugExpansionManager::UnlockAllRooms() {
    for (const Ptr<ExpansionMessage>& expansion : ExpansionOrderManager::Instance().GetExpansionList(true)) {
        if (expansion->id != kComingSoonRoom) {
            UnlockRoomIfNeeded(expansion);
        }
    }
    RefreshForRoom(0);
}

void DebugExpansionManager::DebugSetRoom(int newRoom) {
    const auto& rooms = App::Context()->expansions;
    std::vector<Ptr<ExpansionMessage>> sequence;
    const auto addById = [&](int64_t id) {
        if (const Ptr<ExpansionMessage> room = GetValueOrDefault(rooms, id, nullptr)) {
            sequence.push_back(room);
        }
    };
    for (const Ptr<ExpansionMessage>& expansion : ExpansionOrderManager::Instance().GetExpansionList(true)) {
        // A room that names another as its primary is passed over here and added behind that
        // primary instead, which keeps the parts of one story together. With room 20 as primary of
        // 21 and 22, the sequence holds 20, 21, 22 wherever the list has the two later parts. A
        // part that is not among the loaded expansions is dropped by addById.
        if (expansion->id == kComingSoonRoom ||
            (expansion->primaryExpansionId != 0 && expansion->primaryExpansionId != expansion->id)) {
            continue;
        }
        sequence.push_back(expansion);
        if (expansion->secondaryExpansionId >= 1) {
            addById(expansion->secondaryExpansionId);
        }
        if (expansion->thirdExpansionId >= 1) {
            addById(expansion->thirdExpansionId);
        }
    }
    // 10 and below 1 name no target, so that the whole sequence is completed.
    const bool byPlace = newRoom >= 1 && newRoom <= kLastPlaceInOrder;
    const bool byId = newRoom > kWholeOrder;
    for (int position = 1; position <= std::ssize(sequence); ++position) {
        const Ptr<ExpansionMessage>& room = sequence[position - 1];
        // The target itself is not completed. A newRoom of 3 completes places 1 and 2, and 25
        // completes what comes before room 25. An id or place that the sequence does not hold
        // never matches, so the whole sequence is completed.
        if ((byPlace && position == newRoom) || (byId && room->id == newRoom)) {
            break;
        }
        const Ptr<UserExpansionMessage> record = GetValueOrDefault(UserRooms().Expansions(), room->id, nullptr);
        // Finished rooms are passed over but still take up a place, so the numbering does not
        // depend on the player's progress.
        if (record && record->completedAllCells) {
            continue;
        }
        EnsureRecord(room->id);
        for (const auto& [cellId, cell] : room->cells) {
            if (UserCells().GetCellOption(cellId) == 0) {
                UserCells().SetCellOption(cellId, 1, true);
            }
        }
    }
    RefreshForRoom(0);
}

void DebugExpansionManager::DebugUpdatePlayerOptions() {
    const std::optional<std::string> text = Files::ReadText(kUserCellsFile);
    if (!text) {
        Log::Warning("{0} cannot be read", kUserCellsFile);
        return;
    }
    std::vector<std::vector<int>> rows;
    for (const std::string& line : Split(*text, '\n')) {
        if (Trim(line).empty()) {
            continue;
        }
        const std::optional<std::vector<int>> row = ParseRow(line);
        if (!row) {
            Log::Warning("{0} holds a field that is not a whole number: {1}", kUserCellsFile, line);
            // Leaves before the members are assigned, so one bad field anywhere in the file keeps
            // the previous rows and index intact.
            return;
        }
        // The first number of a row is its room id; rows of other rooms are dropped, so the index
        // counts only the current room's combinations.
        if (!row->empty() && row->front() == UserRooms().ExpansionID()) {
            rows.push_back(*row);
        }
    }
    debugOptionList = std::move(rows);
    debugOptionListIndex = 0;
    // DebugRefreshOptions calls this method when it has no rows. Calling back only with rows in
    // hand keeps the two from calling each other endlessly when the file has none for the room.
    if (!debugOptionList.empty()) {
        DebugRefreshOptions();
    }
}

void DebugExpansionManager::DebugRefreshOptions() {
    const Ptr<ExpansionMessage> expansion = UserRooms().Expansion();
    if (!expansion) {
        return;
    }
    if (debugOptionList.empty() || debugOptionList.front().front() != expansion->id) {
        DebugUpdatePlayerOptions();
    }
    // After the last row further calls change nothing; the index does not wrap round, and goes
    // back to 0 only when the rows are read again.
    if (debugOptionList.empty() || debugOptionListIndex >= std::ssize(debugOptionList)) {
        return;
    }
    const std::vector<int>& row = debugOptionList[debugOptionListIndex];
    for (const auto& [cellId, cell] : expansion->cells) {
        const int64_t place = CellNumber(cellId);
        // The room id at index 0 lets the cell number serve as the index unchanged: with the row
        // 12, 2, 1, cell 12001 gets option 2 and cell 12002 option 1. Cells past the end of a
        // short row keep what they have.
        if (place < std::ssize(row)) {
            UserCells().SetCellOption(cellId, row[place], true);
        }
    }
    ++debugOptionListIndex;
    UserCells().RefreshPhase(0);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Refresh(true, true);
        home->RoomCells().CellChanged();
    }
}

void DebugExpansionManager::AddCell(int64_t expansionID, int64_t cellID) {
    // A mismatch is only logged. The cell is still stored under the expansion id given, which is
    // the key that the undo looks up.
    if (cellID / kCellsPerRoom != expansionID) {
        Log::Info("Expansion ID {0} does not match cell expansion ID {1}", expansionID, cellID / kCellsPerRoom);
    }
    _roomCellProgressionOrder[expansionID].push(cellID);
}

void DebugExpansionManager::DebugUndoLastCell() {
    const int64_t room = UserRooms().ActiveExpansionID();
    // Cells recorded by AddCell are undone newest first. Once the stack is empty, or if the room
    // never had one, the order of placing is unknown and the filled cell with the highest number
    // goes instead.
    if (auto found = _roomCellProgressionOrder.find(room);
        found != _roomCellProgressionOrder.end() && !found->second.empty()) {
        UserCells().RemoveCell(found->second.top());
        found->second.pop();
    } else if (const Ptr<UserExpansionMessage> record = GetValueOrDefault(UserRooms().Expansions(), room, nullptr)) {
        // Entry n - 1 of the options belongs to cell n. For room 12 with options 1, 2, 0 the
        // search passes the empty third cell and removes 12002.
        for (int64_t n = std::ssize(record->options); n >= 1; --n) {
            if (record->options[n - 1] > 0) {
                UserCells().RemoveCell(room * kCellsPerRoom + n);
                break;
            }
        }
    }
    RefreshForRoom(0);
}

void DebugExpansionManager::DebugCompleteAllDIYs(bool currentRoomOnly) {
    if (App::Context()->limitedTimeEpisodes.empty()) {
        return;
    }
    ProcessingViewController::Present(kBusyDialog);
    ProcessingViewController::AddendText("0%");
    // The tally and the room list belong to one run, so both start afresh before any callback can
    // arrive.
    _callbacks = 0;
    _diyExpansionsAdded.clear();
    const std::string name = currentRoomOnly ? kCurrentRoomDIYs : kAllDIYs;
    const std::vector<DebugActions::Room> rooms = DebugActions::Rooms(name);
    // Every room is counted before the first is completed, so that a thumbnail that is done at once is not taken for
    // the last.
    for (const DebugActions::Room& room : rooms) {
        _diyExpansionsAdded.push_back(room.room->id);
    }
    for (const DebugActions::Room& room : rooms) {
        DebugCompleteRoom(room.room, room.whole);
        DebugActions::Completed(name, room.room, Action<>([] { Instance().DIYThumbnailFinished(); }));
    }
    UserAccount().SetDebugUser(true);
    // With no rooms no callback will ever come, so the dialog has to be closed from here or it
    // would stay up.
    if (_diyExpansionsAdded.empty()) {
        FinishDIYCompletion();
    }
}

void DebugExpansionManager::DIYThumbnailFinished() {
    ++_callbacks;
    const int total = static_cast<int>(_diyExpansionsAdded.size());
    // The last thumbnail closes the dialog instead of showing 100%.
    if (_callbacks == total) {
        FinishDIYCompletion();
        return;
    }
    // With three rooms the dialog shows 33% after the first and 67% after the second.
    const float percent = static_cast<float>(_callbacks) / static_cast<float>(total) * 100.0f;
    ProcessingViewController::AddendText(Format("{0}%", static_cast<int>(std::nearbyint(percent))));
}

void DebugExpansionManager::FinishDIYCompletion() {
    ProcessingViewController::Dismiss();
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->SwitchToExpansion(UserRooms().ActiveExpansionID(), false, nullptr, false, {}, true);
    }
}

} // namespace velmora
