#pragma once

#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "support/GameFixture.h"
#include "support/Rooms.h"

namespace velmora::test {

/// The first room's first cells in their order.
constexpr int64_t kTidyUp = 462001;
constexpr int64_t kWalls = 462002;
constexpr int64_t kFloor = 462003;

/// The real game at home in the parlour, where a new player begins: before the first cell, the home's tour not yet
/// read.
class NewPlayerHome : public GameFixture {
protected:
    void SetUp() override {
        skipHomeIntroductions = false;
        GameFixture::SetUp();
    }

    static HomeController& Home() { return *HomeController::Instance(); }
    static Ref<CellBehaviour> Cell(int64_t id) { return Home().RoomCells().GetCellForId(id); }
};

} // namespace velmora::test
