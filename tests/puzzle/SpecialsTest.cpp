/*
 * Plays swaps of special pieces on a nine by nine board in a running level and checks which cells
 * they hit. Enter builds the level from a quiet grid with a few cells replaced, a drag or swap
 * sets the special off, and WatchBlast gathers the damaged slots while they are queued. Expected
 * areas are predicates that Draw turns into the same rows of 'x' and '.', so a failed comparison
 * prints as two pictures. ExpectCleanFinish then lets the board come to rest, and has to come
 * after WatchBlast because a settled board has nothing queued.
 */
#include "driver/PuzzleDriver.h"
#include "engine/core/Time.h"
#include "puzzle/PuzzleLevelTest.h"
#include "puzzle/TestGrids.h"
#include "puzzle/animations/arctic/BoardAnimationArcticRainbow.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/ArcticRocketManager.h"
#include "puzzle/specials/SpecialSlots.h"
#include "puzzle/specials/SpecialSteps.h"
#include "puzzle/swaps/SpecialSwapFactory.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using Area = std::function<bool(int x, int y)>;
using Rows = std::vector<std::string>;

constexpr int kSize = 9;
/// Combinations are swapped from the start to the centre. The one piece that the goal needs draws the rockets.
constexpr IntVector2 kStart{3, 4};
constexpr IntVector2 kCentre{4, 4};
constexpr IntVector2 kPrize{6, 1};

// Covers the cells within `reach` of the centre in both directions, diagonals included. Reach 0 is
// the centre alone and reach 2 a block of five by five; around kCentre, reach 4 is the whole
// board.
Area Square(IntVector2 centre, int reach) {
    return [=](int x, int y) { return std::abs(x - centre.x) <= reach && std::abs(y - centre.y) <= reach; };
}

// Joins a band of rows with a band of columns. A reach of -1 leaves a band out, since no distance
// is that small: Lines(kCentre, 0, -1) is row 4 alone, while reaches of 1 and 1 give three rows
// and three columns, 45 cells in all.
Area Lines(IntVector2 centre, int rowReach, int columnReach) {
    return [=](int x, int y) { return std::abs(y - centre.y) <= rowReach || std::abs(x - centre.x) <= columnReach; };
}

// Adds the swap's centre and its four direct neighbours, which a rocket hits as it leaves. The
// area is captured by copy, as callers pass a temporary that is gone before the result is called.
Area WithLaunchBlast(const Area& area) {
    return [=](int x, int y) { return area(x, y) || std::abs(x - kCentre.x) + std::abs(y - kCentre.y) <= 1; };
}

Rows Draw(const Area& area) {
    // The parentheses make nine empty strings, to which the loop appends one character per column.
    Rows rows(kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            rows[y] += area(x, y) ? 'x' : '.';
        }
    }
    return rows;
}

template <class Slots>
Rows DrawSlots(const Slots& slots) {
    // Goes by position, so it takes any range of slots, in any order and with duplicates. A slot
    // outside the nine by nine cells would not show.
    return Draw([&](int x, int y) {
        return std::ranges::any_of(slots, [&](const Ref<Slot>& slot) { return slot->Position() == IntVector2{x, y}; });
    });
}

// A test enters a level, makes exactly one move and ends with ExpectCleanFinish, which counts that
// move.
class Specials : public PuzzleLevelTest {
protected:
    // Asks whether the tile's slot still holds this very tile. Another tile in the same cell
    // counts as gone, even one of the same colour.
    static bool IsOnBoard(const Ptr<Tile>& tile) { return tile->GetSlot()->GetTile() == tile; }

