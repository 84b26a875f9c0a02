/*
 * Asks the falling rules directly where a tile would go next, on tiny boards that never run. Each
 * test builds a board from rows of text, adds holes, walls, portals or delays, and compares the
 * slot returned for a straight fall, a diagonal slide or a portal, where null means that the tile
 * stays.
 */
#include "puzzle/states/falling/FallRules.h"

#include "puzzle/TestBoard.h"
#include "puzzle/control/BoardLevelState.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using enum SlotPropertyType;

// Each end names the other: the inlet stores where tiles go, the outlet where they come from.
void AddPortal(const TestBoard& board, IntVector2 from, IntVector2 to) {
    const auto inlet = New<SlotPropertyPortalInletMessage>();
    inlet->x = to.x;
    inlet->y = to.y;
    board.AddProperty(from.x, from.y, PortalInlet, inlet);
    const auto outlet = New<SlotPropertyPortalOutletMessage>();
    outlet->x = from.x;
    outlet->y = from.y;
    board.AddProperty(to.x, to.y, PortalOutlet, outlet);
}

TEST(FallRules, ATileCrossesARunOfHolesUnlessItEndsOnABlock) {
    const TestBoard board(Ruleset::Arctic, {"12", "..", "..", ".#"});
    for (const int x : {0, 1}) {
        board.At(x, 1)->SetType(SlotType::Hole);
        board.At(x, 2)->SetType(SlotType::Hole);
    }
    const FallRules rules(board.Controller(), true);
    // Both columns fall past the holes in rows 1 and 2. The first ends on the free cell (0, 3),
    // the second on a block, so its tile does not start to fall at all.
    EXPECT_EQ(rules.NextSlotForTileInSlotWithoutDiagonal(0, 0), board.At(0, 3));
    EXPECT_FALSE(rules.NextSlotForTileInSlotWithoutDiagonal(1, 0));
}

TEST(FallRules, ATileSlidesOnlyWhereNothingComesFromAboveAndPrefersTheRight) {
    const std::pair<Rows, std::optional<int>> cases[] = {
        {{"#1#", ".2."}, 2},
        {{"#13", ".2."}, 0},
        {{"313", ".2."}, std::nullopt},
        {{"#1#", "..."}, std::nullopt},
    };
    // The tile at (1, 0) rests on a 2 in the first three cases. With both sides open it goes
    // right; a 3 above a side cell reserves that cell for itself. In the last case the cell below
    // is free, so there is no slide.
    for (const auto& [rows, column] : cases) {
        const TestBoard board(Ruleset::Arctic, rows);
        const Ref<Slot> target = FallRules(board.Controller(), true).NextSlotForTileInSlotWithDiagonal(1, 0);
        EXPECT_EQ(target ? std::optional(target->X) : std::nullopt, column) << rows[0] << '/' << rows[1];
    }
}

TEST(FallRules, ATileThatIsOnlyHeldBackWaitsInsteadOfSliding) {
    const TestBoard board(Ruleset::Arctic, {"1#", ".."});
    const FallRules rules(board.Controller(), true);
    // The cell below is empty but may not be refilled yet. (1, 1) lies open under a block, so only
    // the waiting rule keeps the tile from sliding there.
    board.At(0, 1)->SetTileRefillDelay(Time::Now() + 1);
    EXPECT_FALSE(rules.NextSlotForTileInSlotWithoutDiagonal(0, 0));
    EXPECT_FALSE(rules.NextSlotForTileInSlotWithDiagonal(0, 0));

    board.At(0, 1)->ResetTileRefillDelay();
    EXPECT_TRUE(rules.NextSlotForTileInSlotWithoutDiagonal(0, 0));
    // A hit still pending on the tile's own cell holds it in place as well.
    board.Controller().State().DelayedDamageSlots.Add({board.At(0, 0), nullptr, SpecialTileType::Bomb, 1});
    EXPECT_FALSE(rules.NextSlotForTileInSlotWithoutDiagonal(0, 0));
}

TEST(FallRules, WallsStopASlideOnlyWhenTheyCloseBothWaysRoundTheCorner) {
    struct Wall {
        int x, y;
        SlotPropertyType type;
    };
    // From (0, 0) to (1, 1) there are two ways: right then down, or down then right. The first
    // three cases close only one of them, even with two walls; the last three put one wall on
    // each.
    const std::pair<std::vector<Wall>, bool> cases[] = {
        {{{1, 1, WallTop}}, true},
        {{{0, 0, WallRight}, {1, 1, WallTop}}, true},
        {{{0, 1, WallTop}, {0, 1, WallRight}}, true},
        {{{0, 1, WallTop}, {1, 1, WallTop}}, false},
        {{{0, 0, WallRight}, {0, 1, WallRight}}, false},
        {{{0, 0, WallRight}, {0, 1, WallTop}}, false},
    };
    for (const auto& [walls, slides] : cases) {
        const TestBoard board(Ruleset::Arctic, {"1#", "2."});
        for (const Wall& wall : walls) {
            board.AddProperty(wall.x, wall.y, wall.type, New<SlotPropertyWallMessage>());
        }
        const FallRules rules(board.Controller(), true);
        EXPECT_EQ(rules.NextSlotForTileInSlotWithDiagonal(0, 0) != nullptr, slides);
        // A start outside the board gives no target.
        EXPECT_FALSE(rules.NextSlotForTileInSlotWithDiagonal(-1, 0));
    }
}

TEST(FallRules, AnInletIsLeftAndAnOutletFilledOnlyThroughThePortal) {
    const TestBoard board(Ruleset::Arctic, {"12", ".."});
    AddPortal(board, {0, 0}, {1, 1});
    const FallRules rules(board.Controller(), true);
    EXPECT_EQ(rules.NextSlotForTileInSlotThroughPortal(0, 0), board.At(1, 1));
    EXPECT_FALSE(rules.NextSlotForTileInSlotThroughPortal(1, 0));
    // (0, 1) is empty, but a tile on an inlet does not drop into it. In the same way the 2 above
    // the outlet may not fall into (1, 1).
    EXPECT_FALSE(rules.NextSlotForTileInSlotWithoutDiagonal(0, 0));
    EXPECT_FALSE(rules.NextSlotForTileInSlotWithoutDiagonal(1, 0));
    EXPECT_TRUE(rules.CanBeFilledByEntranceOrDirectFall(board.At(1, 1)));
    EXPECT_FALSE(FallRules(board.Controller(), false).CanBeFilledByEntranceOrDirectFall(board.At(1, 1)));
}

TEST(FallRules, AnEmptyLoopOfPortalsIsNeverFilled) {
    const TestBoard board(Ruleset::Arctic, {".", ".", "."});
    AddPortal(board, {0, 2}, {0, 0});
    // (0, 1) is fed from (0, 0), that from (0, 2) through the portal, and that from (0, 1) again.
    // The search has to notice the circle and end, since no tile can ever enter it.
    EXPECT_FALSE(FallRules(board.Controller(), true).CanBeFilledByEntranceOrDirectFall(board.At(0, 1)));
}

} // namespace
} // namespace velmora::test
