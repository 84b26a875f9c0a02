/*
 * Plays small levels by touch to check the rules of what can lie on a cell: covers, fences, trays,
 * locks, pinwheels, power-ups, paint, portals, drop targets and belts. Most tests lay special
 * cells over a quiet board, enter it as level text and play one prepared swap, then read the cells
 * and the goal counters. What has to be compared, such as a piece or a goal count, is taken before
 * the swap, because the move replaces pieces and lowers counts. A few tests start the move with a
 * drag and step in while it is still running, and the last only parses the text.
 */
#include "driver/PuzzleDriver.h"
#include "engine/assets/Node.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/PuzzleLevelTest.h"
#include "puzzle/TestGrids.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/slots/SlotPropertyBreakableReward.h"
#include "puzzle/slots/SlotPropertyBreakableTrap.h"
#include "puzzle/slots/SlotPropertyColorChanger.h"
#include "puzzle/slots/SlotPropertySpecial.h"
#include "puzzle/slots/SlotPropertyTrapped.h"
#include "puzzle/specials/SpecialTileDescriptor.h"
#include "puzzle/tiles/TileColorExtensions.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "support/TestEngine.h"
#include "tools/levels/LevelFormat.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kSize = 6;
/// Swapping (3,3) up lines up three pieces of colour 1 on row 2: (1,2), (2,2) and (3,2).
const Cells kRowMatch{{{1, 2}, "1"}, {{2, 2}, "1"}, {{3, 3}, "1"}};
// Cells are written (x, y) with y growing downwards, so this swap moves the piece up from row 3 to
// row 2.
constexpr IntVector2 kSwapFrom{3, 3};
constexpr IntVector2 kSwapTo{3, 2};

// Lays `more` over a copy of `cells`, so the shared `kRowMatch` stays as it is. An entry for the
// same cell replaces the earlier one: adding "1+p" at (1,2) turns the plain 1 there into a painted
// 1.
Cells With(Cells cells, const Cells& more) {
    for (const auto& [cell, word] : more) {
        cells[cell] = word;
    }
    return cells;
}

/// Rules of the cell modifiers, each shown on a small board played by touch.
class SlotObstacles : public PuzzleLevelTest {
protected:
    /// A board of five colours with no match but for the cells given, and a goal of colour 6 unless another is given.
    void Enter(const Cells& cells, std::string_view ruleset = "Arctic", std::string_view extra = "",
               std::string_view goal = R"(<Goal color="6" amount="500"/>)") {
        puzzle.EnterText(LevelText(cells, ruleset, extra, goal), 1);
    }

    static std::string LevelText(Cells cells, std::string_view ruleset, std::string_view extra, std::string_view goal) {
        // `insert` leaves an existing entry alone, so a test that sets (5,0) itself keeps its own
        // piece. Colour 6 is not among the five that the level lists, and the default goal wants
        // 500 of it, so a short test does not win the level by accident.
        cells.insert({{5, 0}, "6"});
        const std::string grid = QuietGrid(kSize, kSize, cells);
        // The arguments are placed by number and not in order: the goal, then the keys and other
        // extras, then the grid.
        return Format(R"(<Level id="903" ruleset="{0}" moves="9" colors="1 2 3 4 5">{3}{2}<Grid>{1}</Grid></Level>)",
                      ruleset, grid, extra, goal);
    }

    // Gives what the goals still want of this kind of cell modifier. Tests read it before and
    // after a move and compare the two.
    static int GoalLeft(SlotPropertyType type) {
        return Game().Goals().RecipeCount(RecipeItemMessage::ForSlotProperty(type));
    }

    template <class T>
    static Ref<T> PropertyAt(IntVector2 cell, SlotPropertyType type) {
        return At(cell)->Property<T>(type);
    }

    /// Swaps and lets the board come to rest, with no animation running into its deadline.
    void PlayRowMatch() {
        puzzle.Swap(kSwapFrom, kSwapTo);
        // The condition only asks whether a blocking animation remains, not how the last one
        // ended. One that ran into its deadline would pass here, which is why the log is checked
        // below.
        driver.WaitUntil([] { return !Game().Animations().HasBlockingAnimations(); }, "the last animations");
        puzzle.Settle();
        EXPECT_FALSE(Logged("animationTimeout"));
        EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
    }
};