    /// A board of five colours without a match, but for the given cells. A corner keeps a move open.
    void Enter(Cells cells, std::string_view ruleset = "Arctic", std::string_view keys = "") {
        // Inserting into a map leaves existing keys alone, so a cell that the test set itself wins
        // over these. Swapping (0,7) with (0,8) would bring the 4 down beside the two at (1,8) and
        // (2,8): that is the open move.
        cells.insert({{kPrize, "6"}, {{0, 7}, "4"}, {{0, 8}, "2"}, {{1, 8}, "4"}, {{2, 8}, "4"}});
        const std::string grid = QuietGrid(kSize, kSize, cells);
        // The keys stand before the grid that uses them. A goal of 500 pieces is far beyond what
        // one move collects, so the level is not won in the middle of a check.
        puzzle.EnterText(Format(R"(<Level id="902" ruleset="{0}" moves="9" colors="1 2 3 4 5">
                                   <Goal color="6" amount="500"/>{2}<Grid>{1}</Grid></Level>)",
                                ruleset, grid, keys),
                         1);
    }

    /// Plays until the first blast, and the rockets that go with it, have landed. Answers the cells that it hit.
    Rows WatchBlast() {
        // Slots leave the queue as their damage is dealt, so the set gathers all that were seen in
        // it over the whole wait.
        SlotSet hit;
        const auto& queue = Game().State().DelayedDamageSlots;
        float lastBusy = 0;
        driver.WaitUntil(
            [&] {
                const SlotList queued = queue.Slots();
                hit.insert(queued.begin(), queued.end());
                // Time counts as busy until the first slot has been hit, so the wait cannot end
                // before the blast has begun. After that, queued damage or a rocket in flight
                // keeps it busy.
                lastBusy =
                    hit.empty() || !queued.empty() || ArcticRocketManager::HasLiveRockets() ? Time::Now() : lastBusy;
                // The short lull bridges the gap between two waves of damage, or between a
                // rocket's end and the damage that it queues.
                return Time::Now() > lastBusy + 0.1f;
            },
            "the blast");
        return DrawSlots(hit);
    }

    void ExpectCleanFinish() {
        puzzle.Settle();
        // Enter gives nine moves, so 8 means that the swap was paid for once, and that nothing
        // else was.
        EXPECT_EQ(Game().Moves().MovesLeft(), 8);
        EXPECT_FALSE(Logged("animationTimeout"));
        EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
        for (const Ref<Slot>& slot : Game().Board().VisibleSlots()) {
            // The assertion leaves the function at an empty slot, before the next line would use
            // its tile.
            ASSERT_TRUE(slot->HasTile()) << slot->ToString();
            // An animation holds tiles up and delays refills while it runs. A hold that outlives
            // it would leave the cell stuck in later moves.
            EXPECT_FALSE(slot->GetTile()->IsTemporarilyPreventedFromFalling() || slot->IsTileRefillDelayActive());
        }
    }

    // Holds on to the tiles themselves, so a test takes this before the swap and can still ask
    // afterwards whether those same tiles are on the board. New tiles of the same colour are not
    // in it.
    static std::map<TileColor, std::vector<Ptr<Tile>>> TilesByColor() {
        std::map<TileColor, std::vector<Ptr<Tile>>> tiles;
        for (const Ptr<Tile>& tile : Game().Board().Tiles()) {
            tiles[tile->GetColor()].push_back(tile);
        }
        return tiles;
    }
};

TEST_F(Specials, EachShapeMakesItsSpecialOnTheSwappedCell) {
    // Each shape lists the pieces that wait around the centre; the dragged piece completes it. In
    // the first, (3,4), (5,4) and (6,4) become a row of four once the piece from (4,5) lands on
    // (4,4).
    const std::pair<std::vector<IntVector2>, SpecialTileType> shapes[] = {
        {{{3, 4}, {5, 4}, {6, 4}}, SpecialTileType::ColumnBlaster},
        {{{4, 2}, {4, 3}, {4, 5}}, SpecialTileType::RowBlaster},
        {{{5, 4}, {5, 3}, {4, 3}}, SpecialTileType::Rocket},
        {{{5, 4}, {6, 4}, {4, 3}, {4, 2}}, SpecialTileType::Bomb},
        {{{3, 4}, {5, 4}, {4, 3}, {4, 2}}, SpecialTileType::Bomb},
        {{{2, 4}, {3, 4}, {5, 4}, {6, 4}}, SpecialTileType::TypeDestroyer},
    };
    for (const auto& [waiting, special] : shapes) {
        // The upright line already has a waiting piece on (4,5), so there the last piece comes
        // from the left instead.
        const IntVector2 from = special == SpecialTileType::RowBlaster ? kStart : IntVector2{4, 5};
        Cells cells{{from, "6"}};
        for (const IntVector2 cell : waiting) {
            cells[cell] = "6";
        }
        Enter(cells);
        puzzle.Drag(from, kCentre);
        // Looks for the special before the board settles, while it is sure to stand where it was
        // made.
        EXPECT_TRUE(driver.TryWaitUntil([&] { return SpecialTypeAt(At(kCentre)) == special; }, 1)) << Concat(special);
        ExpectCleanFinish();
    }
}

