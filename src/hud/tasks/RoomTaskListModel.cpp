/*
 * Builds the view model of a room's task list from the room's cells, the player's progress and the
 * balance of the currency the room uses. `BuildForExpansion` keeps the cells whose call to action
 * may show, turns each into a task, sorts them, and only then derives the remaining count and the
 * last-task mark. The currency icon and notification helpers also work on their own.
 */
#include "hud/tasks/RoomTaskListModel.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerWallet.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"

namespace velmora {

namespace {

int CellCountOf(int64_t expansionId) {
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(expansionId);
    return room ? static_cast<int>(Cells(*room).size()) : 0;
}

} // namespace

std::string RoomTaskListDataBuilder::ResolveCurrencyIcon(const CellMessage& cell) {
    const Ptr<ExpansionMessage> room = Expansion(cell);
    // A cell without a room asks with id 0, and an empty answer falls back to the coin.
    const std::string icon = FeatureRooms::CellCurrencyIcon(cell, room ? room->id : 0);
    return icon.empty() ? kCoinIcon : icon;
}

int RoomTaskListDataBuilder::ComputeNotificationCount(int64_t expansionId) {
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(expansionId);
    if (!room) {
        return 0;
    }
    int count = 0;
    for (const auto& [id, cell] : Cells(*room)) {
        // These are the tests that `BuildForExpansion` uses to list a task and set its
        // `canAfford`, so the count equals the affordable tasks listed. Change both places
        // together.
        if (cell && UserCells().CanShowCTAOnCell(cell, kTasksShown) && UserCells().CanCompleteCell(id, false)) {
            ++count;
        }
    }
    return count;
}

RoomTaskListViewModel RoomTaskListDataBuilder::BuildForExpansion(int64_t expansionId) {
    RoomTaskListViewModel model;
    // Set before the early return, so a room without cells still shows a balance with the coin
    // icon.
    model.balance = FeatureRooms::CurrencyBalance(expansionId).value_or(UserWallet().Coins());
    model.balanceIconPath = kCoinIcon;
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(expansionId);
    if (!room || Cells(*room).empty()) {
        return model;
    }
    // The first cell's currency stands for the whole room; a null first cell leaves the coin.
    if (const Ptr<CellMessage>& first = Cells(*room).begin()->second) {
        model.balanceIconPath = ResolveCurrencyIcon(*first);
    }
    const int64_t active = UserRooms().ActiveExpansionID();
    model.totalTasks = CellCountOf(active);
    // When no cells are counted, the completed number is held at 0 too, so progress cannot read 2
    // of 0.
    model.completedTasks = model.totalTasks > 0 ? UserRooms().GetExpansionCellCount(active) : 0;
    model.notificationCount = ComputeNotificationCount(expansionId);
    const LocalizationManager& texts = LocalizationManager::Instance();
    for (const auto& [id, cell] : Cells(*room)) {
        if (!cell || !UserCells().CanShowCTAOnCell(cell, kTasksShown)) {
            continue;
        }
        model.tasks.push_back({.cellId = id,
                               .title = texts.GetCellCTAName(cell),
                               .iconSpritePath = CellCTABehaviour::IconPath(cell->ctaAction),
                               .cost = cell->cost,
                               .isLocked = !IsParentCompleted(*cell),
                               .isCompleted = Completed(*cell),
                               .canAfford = UserCells().CanCompleteCell(id, false),
                               .currencyIconPath = ResolveCurrencyIcon(*cell),
                               .order = cell->order});
    }
    // Tasks of equal order keep the sequence in which the room's cells were visited.
    std::ranges::stable_sort(model.tasks, {}, &TaskItemData::order);
    model.remainingTasksForPhase = static_cast<int>(std::ranges::count(model.tasks, false, &TaskItemData::isCompleted));
    // With three tasks listed and two completed, the third is marked as last; with none or several
    // remaining, no task is. A count of exactly 1 also guarantees that the search finds a task to
    // dereference.
    if (model.remainingTasksForPhase == 1) {
        std::ranges::find(model.tasks, false, &TaskItemData::isCompleted)->isLastTask = true;
    }
    return model;
}

} // namespace velmora