TEST_F(SlotObstacles, CoversTakeTheMatchesThatReachThem) {
    // The trellis lies on a matched piece; the cosy and the present lie beside another, above and below it.
    Cells cells = kRowMatch;
    // A single match gives each cover one hit, wherever it lies: the trellis on (2,2) goes from 2
    // to 1, the cosy above (1,2) from 2 to 1 and the present below it from 3 to 2.
    cells[{2, 2}] = "1+t";
    cells[{1, 1}] = "4+c";
    cells[{1, 3}] = "3+g";
    Enter(cells, "Arctic",
          R"(<Key is="t" slot="Trapped count=2"/><Key is="c" slot="BreakableTrap count=2"/>
             <Key is="g" slot="BreakableReward count=3"/>)",
          R"(<Goal slot="Trapped" amount="3"/><Goal slot="BreakableReward" amount="3"/>)");
    const Ptr<Tile> caged = At(2, 2)->GetTile();
    const int trapsLeft = GoalLeft(SlotPropertyType::Trapped);
    // The present has no reward chosen yet. The first hit is to choose and show it, although two
    // layers then remain.
    EXPECT_EQ(PropertyAt<SlotPropertyBreakableReward>({1, 3}, SlotPropertyType::BreakableReward)->RecipeItem(),
              nullptr);

    PlayRowMatch();

    EXPECT_EQ(PropertyAt<SlotPropertyTrapped>({2, 2}, SlotPropertyType::Trapped)->Hitpoints(), 1);
    EXPECT_EQ(At(2, 2)->GetTile(), caged) << "the match broke a bar, not the piece";
    EXPECT_EQ(PropertyAt<SlotPropertyBreakableTrap>({1, 1}, SlotPropertyType::BreakableTrap)->Layers(), 1);
    const auto present = PropertyAt<SlotPropertyBreakableReward>({1, 3}, SlotPropertyType::BreakableReward);
    EXPECT_EQ(present->Layers(), 2);
    EXPECT_TRUE(present->IsRewardVisible() && present->RecipeItem());
    EXPECT_EQ(GoalLeft(SlotPropertyType::Trapped), trapsLeft) << "a trellis counts only once it is gone";
}

TEST_F(SlotObstacles, TheLastHitTakesACoverAwayAndCountsForTheGoal) {
    Cells cells = kRowMatch;
    cells[{2, 2}] = "1+t";
    // With a count of 1 the same match that only weakened the trellis in the test above now
    // removes it, and the goal falls by one.
    Enter(cells, "Candy", R"(<Key is="t" slot="Trapped count=1"/>)", R"(<Goal slot="Trapped" amount="3"/>)");
    const Ptr<Tile> caged = At(2, 2)->GetTile();
    const int trapsLeft = GoalLeft(SlotPropertyType::Trapped);
    PlayRowMatch();
    EXPECT_FALSE(At(2, 2)->HasProperty(SlotPropertyType::Trapped));
    EXPECT_EQ(GoalLeft(SlotPropertyType::Trapped), trapsLeft - 1);
    EXPECT_EQ(caged->GetSlot(), At(2, 2)) << "the piece stays where the trellis held it";
}

TEST_F(SlotObstacles, AFenceTakesHitsFromMatchesThatReachBeyondItsEdgeAndStoneTakesNone) {
    // Swapping (3,2) up lines up three of colour 5 on row 1, from the fenced cell (1,1) to (3,1).
    Enter({{{1, 1}, "5+r"}, {{2, 1}, "5+s"}, {{3, 2}, "5"}, {{3, 1}, "1+w"}}, "Arctic",
          R"(<Key is="r" slot="WallRight count=1"/><Key is="s" slot="WallRight permanent=true"/>
             <Key is="w" slot="WallTop count=2"/>)",
          R"(<Goal slot="WallRight" amount="5"/>)");
    const int fencesLeft = GoalLeft(SlotPropertyType::WallRight);
    puzzle.Swap({3, 2}, {3, 1});
    puzzle.Settle();
    EXPECT_FALSE(At(1, 1)->HasProperty(SlotPropertyType::WallRight));
    EXPECT_TRUE(At(2, 1)->HasProperty(SlotPropertyType::WallRight));
    EXPECT_EQ(At(3, 1)->Property<SlotProperty>(SlotPropertyType::WallTop)->Hitpoints(), 2)
        << "no cell of the match lies above its edge";
    // Only the breakable fence counts, so the goal falls by one and not by two.
    EXPECT_EQ(GoalLeft(SlotPropertyType::WallRight), fencesLeft - 1);
}

