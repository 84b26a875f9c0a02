#include "driver/Driver.h"
#include "driver/EconomyWalk.h"
#include "driver/HomeDriver.h"
#include "engine/core/Strings.h"
#include "messages/content/CellMessage.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <ostream>

namespace velmora {

namespace {

constexpr int kDefaultLevels = 60;

/// economy [LEVELS] [MOVESLEFT]: each room's cell costs, then a line a level: the coins it pays when won at the first
/// attempt with that share of its moves left, the cells bought after it, the coins kept and where the player stands.
void EconomyCommand(Driver& driver, const Driver::Words& words) {
    GoHome(driver);
    const int levels = words.empty() ? kDefaultLevels : RoundToInt(Driver::Number(words[0]));
    const double movesLeft = words.size() > 1 ? Driver::Number(words[1]) : EconomyWalk::kMovesLeftAtWins;

    EconomyWalk walk;
    std::ostream& out = driver.Out();
    for (const EconomyWalk::Room& room : walk.Rooms()) {
        std::vector<int> costs;
        for (const Ptr<CellMessage>& cell : room.cells) {
            costs.push_back(cell->cost);
        }
        std::ranges::sort(costs);
        out << fmt::format("room {}: {}\n", room.id, fmt::join(costs, " "));
    }
    const std::vector<EconomyWalk::Step> steps = walk.Walk(levels, movesLeft);
    out << fmt::format("{:>5} {:>6} {:>6} {:>6} {:>7}  {}\n", "level", "coins", "bought", "purse", "cells", "where");
    for (const EconomyWalk::Step& step : steps) {
        out << fmt::format("{:>5} {:>6} {:>6} {:>6} {:>7}  {}{}\n", step.level == 0 ? "start" : Concat(step.level),
                           step.coinsWon, step.cellsBought, step.purse,
                           fmt::format("{}/{}", step.cellsDone, walk.CellsInAll()), step.where,
                           step.hard ? " (hard level)" : "");
    }
}

DRIVER_COMMAND("economy [LEVELS] [MOVESLEFT]", EconomyCommand);

} // namespace

} // namespace velmora
