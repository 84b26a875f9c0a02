// Walks a new player through the first levels, each won at the first attempt, and spends the coins on the rooms'
// cells as they are offered, to show level by level how far into the rooms the level rewards carry a player.

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/AppUser.h"
#include "core/extensions/DictionaryExtensions.h"
#include "driver/Driver.h"
#include "driver/HomeDriver.h"
#include "engine/core/Strings.h"
#include "game/levels/BonusManager.h"
#include "game/levels/PuzzleManager.h"
#include "home/rooms/ExpansionCostManager.h"
#include "home/rooms/ExpansionOrderManager.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelRules.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <ostream>

namespace velmora {

namespace {

/// The schedule that a new player plays.
constexpr int kNewPlayersSchedule = 507;
constexpr int kDefaultLevels = 60;
/// The share of a level's moves left at a win; at a fifth the move bonus is full.
constexpr double kDefaultMovesLeft = 0.1;

struct RoomCells {
    int64_t id = 0;
    std::vector<Ptr<CellMessage>> cells;
    std::set<int64_t> bought;

    bool Done() const { return bought.size() == cells.size(); }
};

/// Each room's cells priced as the room at its place in the list would be.
std::vector<RoomCells> PricedRooms() {
    std::vector<RoomCells> rooms;
    for (const Ptr<ExpansionMessage>& listed : ExpansionOrderManager::Instance().GetExpansionList(true)) {
        if (!ExpansionMessage::IsNormalExpansion(listed->id) || listed->id == ExpansionMessage::kPlaceholderId) {
            continue;
        }
        const auto room = listed->DeepClone<ExpansionMessage>();
        const int place = int(rooms.size()) + 1;
        ExpansionCostManager::Instance().FixUpExpansionItemCost(
            room, ExpansionCostManager::Instance().ScheduleKeyForPlace(place));
        RoomCells& priced = rooms.emplace_back(RoomCells{room->id});
        for (const auto& [id, cell] : room->cells) {
            priced.cells.push_back(cell);
        }
    }
    return rooms;
}

/// The cheapest cell that the room offers now: its parents are done, and so are the earlier phases.
Ptr<CellMessage> CheapestOffered(const RoomCells& room) {
    int phase = std::numeric_limits<int>::max();
    for (const Ptr<CellMessage>& cell : room.cells) {
        if (!room.bought.contains(cell->id)) {
            phase = std::min(phase, cell->phase);
        }
    }
    Ptr<CellMessage> cheapest;
    for (const Ptr<CellMessage>& cell : room.cells) {
        const bool parentsDone =
            std::ranges::all_of(cell->parentIds, [&](int64_t id) { return room.bought.contains(id); });
        if (!room.bought.contains(cell->id) && cell->phase <= phase && parentsDone &&
            (!cheapest || cell->cost < cheapest->cost)) {
            cheapest = cell;
        }
    }
    return cheapest;
}

struct Walk {
    std::vector<RoomCells> rooms;
    size_t room = 0;
    int coins = 0;
    int cellsDone = 0;
    int cellsInAll = 0;

    /// Buys cells while the coins reach; returns how many.
    int Spend() {
        int bought = 0;
        while (room < rooms.size()) {
            const Ptr<CellMessage> cell = CheapestOffered(rooms[room]);
            if (!cell || cell->cost > coins) {
                break;
            }
            coins -= cell->cost;
            rooms[room].bought.insert(cell->id);
            ++bought;
            ++cellsDone;
            room += rooms[room].Done();
        }
        return bought;
    }

    std::string Where() const {
        if (room >= rooms.size()) {
            return "every room done";
        }
        return fmt::format("room {} ({} of {}): {}/{}", rooms[room].id, room + 1, rooms.size(),
                           rooms[room].bought.size(), rooms[room].cells.size());
    }
};

std::vector<Ptr<PuzzleMessage>> NewPlayersLevels(int count) {
    std::vector<Ptr<PuzzleMessage>> levels;
    const Ptr<AppContext> context = App::Context();
    for (const int set : GetValueOrDefault(context->puzzleSchedules, kNewPlayersSchedule, {})) {
        for (const int id : GetValueOrDefault(context->puzzleSets, set, {})) {
            if (std::ssize(levels) == count) {
                return levels;
            }
            if (Ptr<PuzzleMessage> level = PuzzleManager::Instance().GetPuzzleByPuzzleId(id, 0, 0, -1)) {
                level->level = int(levels.size()) + 1;
                levels.push_back(level);
            }
        }
    }
    return levels;
}

/// economy [LEVELS] [MOVESLEFT]: a table of the levels, the coins each pays, the cells bought after it and where the
/// player stands. MOVESLEFT is the share of each level's moves left at the win.
void EconomyCommand(Driver& driver, const Driver::Words& words) {
    GoHome(driver);
    const int count = words.empty() ? kDefaultLevels : RoundToInt(Driver::Number(words[0]));
    const double movesLeft = words.size() > 1 ? Driver::Number(words[1]) : kDefaultMovesLeft;

    Walk walk{PricedRooms()};
    walk.coins = App::User().Coins();
    std::string costs;
    for (const RoomCells& room : walk.rooms) {
        walk.cellsInAll += int(room.cells.size());
        std::vector<int> prices;
        for (const Ptr<CellMessage>& cell : room.cells) {
            prices.push_back(cell->cost);
        }
        std::ranges::sort(prices);
        costs += fmt::format("room {}: {}\n", room.id, fmt::join(prices, " "));
    }
    std::ostream& out = driver.Out();
    out << costs;
    out << fmt::format("{:>5} {:>6} {:>6} {:>6} {:>10}  {}\n", "level", "coins", "bought", "purse", "cells", "where");
    const int start = walk.Spend();
    out << fmt::format("{:>5} {:>6} {:>6} {:>6} {:>10}  {}\n", "start", App::User().Coins(), start, walk.coins,
                       fmt::format("{}/{}", walk.cellsDone, walk.cellsInAll), walk.Where());
    for (const Ptr<PuzzleMessage>& level : NewPlayersLevels(count)) {
        const int moves = RoundToInt(movesLeft * ResourceAmount(*level));
        const int won = BonusManager::GetWinCoins(*level, moves, false);
        walk.coins += won;
        const int bought = walk.Spend();
        out << fmt::format("{:>5} {:>6} {:>6} {:>6} {:>10}  {}{}\n", level->level, won, bought, walk.coins,
                           fmt::format("{}/{}", walk.cellsDone, walk.cellsInAll), walk.Where(),
                           IsHardLevel(*level) ? " (hard level)" : "");
    }
}

DRIVER_COMMAND("economy [LEVELS] [MOVESLEFT]", EconomyCommand);

} // namespace

} // namespace velmora
