/*
 * Hands the cell and option of each placement event on to the tournament's manager, keeping no
 * state.
 */
#include "home/HomeEvents.h"
#include "pvp/tournament/GDTManager.h"

namespace velmora {

namespace {

void OptionPlaced(const CellOptionPlaced& placed) {
    GDTManager::Instance().CellChanged(placed.cell, placed.option);
}

} // namespace

LISTEN(CellOptionPlaced, 400, "tournament", &OptionPlaced);

} // namespace velmora