TEST_F(SlotObstacles, ATrayTakesAPieceOfItsColourAndOpensIntoAReward) {
    // Row 2's match empties (2,2), and the piece of colour 1 above it falls on into the tray below.
    const std::pair<std::string_view, TilePropertyType> rulesets[] = {
        {"Arctic", TilePropertyType::Colored},
        {"Icecream", TilePropertyType::Special},
    };
    for (const auto& [ruleset, reward] : rulesets) {
        SCOPED_TRACE(ruleset);
        // Swapping (3,2) with (2,2) makes 2 2 2 in the first three cells of row 2. Once they
        // clear, the 1 at (2,1) drops through (2,2) into the tray at (2,3), which takes colour 1.
        Enter({{{0, 2}, "2"}, {{1, 2}, "2"}, {{2, 2}, "3"}, {{3, 2}, "2"}, {{2, 1}, "1"}, {{2, 3}, "o+y"}}, ruleset,
              R"(<Key is="y" slot="Tray color=1"/>)");
        // The tray's cell must start empty, as otherwise the piece above could not fall into it.
        EXPECT_FALSE(At(2, 3)->HasTile());
        puzzle.Swap({3, 2}, {2, 2});
        // Waits for the tray itself to go before settling, since the reward is read from the cell
        // that it leaves behind.
        driver.WaitUntil([] { return !At(2, 3)->HasProperty(SlotPropertyType::Tray); }, "the tray to open");
        puzzle.Settle();
        ASSERT_TRUE(At(2, 3)->HasTile());
        const Ptr<Tile> prize = At(2, 3)->GetTile();
        EXPECT_EQ(prize->Type(), reward);
        EXPECT_EQ(prize->GetColor(), TileColor::Color1);
        // Only a prize of the coloured kind has this property. For the special prize the lookup
        // gives null and the jumbo check is passed over.
        if (const auto colored = prize->PropertyForType<TilePropertyColored>()) {
            EXPECT_TRUE(colored->Jumbo());
        }
    }
}

TEST_F(SlotObstacles, ALockOpensItsRegionWhenItsColourHasBeenCollected) {
    for (std::string_view ruleset : {"Arctic", "Cookie"}) {
        SCOPED_TRACE(ruleset);
        // The first lock wants 3 of colour 1, exactly what the row match collects, so region 1
        // opens. The second wants 90 of colour 2 and must keep region 2 chained.
        Enter(With(kRowMatch, {{{4, 4}, "3+c"}, {{0, 5}, "1+d"}}), ruleset,
              R"(<Key is="c" slot="Chain regions=1"/><Key is="d" slot="Chain regions=2"/>
                 <chainLocks x="5" y="5" region="1" color="1" count="3"/>
                 <chainLocks x="5" y="4" region="2" color="2" count="90"/>)");
        PlayRowMatch();
        driver.WaitUntil([] { return !At(4, 4)->HasProperty(SlotPropertyType::Chain); }, "the chain to go");
        EXPECT_TRUE(At(0, 5)->HasProperty(SlotPropertyType::Chain)) << "its lock still wants pieces";
        EXPECT_TRUE(At(4, 4)->Reshufflable());
    }
}

TEST_F(SlotObstacles, APinwheelGivesItsPieceTheColourThatTheRulesetFlipsItTo) {
    // The piece at (4,4) has colour 3: the next of the level's colours in Arctic, Cookie's pair, and itself elsewhere.
    const std::pair<std::string_view, TileColor> rulesets[] = {
        {"Arctic", TileColor::Color4},
        {"Cookie", TileColor::Color2},
        {"Icecream", TileColor::Color3},
    };
    for (const auto& [ruleset, flipped] : rulesets) {
        SCOPED_TRACE(ruleset);
        // One key can lay two modifiers on a cell, parted by a semicolon. The pinwheel at (0,4) is
        // also chained, and its lock wants 90 of colour 5, so it stays shut for the whole move.
        // Neither pinwheel is part of the match; the move alone sets the free one turning.
        Enter(With(kRowMatch, {{{4, 4}, "3+p"}, {{0, 4}, "3+q"}}), ruleset,
              R"(<Key is="p" slot="ColorChanger"/><Key is="q" slot="ColorChanger; Chain regions=1"/>
                 <chainLocks x="5" y="5" region="1" color="5" count="90"/>)");
        // The piece is held from before the move, so the check below proves that this very piece
        // was recoloured and not replaced by another.
        const Ptr<Tile> turned = At(4, 4)->GetTile();
        PlayRowMatch();
        EXPECT_EQ(turned->GetColor(), flipped);
        EXPECT_EQ(At(0, 4)->GetTile()->GetColor(), TileColor::Color3) << "a chained pinwheel stands still";
    }
}

