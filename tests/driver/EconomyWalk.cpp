/*
 * Simulates how far a new player's coins go: it wins the levels of one schedule in order and,
 * after each win, buys cells room by room while the purse allows. The constructor prices copies of
 * the rooms by their place in the order. Walk then alternates between winning coins and Spend, and
 * records a Step each time. The purse, the current room and the cells bought are held in the
 * object, not in the player's data.
 */
#include "driver/EconomyWalk.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/DictionaryExtensions.h"
#include "game/levels/BonusManager.h"
#include "game/levels/PuzzleManager.h"
#include "home/rooms/ExpansionCostManager.h"
#include "home/rooms/ExpansionOrderManager.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelRules.h"

#include <fmt/format.h>

namespace velmora {

namespace {

/// The schedule that a new player plays.
constexpr int kNewPlayersSchedule = 507;

/// The cheapest cell that the room offers now: its parents are done, and so are the earlier phases.
Ptr<CellMessage> CheapestOffered(const EconomyWalk::Room& room) {
    // First the lowest phase with an unbought cell is found: with cells of phases 1, 1 and 2 and
    // one of phase 1 left, only phase 1 is on offer.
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

std::vector<Ptr<PuzzleMessage>> NewPlayersLevels(int count) {
    std::vector<Ptr<PuzzleMessage>> levels;
    const Ptr<AppContext> context = App::Context();
    for (const int set : GetValueOrDefault(context->puzzleSchedules, kNewPlayersSchedule, {})) {
        for (const int id : GetValueOrDefault(context->puzzleSets, set, {})) {
            if (std::ssize(levels) == count) {
                return levels;
            }
            if (Ptr<PuzzleMessage> level = PuzzleManager::Instance().GetPuzzleByPuzzleId(id, 0, 0, -1)) {
                // Levels are numbered by their place in the walk, from 1, so an id that has no
                // puzzle leaves no gap. The list is shorter than the count if the schedule runs
                // out.
                level->level = int(levels.size()) + 1;
                levels.push_back(level);
            }
        }
    }
    return levels;
}

} // namespace

EconomyWalk::EconomyWalk() {
    for (const Ptr<ExpansionMessage>& listed : ExpansionOrderManager::Instance().GetExpansionList(true)) {
        if (!ExpansionMessage::IsNormalExpansion(listed->id) || listed->id == ExpansionMessage::kPlaceholderId) {
            continue;
        }
        // A copy, so that the content keeps the costs of the player's own rooms.
        const auto room = listed->DeepClone<ExpansionMessage>();
        // Counts only the rooms kept so far, so a skipped entry does not shift the prices: the
        // third room kept is priced for place 3, whatever its id.
        const int place = int(_rooms.size()) + 1;
        ExpansionCostManager::Instance().FixUpExpansionItemCost(
            room, ExpansionCostManager::Instance().ScheduleKeyForPlace(place));
        Room& priced = _rooms.emplace_back(Room{room->id});
        for (const auto& [id, cell] : room->cells) {
            priced.cells.push_back(cell);
        }
    }
}

int EconomyWalk::CellsInAll() const {
    int cells = 0;
    for (const Room& room : _rooms) {
        cells += int(room.cells.size());
    }
    return cells;
}

std::string EconomyWalk::Where() const {
    // The index moves one past the last room when that is done.
    if (_room >= _rooms.size()) {
        return "every room done";
    }
    const Room& room = _rooms[_room];
    return fmt::format("room {} ({} of {}): {}/{}", room.id, _room + 1, _rooms.size(), room.bought.size(),
                       room.cells.size());
}

std::vector<EconomyWalk::Step> EconomyWalk::Walk(int levels, double movesLeft) {
    // Starts from the player's real coins but spends only this copy. Rooms keep what an earlier
    // call bought, so a fresh walk needs a fresh object.
    _coins = UserWallet().Coins();
    std::vector<Step> steps;
    const auto record = [&](Step step) {
        // Spending comes first, because the purse, the cells done and the place noted below are
        // those after the purchases.
        step.cellsBought = Spend();
        step.purse = _coins;
        step.cellsDone = _cellsDone;
        step.roomsDone = int(_room);
        step.where = Where();
        steps.push_back(step);
    };
    // The start is a step of its own with level 0: the coins at hand are spent before any level is
    // won.
    record({.coinsWon = _coins});
    for (const Ptr<PuzzleMessage>& level : NewPlayersLevels(levels)) {
        // The share becomes whole moves: 0.25 of 24 is 6 moves left.
        const int won = BonusManager::GetWinCoins(*level, RoundToInt(movesLeft * ResourceAmount(*level)), false);
        _coins += won;
        record({.level = level->level, .coinsWon = won, .hard = IsHardLevel(*level)});
    }
    return steps;
}

int EconomyWalk::Spend() {
    int bought = 0;
    while (_room < _rooms.size()) {
        const Ptr<CellMessage> cell = CheapestOffered(_rooms[_room]);
        // Saves up for the cheapest offered cell and never skips ahead to a later room. With 10
        // coins and open cells at 3, 5 and 4, it buys those at 3 and 4 and keeps 3 coins.
        if (!cell || cell->cost > _coins) {
            break;
        }
        _coins -= cell->cost;
        _rooms[_room].bought.insert(cell->id);
        ++bought;
        ++_cellsDone;
        // Adds one once the room is done, and the loop goes on in the next room with the coins
        // left.
        _room += _rooms[_room].Done();
    }
    return bought;
}

} // namespace velmora