TEST_F(Specials, ArcticSpecialsAndTheirPairsHitTheirCells) {
    constexpr int kNone = -1;
    // The quiet grid has a 3 at the centre anyway, (4 + 2 * 4) % 5 + 1, so the cases with "3" swap
    // a special with an ordinary piece. In a pair with a rocket the other special's line runs
    // through kPrize, where the rocket lands, and not through the centre.
    const std::tuple<std::string, std::string, Area> cases[] = {
        {"-", "3", Lines(kCentre, 0, kNone)},
        {"|", "3", Lines(kCentre, kNone, 0)},
        {"*", "3", Square(kCentre, 2)},
        {"^", "3", WithLaunchBlast(Square(kPrize, 0))},
        {"-", "-", Lines(kCentre, 0, 0)},
        {"-", "|", Lines(kCentre, 0, 0)},
        {"|", "|", Lines(kCentre, 0, 0)},
        {"-", "*", Lines(kCentre, 1, 1)},
        {"*", "|", Lines(kCentre, 1, 1)},
        {"*", "*", Square(kCentre, 4)},
        {"^", "-", WithLaunchBlast(Lines(kPrize, 0, kNone))},
        {"|", "^", WithLaunchBlast(Lines(kPrize, kNone, 0))},
        {"R", "R", Square(kCentre, 4)},
    };
    for (const auto& [dragged, other, area] : cases) {
        SCOPED_TRACE(dragged + other);
        Enter({{kStart, dragged}, {kCentre, other}});
        puzzle.Drag(kStart, kCentre);
        EXPECT_EQ(WatchBlast(), Draw(area));
        ExpectCleanFinish();
    }
}

TEST_F(Specials, EveryPairHasItsClipFromEverySide) {
    for (const IntVector2 side : {IntVector2::Left(), IntVector2::Right(), IntVector2::Up(), IntVector2::Down()}) {
        // Both orders of a mixed pair are listed, because the dragged piece and the one it lands
        // on may play different clips.
        for (const std::string pair : {"--", "-|", "|-", "||", "**", "*-", "-*", "^^", "^|", "|^", "R-", "-R", "RR"}) {
            SCOPED_TRACE(pair + side.ToString());
            Enter({{kCentre + side, pair.substr(0, 1)}, {kCentre, pair.substr(1)}});
            puzzle.Drag(kCentre + side, kCentre);
            // The cells are not compared here. The pair has to produce a blast at all, and to end
            // without a logged animation timeout.
            WatchBlast();
            ExpectCleanFinish();
        }
    }
}

TEST_F(Specials, RocketsShareTargetsOutAndCarryAnyBomb) {
    const std::vector<IntVector2> prizes{kPrize, {1, 1}, {7, 7}};
    Enter({{kStart, "^"}, {kCentre, "^"}, {prizes[1], "6"}, {prizes[2], "6"}});
    puzzle.Drag(kStart, kCentre);
    // Two rockets swapped together have to reach all three pieces of the goal's colour, with none
    // of them left out and no other cell hit but those of the launch.
    EXPECT_EQ(WatchBlast(),
              Draw(WithLaunchBlast([&](int x, int y) { return std::ranges::count(prizes, IntVector2{x, y}) > 0; })));
    ExpectCleanFinish();

    for (const char* bomb : {"*", "L"}) {
        Enter({{kStart, "^"}, {kCentre, bomb}}, "Arctic", R"(<Key is="L" tile="Special specialType=LargeBomb"/>)");
        const Ptr<Tile> prize = At(kPrize)->GetTile();
        // The check follows without a wait, so it relies on Swap having played the blast out. Drag
        // leaves the waiting to the test.
        puzzle.Swap(kStart, kCentre);
        EXPECT_FALSE(IsOnBoard(prize)) << bomb;
        ExpectCleanFinish();
    }
}