TEST_F(SlotObstacles, APinwheelEndsItsTurnOnTheFlippedColourWhenItsPieceComesToRestMidTurn) {
    Enter(With(kRowMatch, {{{4, 4}, "3+p"}}), "Candy", R"(<Key is="p" slot="ColorChanger"/>)");
    const auto changer = PropertyAt<SlotPropertyColorChanger>({4, 4}, SlotPropertyType::ColorChanger);
    // The children are bound once, so that the iterator found and the `end()` it is compared with
    // belong to the same sequence. The wheels not in use are inactive children, hence the test for
    // `ActiveSelf`.
    const auto& wheels = changer->GetGameObject()->ChildObjects();
    const auto wheel = std::ranges::find_if(
        wheels, [](const Ptr<GameObject>& child) { return child->ActiveSelf() && child->Name().starts_with("Wheel"); });
    ASSERT_NE(wheel, wheels.end());
    const Ref<Transform> turning = (*wheel)->GetTransform();
    // The level's five colours give the wheel five slices.
    constexpr float kSlice = 72;
    const Ptr<Tile> turned = At(4, 4)->GetTile();
    // Worked out before the move, because flipping the colour after the turn would give the colour
    // beyond the one expected.
    const TileColor flipped = TileColorExtensions::Flip(turned->GetColor());
    const float from = turning->Angle();
    // `PlayRowMatch` would settle the board and finish the turn, so the move is dragged here and
    // the test steps in while the wheel is moving.
    puzzle.Drag(kSwapFrom, kSwapTo);
    // Past half a slice the wheel shows the next colour, while the piece keeps its own until the flip.
    driver.WaitUntil([&] { return changer->IsWaitingForFlip() && turning->Angle() - from > kSlice * 0.6f; },
                     "the pinwheel to turn past half a slice");
    // Puts the piece at rest in mid-turn. The changer must still finish its flip, and not wait for
    // a state that has already passed.
    turned->SetState(TileState::Idle);
    EXPECT_TRUE(driver.TryWaitUntil([&] { return !changer->IsWaitingForFlip(); }, 30))
        << "waited 30 s in vain for the flip";
    puzzle.Settle();
    EXPECT_EQ(turned->GetColor(), flipped);
}

TEST_F(SlotObstacles, APinwheelHasASliceForEachColourAndTwoForEachOfThreeOrFewer) {
    // Three colours take two slices each and use the wheel of six, and two colours use the wheel
    // of four in the same way. From four colours on, each has a single slice.
    const std::pair<std::string_view, std::string_view> wheels[] = {{"1 2 3", "Wheel6"},
                                                                    {"1 2", "Wheel4"},
                                                                    {"1 2 3 4", "Wheel4"},
                                                                    {"1 2 3 4 5", "Wheel5"},
                                                                    {"1 2 3 4 5 6", "Wheel6"}};
    for (const auto& [colors, wheel] : wheels) {
        SCOPED_TRACE(colors);
        std::string level = LevelText({{{4, 4}, "3+p"}}, "Arctic", R"(<Key is="p" slot="ColorChanger"/>)",
                                      R"(<Goal color="1" amount="500"/>)");
        // Swaps the colour list in the finished text. The first occurrence is the level's `colors`
        // attribute, which comes before the keys and the grid. It must match the spelling in
        // `LevelText`, nine characters long; if it were not found, `replace` would throw.
        level.replace(level.find("1 2 3 4 5"), 9, colors);
        puzzle.EnterText(level, 1);
        const auto changer = At(4, 4)->Property<SlotProperty>(SlotPropertyType::ColorChanger);
        for (const std::string_view name : {"Wheel4", "Wheel5", "Wheel6"}) {
            const auto found =
                std::ranges::find_if(changer->GetGameObject()->ChildObjects(),
                                     [&](const Ptr<GameObject>& child) { return child->Name() == name; });
            ASSERT_NE(found, changer->GetGameObject()->ChildObjects().end());
            // Wheels of all three sizes exist as children whatever the colours, and exactly the
            // one expected may be active.
            EXPECT_EQ((*found)->ActiveSelf(), name == wheel) << name;
        }
    }
}

