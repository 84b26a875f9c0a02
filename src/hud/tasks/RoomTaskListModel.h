#pragma once

#include "engine/core/Ptr.h"

#include <string>
#include <vector>

namespace velmora {

class CellMessage;

/// One task of the room task list: a cell of the room.
struct TaskItemData {
    int64_t cellId = 0;
    std::string title;
    std::string iconSpritePath;
    int cost = 0;
    bool isLocked = false;
    bool isCompleted = false;
    bool canAfford = false;
    bool isLastTask = false;
    std::string currencyIconPath;
    int order = 0;
};

/// What the room task list and its HUD button show of one room.
struct RoomTaskListViewModel {
    std::vector<TaskItemData> tasks;
    int completedTasks = 0;
    int totalTasks = 0;
    int remainingTasksForPhase = 0;
    int notificationCount = 0;
    /// What the player holds of the currency that the room's tasks cost, and its picture: the coins in a story room,
    /// a feature's own currency in the feature's room.
    int balance = 0;
    std::string balanceIconPath;
};

/// Gathers the next tasks of a room and its progress.
namespace RoomTaskListDataBuilder {

/// The most tasks that the list offers of a story room.
inline constexpr int kTasksShown = 3;
inline constexpr char kCoinIcon[] = "art/coin_icon";

/// Empty, with every count 0, for a room that the content lacks or that has no cells.
RoomTaskListViewModel BuildForExpansion(int64_t expansionId);
/// The picture of the currency that pays for the cell.
std::string ResolveCurrencyIcon(const CellMessage& cell);
/// The open cells of the room that the player could pay for now.
int ComputeNotificationCount(int64_t expansionId);

} // namespace RoomTaskListDataBuilder

} // namespace velmora