TEST_F(Specials, ARocketTurnsAwayFromATargetThatHasGone) {
    const IntVector2 second{1, 1};
    Enter({{kCentre, "^"}, {second, "6"}});
    // A drag that ends where it began sets the special off in place, and costs a move like a swap.
    puzzle.Drag(kCentre, kCentre);
    driver.WaitUntil(ArcticRocketManager::HasLiveRockets, "the launch");
    // Either 6 may be chosen, so the test asks which one it was and destroys that one while the
    // rocket is in the air.
    const bool aimsAtPrize = ArcticRocketManager::IsRocketTarget(At(kPrize));
    At(aimsAtPrize ? kPrize : second)->DestroyTile(0, false, false, Game().GetBoardController());
    driver.Step(3);
    EXPECT_TRUE(ArcticRocketManager::IsRocketTarget(At(aimsAtPrize ? second : kPrize)));
    ExpectCleanFinish();
}

TEST_F(Specials, BlastsReachTheWallsThatBelongToCellsOutsideThem) {
    // The bomb reaches columns 2 to 6 and rows 2 to 6. The wall between columns 1 and 2 belongs to
    // (1,4), and the one between rows 6 and 7 to (4,7), so both owners lie just outside.
    const IntVector2 left{1, 4};
    const IntVector2 below{4, 7};
    Enter({{kCentre, "*"}, {left, "5+r"}, {below, "4+t"}}, "Arctic",
          R"(<Key is="r" slot="WallRight count=1"/><Key is="t" slot="WallTop count=1"/>)");
    const Ptr<Tile> sheltered = At(left)->GetTile();
    puzzle.Drag(kCentre, kCentre);
    EXPECT_EQ(WatchBlast(), Draw([&](int x, int y) {
                  return Square(kCentre, 2)(x, y) || IntVector2{x, y} == left || IntVector2{x, y} == below;
              }));
    // The owner's slot is damaged for the sake of its wall, but the piece in it has to survive.
    EXPECT_TRUE(IsOnBoard(sheltered));
}

TEST_F(Specials, ARainbowClearsTheColourThatItWasSwappedWith) {
    for (const bool isSuper : {false, true}) {
        Enter({{kStart, "R"}});
        // The flag sits in the state of the level, so it is set after Enter and before the swap
        // that reads it.
        Game().State().superRainbowActive = isSuper;
        auto tiles = TilesByColor();
        const TileColor color = ColorAt(At(kCentre));
        puzzle.Drag(kStart, kCentre);
        driver.Advance(0.5);
        // The target colours are those of rainbows at work, so they are read shortly after the
        // swap and kept for the check at the end.
        const std::set<TileColor> targets = BoardAnimationArcticRainbow::ActiveTargetColors();
        EXPECT_EQ(targets.size(), isSuper ? 2u : 1u);
        EXPECT_TRUE(targets.contains(color));
        ExpectCleanFinish();
        for (const TileColor target : targets) {
            EXPECT_TRUE(std::ranges::none_of(tiles[target], IsOnBoard));
        }
    }
}

TEST_F(Specials, ARainbowTurnsAColourIntoTheSpecialThatItCarries) {
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"R", "-", false}, {"|", "R", false}, {"R", "*", false}, {"^", "R", false}, {"*", "R", true}};
    for (const auto& [dragged, other, isSuper] : cases) {
        SCOPED_TRACE(dragged + other);
        Enter({{kStart, dragged}, {kCentre, other}});
        Game().State().superRainbowActive = isSuper;
        auto tiles = TilesByColor();
        // Either piece may be the rainbow. The type of the other is read before the drag, which
        // uses it up.
        const SpecialTileType carried = SpecialTypeAt(At(dragged == "R" ? kCentre : kStart));
        puzzle.Drag(kStart, kCentre);
        driver.Advance(0.5);
        const std::vector<Ptr<Tile>>& victims = tiles[*BoardAnimationArcticRainbow::ActiveTargetColors().begin()];
        // Converted pieces may go off before the last one has turned, so cells are remembered from
        // one poll to the next instead of all being expected to be special at once.
        std::set<IntVector2> converted;
        const auto allConverted = [&] {
            for (const Ptr<Tile>& victim : victims) {
                const SpecialTileType type = SpecialTypeAt(victim->GetSlot());
                // A carried blaster may turn pieces into row or column blasters in any mix, so
                // either direction counts.
                if (type == carried || (IsLineBlaster(type) && IsLineBlaster(carried))) {
                    converted.insert(victim->SlotPosition());
                }
            }
            return converted.size() == victims.size();
        };
        EXPECT_TRUE(driver.TryWaitUntil(allConverted, 6));
        ExpectCleanFinish();
    }
}