TEST_F(SlotObstacles, APowerUpOnACellFiresWhenItsPieceIsMatched) {
    // The swapped piece lands on a column power-up, which clears column 3 and is spent.
    Enter(With(kRowMatch, {{kSwapTo, "3+k"}}), "Candy", R"(<Key is="k" slot="Special specialType=Column"/>)");
    // Taken before the move, to be compared cell by cell afterwards.
    std::vector<Ptr<Tile>> column;
    for (int y = 0; y < kSize; ++y) {
        column.push_back(At(3, y)->GetTile());
    }
    PlayRowMatch();
    EXPECT_FALSE(At(kSwapTo)->HasProperty(SlotPropertyType::Special));
    for (int y = 0; y < kSize; ++y) {
        // The pieces at rows 0 to 3 would change from the match and its refill alone. Rows 4 and 5
        // lie below it, so new pieces there show that the column was cleared.
        EXPECT_NE(At(3, y)->GetTile(), column[static_cast<size_t>(y)]) << "row " << y;
    }
}

TEST_F(SlotObstacles, APowerUpLaidOnAnotherTakesItsPlaceOnceTheFirstHasFired) {
    Enter(With(kRowMatch, {{kSwapTo, "3+k"}}), "Candy", R"(<Key is="k" slot="Special specialType=Column"/>)");
    const auto waiting = New<SpecialTileDescriptor>();
    waiting->slot = At(kSwapTo);
    waiting->specialSlotType = SpecialSlotType::Bomb;
    const Ref<SlotPropertySpecial> first = PropertyAt<SlotPropertySpecial>(kSwapTo, SlotPropertyType::Special);
    // The descriptor waits on the first power-up and may take the cell only after that one has
    // been applied, so it has to be in place before the move begins.
    first->ReplacementDescriptorAfterApply = waiting;
    // Dragged and not played to rest, because the bomb could have come and gone by the time the
    // board settles.
    puzzle.Drag(kSwapFrom, kSwapTo);
    // The column that it clears brings a new piece to the cell, so the bomb may go off in turn.
    driver.WaitUntil(
        [] {
            // The cell may hold no power-up for a moment between the two, so the lookup is checked
            // for null before its type tells the bomb from the column.
            const auto special = PropertyAt<SlotPropertySpecial>(kSwapTo, SlotPropertyType::Special);
            return special && special->message->specialType == SpecialSlotType::Bomb;
        },
        "the bomb to take the cell");
    // By now the first power-up is either gone, which leaves the reference empty, or marked for
    // removal. Otherwise both would hold the cell at once.
    EXPECT_TRUE(!first || first->toBeDestroyed) << "it came once the first had fired";
    puzzle.Settle();
    EXPECT_FALSE(Logged("animationTimeout"));
}

TEST_F(SlotObstacles, PaintSpreadsOverTheMatchThatTouchesIt) {
    // Only (1,2) is painted at the start. The match joins it to (2,2) and (3,2), which take the
    // paint from it.
    Enter(With(kRowMatch, {{{1, 2}, "1+p"}}), "Arctic", R"(<Key is="p" slot="Paint"/>)",
          R"(<Goal slot="Paint" amount="30"/>)");
    PlayRowMatch();
    for (const int x : {1, 2, 3}) {
        EXPECT_TRUE(At(x, 2)->IsPainted()) << "column " << x;
    }
    // The cell painted from the start does not count, so two new ones take the goal from 30 to 28.
    EXPECT_EQ(GoalLeft(SlotPropertyType::Paint), 28);
}

TEST_F(SlotObstacles, ATileFallsThroughAPortalPastABlockedCell) {
    // Row 4's match empties the outlet under the blocked cell; the inlet's piece comes through to fill it.
    Enter({{{0, 4}, "2"}, {{1, 4}, "2+o"}, {{2, 5}, "2"}, {{3, 4}, "5"}, {{1, 3}, "#"}, {{1, 2}, "3+i"}}, "Arctic",
          R"(<Key is="i" slot="PortalInlet id=1"/><Key is="o" slot="PortalOutlet id=1"/>)");
    const Ptr<Tile> traveller = At(1, 2)->GetTile();
    puzzle.Swap({2, 5}, {2, 4});
    EXPECT_EQ(traveller->GetSlot(), At(1, 4));
}

