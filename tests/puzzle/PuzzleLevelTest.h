#pragma once

#include "driver/PuzzleDriver.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/GameController.h"

#include <gtest/gtest.h>

namespace velmora::test {

/// A level of the real game, entered as text and played by touch, with the lookups that its tests share.
class PuzzleLevelTest : public testing::Test {
protected:
    static GameController& Game() { return GameController::Instance(); }
    static Ref<Slot> At(IntVector2 cell) { return Game().Board().SlotAt(cell); }
    static Ref<Slot> At(int x, int y) { return Game().Board().SlotAt(x, y); }
    template <class Kind>
    static Ptr<Kind> KindAt(IntVector2 cell) {
        return At(cell)->TileProperty<Kind>();
    }

    Driver driver;
    PuzzleDriver puzzle{driver};
};

} // namespace velmora::test
