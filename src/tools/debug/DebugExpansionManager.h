#pragma once

#include "engine/core/Ptr.h"

#include <map>
#include <stack>
#include <vector>

namespace velmora {

class ExpansionMessage;

/// Changes the player's progress in rooms directly, for the debug panels and the screenshot tools: chooses options,
/// completes, resets, unlocks and relocks rooms, and steps through recorded combinations of choices. Most changes mark
/// the player as a debug user and ask the home to show the result.
class DebugExpansionManager {
public:
    static constexpr char kUserCellsFile[] = "Assets/Editor/user_cells.csv";

    static DebugExpansionManager& Instance();

    void DebugChooseOption(const Ptr<ExpansionMessage>& expansion, int option);
    void DebugChooseAllOption(const Ptr<ExpansionMessage>& expansion, int option);
    void DebugCompleteRoom(const Ptr<ExpansionMessage>& expansion, bool finishRoom);
    void DebugResetRoom(const Ptr<ExpansionMessage>& expansion);
    void UnlockRoomIfNeeded(const Ptr<ExpansionMessage>& expansion);
    void RelockRoomIfNeeded(const Ptr<ExpansionMessage>& expansion);
    void UnlockAllRooms();
    /// Completes the rooms before the target: 1 to 9 a place in the room order, above 10 a room id, else every room.
    void DebugSetRoom(int newRoom);
    void DebugUpdatePlayerOptions();
    void DebugRefreshOptions();
    void AddCell(int64_t expansionID, int64_t cellID);
    void DebugUndoLastCell();
    /// Completes the room of every furniture event that has started and is not done, or with `currentRoomOnly` of
    /// those whose pieces fit the room on show, gives each its piece and draws its thumbnails, behind the busy dialog
    /// until the last is drawn; then the home opens the room being played again.
    void DebugCompleteAllDIYs(bool currentRoomOnly);
    /// One of those thumbnails is done, drawn or not.
    void DIYThumbnailFinished();

    /// The rows of recorded combinations of the current room: its id, then the option of cell 1, 2 and so on.
    std::vector<std::vector<int>> debugOptionList;
    int debugOptionListIndex = 0;

private:
    /// Refreshes the player's phase in the room (0: the current one), marks a debug user and redraws the home.
    static void RefreshForRoom(int64_t expansionId);
    static void FinishDIYCompletion();

    std::map<int64_t, std::stack<int64_t>> _roomCellProgressionOrder;
    /// The thumbnails done of the furniture rooms that the last completion completed.
    int _callbacks = 0;
    std::vector<int64_t> _diyExpansionsAdded;
};

} // namespace velmora