TEST_F(SlotObstacles, ATappingRulesetShowsADropTargetOnlyUnderAnIngredient) {
    // Written out in full because `LevelText` has no place for the drop goal or `minMatches`. The
    // ingredient stands in column 1, and the whole bottom row consists of targets.
    puzzle.EnterText(R"(<Level id="904" ruleset="CollapseBeta" goal="Drop" moves="9" colors="1 2 3" minMatches="2">
        <Goal tile="DropIngredient" dropIngredientType="Type1" amount="1"/>
        <Key is="i" tile="DropIngredient type=Type1"/><Key is="t" slot="DropTarget"/>
        <Grid>. i . . . .
              . . . . . .
              . . . . . .
              . . . . . .
              . . . . . .
              t t t t t t</Grid></Level>)",
                     1);
    for (int x = 0; x < kSize; ++x) {
        const Ref<SlotProperty> target = At(x, 5)->Property<SlotProperty>(SlotPropertyType::DropTarget);
        ASSERT_TRUE(target) << "column " << x;
        // The target is present in all six columns, as the assertion above shows; only its object
        // is switched off where no ingredient stands over it.
        EXPECT_EQ(target->GetGameObject()->ActiveSelf(), x == 1) << "column " << x;
    }
}

TEST_F(SlotObstacles, ABeltCarriesItsPiecesOneCellOnAfterAMove) {
    Enter(kRowMatch, "Arctic", R"(<conveyorBelts>
        <sections x="0" y="5" direction="Right"/><sections x="1" y="5" direction="Right"/>
        <sections x="2" y="5" direction="Right"/><sections x="3" y="5" direction="Right"/>
        <sections x="4" y="5" direction="Right"/><sections x="5" y="5" direction="Right"/></conveyorBelts>)");
    // The match lies on row 2 and refills from above, so the pieces on row 5 move only because of
    // the belt.
    std::vector<Ptr<Tile>> belt;
    for (int x = 0; x < kSize; ++x) {
        belt.push_back(At(x, 5)->GetTile());
    }
    PlayRowMatch();
    for (int x = 0; x < kSize; ++x) {
        // The last section hands its piece back to the first: for x = 5, (5 + 1) % 6 is 0. More
        // than one step for the move would fail as well.
        EXPECT_EQ(belt[static_cast<size_t>(x)]->GetSlot(), At((x + 1) % kSize, 5)) << "section " << x;
    }
}

TEST_F(SlotObstacles, PortalsThatLeadNowhereOrRoundALoopAreLeftOutWithAWarning) {
    // In the first case inlet 1 leads to the outlet on the other cell, whose inlet 2 leads back to
    // the first, so a piece would never come out. In the second case neither id has an outlet
    // anywhere.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<Key is="a" slot="PortalInlet id=1; PortalOutlet id=2"/><Key is="b" slot="PortalInlet id=2; PortalOutlet id=1"/>)",
         "leads round a loop of portals"},
        {R"(<Key is="a" slot="PortalInlet id=3"/><Key is="b" slot="PortalInlet id=4"/>)",
         "leads to a cell without an outlet"},
    };
    for (const auto& [keys, warning] : cases) {
        SCOPED_TRACE(warning);
        Enter(With(kRowMatch, {{{4, 1}, "2+a"}, {{4, 3}, "5+b"}}), "Farm", keys);
        EXPECT_TRUE(Logged(warning));
        // Leaving out one inlet is enough to break the loop, so the check asks only that the two
        // do not both remain.
        EXPECT_FALSE(At(4, 1)->HasProperty(SlotPropertyType::PortalInlet) &&
                     At(4, 3)->HasProperty(SlotPropertyType::PortalInlet));
        // The bot must manage all four moves, which shows that the board still falls and refills
        // with the faulty portals left out.
        EXPECT_EQ(puzzle.PlayBot(4), 4);
        EXPECT_FALSE(Logged("animationTimeout"));
    }
}

TEST_F(SlotObstacles, AnUnknownKindOfCellModifierIsRefusedWithItsLine) {
    // The text goes straight to the parser and no level is entered, so the error comes from
    // reading the file and not from building the board. Only its type is checked here.
    const std::string level = LevelText({{{2, 2}, "1+z"}}, "Arctic", R"(<Key is="z" slot="Hedge count=2"/>)", "");
    EXPECT_THROW(LevelFormat::Parse(level, "hedge.xml"), ContentError);
}

} // namespace
} // namespace velmora::test