TEST_F(Specials, ARainbowThatIsCutShortLetsTheBoardGoOn) {
    Enter({{kStart, "R"}});
    puzzle.Drag(kStart, kCentre);
    driver.Advance(1);
    // Fails with an exception if no rainbow is running by now. Destroying it halfway has to
    // release whatever the board was waiting for.
    Game().Animations().GetAnimationsOfType<BoardAnimationArcticRainbow>().at(0)->Destroy();
    EXPECT_TRUE(driver.TryWaitUntil(PuzzleDriver::IsSettled, 20));
}

TEST_F(Specials, TwoRainbowsKeepTheLevelOpenUntilTheirLastBlast) {
    Enter({{kStart, "R"}, {kCentre, "R"}});
    Game().State().superRainbowActive = true;
    puzzle.Drag(kStart, kCentre);
    WatchBlast();
    // Between the two blasts nothing is queued, yet the level must not count as idle, or it could
    // go on before the second blast. Here the wait is meant to run out.
    EXPECT_FALSE(driver.TryWaitUntil([] { return Game().BoardIsIdle(); }, 1));
    EXPECT_EQ(WatchBlast(), Draw(Square(kCentre, 4)));
    ExpectCleanFinish();
}

TEST_F(Specials, ThePairRuleDependsOnTheRulesetButNotOnTheOrder) {
    using enum SpecialTileType;
    using Swap = SpecialSwapType;
    // The same pair can differ by ruleset: a rainbow with an ordinary piece is no special swap in
    // Arctic but is one in Cookie.
    const std::tuple<const char*, SpecialTileType, SpecialTileType, Swap> cases[] = {
        {"Arctic", None, TypeDestroyer, Swap::None},
        {"Arctic", Bomb, LargeBomb, Swap::TwoBombs},
        {"Cookie", None, TypeDestroyer, Swap::TypeDestroyer},
        {"Cookie", CrossBlaster, Bomb, Swap::None},
        {"Garden", ColumnBlaster, TypeDestroyer, Swap::TypeDestroyer},
        {"Garden", TypeDestroyer, TypeDestroyer, Swap::None},
    };
    for (const auto& [ruleset, a, b, result] : cases) {
        // The factory takes no ruleset as an argument, so a level of that ruleset has to be
        // entered first.
        Enter({}, ruleset);
        EXPECT_EQ(SpecialSwapFactory::SwapSpecialEffectForSpecialTileType(a, b), result) << ruleset;
        EXPECT_EQ(SpecialSwapFactory::SwapSpecialEffectForSpecialTileType(b, a), result) << ruleset;
    }
    // Some swap types share an implementation, which reports the shared type and not the one asked
    // for.
    EXPECT_EQ(SpecialSwapFactory::MakeSpecialSwap(Swap::BombPlusTypeDestroyer)->Type(),
              Swap::BombOrBlasterPlusTypeDestroyer);
    EXPECT_EQ(SpecialSwapFactory::MakeSpecialSwap(Swap::SpecialPlusTypePainter)->Type(), Swap::RocketPlusTypeDestroyer);
    // A value without a swap has to throw rather than yield an empty result.
    EXPECT_THROW(SpecialSwapFactory::MakeSpecialSwap(static_cast<Swap>(26)), std::out_of_range);
}

TEST_F(Specials, ThePairsOfTheOtherRulesetsPlayToTheEnd) {
    const std::pair<const char*, std::vector<const char*>> rulesets[] = {
        {"Icecream", {"RowBlaster", "CrossBlaster", "TypeDestroyer"}},
        {"Cookie", {"ColumnBlaster", "DiagonalBlaster", "Bomb", "TypeDestroyer"}},
        {"Zeroziza", {"RowBlaster", "SquareBomb", "Rocket", "TypeDestroyer", "TypePainter"}},
        {"CollapseGamma", {"RowBlaster", "SquareBomb", "TypeDestroyer"}},
        {"Avalanche", {"RowBlaster", "Bomb", "TypeDestroyer"}},
    };
    for (const auto& [ruleset, types] : rulesets) {
        // One side is made a std::string so that the texts are compared and not the pointers.
        const bool isTapped = ruleset == std::string("CollapseGamma") || ruleset == std::string("Avalanche");
        for (size_t a = 0; a < types.size(); ++a) {
            // Starting at `a` plays each pair once, including a type with itself: three types give
            // 6 pairs and five give 15.
            for (size_t b = a; b < types.size(); ++b) {
                SCOPED_TRACE(Concat(ruleset, " ", types[a], " ", types[b]));
                Enter(
                    {{kStart, "a"}, {kCentre, "b"}}, ruleset,
                    Format(
                        R"(<Key is="a" tile="Special specialType={0} color=1"/><Key is="b" tile="Special specialType={1} color=2"/>)",
                        types[a], types[b]));
                const std::array pair{At(kStart)->GetTile(), At(kCentre)->GetTile()};
                // In the tapped rulesets the move starts and ends on the centre, and the special
                // beside it has to join in.
                puzzle.Swap(isTapped ? kCentre : kStart, kCentre);
                EXPECT_TRUE(std::ranges::none_of(pair, IsOnBoard));
                ExpectCleanFinish();
            }
        }
    }
}

