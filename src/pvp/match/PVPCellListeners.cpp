/*
 * Hands a cell and the option just placed in it to the matches' manager.
 */
#include "home/HomeEvents.h"
#include "pvp/match/PVPManager.h"

namespace velmora {

namespace {

void OptionPlaced(const CellOptionPlaced& placed) {
    PVPManager::Instance().CellChanged(placed.cell, placed.option);
}

} // namespace

LISTEN(CellOptionPlaced, 300, "pvp", &OptionPlaced);

} // namespace velmora