TEST_F(Specials, TilesThatATrailTurnsIntoSpecialsGoOff) {
    for (const char* converter : {"TypeDestroyer", "TypePainter"}) {
        Enter(
            {{kStart, "a"}, {kCentre, "b"}}, "Zeroziza",
            Format(
                R"(<Key is="a" tile="Special specialType={0} color=1"/><Key is="b" tile="Special specialType=Rocket color=2"/>)",
                converter));
        // Taken before the swap, so it holds the colour 2 pieces that are to be converted, and the
        // rocket itself.
        auto tiles = TilesByColor();
        puzzle.Swap(kStart, kCentre);
        EXPECT_TRUE(std::ranges::none_of(tiles[TileColor::Color2], IsOnBoard)) << converter;
    }
}

TEST_F(Specials, LinesTurnWhenTheirOwnLineSetsThemOff) {
    Enter({{kCentre, "b"}}, "Icecream", R"(<Key is="b" tile="Special specialType=RowBlaster color=2"/>)");
    const auto fire = [](const Ptr<SpecialTile>& special, IntVector2 from, SpecialSlotType slotType) {
        // Stands for a cross blast coming from `from`; Apply is called directly, without a move or
        // an animation.
        const Ptr<Match> trigger = NewBlastMatch(At(from), SpecialTileType::CrossBlaster);
        trigger->activatingSpecial->specialSlotType = slotType;
        special->Apply(At(kCentre), Game().GetBoardController(), trigger);
        // Apply appends its match to the state, so the last one is the line just fired.
        return DrawSlots(Game().State().matches.back()->Slots);
    };
    for (const Ptr<SpecialTile>& special :
         {SpecialAt(At(kCentre)), Ptr<SpecialTile>(SpecialSlot::Create(SpecialSlotType::Row))}) {
        // Hit from (1,4), along its own row, the row blaster fires column 4 instead. Hit from
        // (4,1), across its row, it keeps to row 4.
        EXPECT_EQ(fire(special, {1, 4}, SpecialSlotType::Cross), Draw(Lines(kCentre, -1, 0)));
        EXPECT_EQ(fire(special, {4, 1}, SpecialSlotType::Cross), Draw(Lines(kCentre, 0, -1)));
    }
}

TEST_F(Specials, ASlotQueuesOneMatchAndARocketsHoldsItsWalls) {
    const IntVector2 leftOfPrize{kPrize.x - 1, kPrize.y};
    Enter({{leftOfPrize, "3+r"}}, "Candy", R"(<Key is="r" slot="WallRight count=1 permanent=true"/>)");
    std::vector<Ptr<Match>>& matches = Game().State().matches;
    for (const SpecialSlotType type : {SpecialSlotType::Plus, SpecialSlotType::Rainbow, SpecialSlotType::Rocket}) {
        // Cleared on each round, so the size checks one special at a time, and the rocket's match
        // is the one left for the checks after the loop. Rocket therefore has to stay last in the
        // list.
        matches.clear();
        SpecialSlot::Create(type)->Apply(At(kCentre), Game().GetBoardController(), New<Match>());
        ASSERT_EQ(matches.size(), 1u);
    }
    EXPECT_TRUE(matches[0]->Slots.contains(At(kPrize)));
    // The wall stands between (5,1) and the target (6,1) but belongs to (5,1), so the match has to
    // list it under that neighbour.
    EXPECT_EQ(matches[0]->affectedProperties.at(At(leftOfPrize)).slotProperties.size(), 1u);
}

} // namespace
} // namespace velmora::test
