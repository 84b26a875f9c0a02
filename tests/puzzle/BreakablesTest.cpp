/*
 * Plays single swaps and taps on small boards to check how blocking tiles wear down, break, repair
 * themselves, count for goals and survive saving. Most tests enter a level with the obstacle on
 * one fixed cell, make a match at a known distance from it, then read the tile's property and the
 * remaining goal. Entering again starts a fresh board, which the tests rely on because a prepared
 * swap uses up its sixes. Other tests skip the swap and work on the property directly, either
 * dealing a hit by hand or copying its message into a new property. The last one walks through the
 * rulesets looking for missing pictures.
 */
#include "driver/PuzzleDriver.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Sprite.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/PuzzleLevelTest.h"
#include "puzzle/TestGrids.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/goals/RecipeItemImages.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/blocks/TilePropertyBox.h"
#include "puzzle/tiles/blocks/TilePropertyBreakable.h"
#include "puzzle/tiles/blocks/TilePropertyHugeBreakable.h"
#include "puzzle/tiles/blocks/TilePropertyMulticolorBreakable.h"
#include "puzzle/tiles/blocks/TilePropertyPlastic.h"
#include "puzzle/tiles/blocks/TilePropertyRepairingBreakable.h"
#include "puzzle/tiles/blocks/TilePropertyShell.h"
#include "puzzle/tiles/blocks/TilePropertySuperBreakable.h"
#include "puzzle/tiles/blocks/TilePropertyTogglingBreakable.h"
#include "support/TestEngine.h"
#include "tools/levels/LevelFormat.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kSize = 7;
/// The obstacle under test stands here. A swap makes a row of sixes right above it, or a column of them far away in
/// the top corner; with `kRightCells` another swap makes a row of them to its right.
constexpr IntVector2 kObstacle{3, 5};
// The six at (4,3) drops to (4,4) and joins those at (2,4) and (3,4), so row 4 matches across
// columns 2 to 4. Its middle cell (3,4) touches the obstacle at (3,5).
constexpr std::pair<IntVector2, IntVector2> kMatchAbove{{4, 3}, {4, 4}};
// The six at (5,2) moves to (6,2), under those at (6,0) and (6,1). No cell of that column borders
// the obstacle, yet the swap still counts as a move, which is what blocks that change from move to
// move need.
constexpr std::pair<IntVector2, IntVector2> kMatchFarAway{{5, 2}, {6, 2}};
// Works only on a board entered with kRightCells: the six at (6,4) moves to (6,5) and completes
// row 5 from column 4 to 6. Cell (4,5) is the obstacle's right neighbour.
constexpr std::pair<IntVector2, IntVector2> kMatchRight{{6, 4}, {6, 5}};
// These cells share none with the match above, so MatchAbove can go first and leave this swap
// ready for a second hit on the next move.
const Cells kRightCells{{{4, 5}, "6"}, {{5, 5}, "6"}, {{6, 4}, "6"}};

// Shared setup for the obstacle tests. The positions of the sixes and the three swap constants
// depend on each other, so moving one means moving the others too.
class Breakables : public PuzzleLevelTest {
protected:
    /// A board of five colours without a match, with two ready swaps of sixes: one above the obstacle, one far away.
    void Enter(const std::string& obstacle, std::string_view ruleset = "Arctic", Cells cells = {},
               std::string_view goals = R"(<Goal color="6" amount="500"/>)") {
        // The sixes are placed so that no three line up until a swap is made. Six is also outside
        // the level's colour list of 1 to 5, which sets these pieces apart from the ordinary ones.
        cells.insert({{kObstacle, "x"},
                      {{2, 4}, "6"},
                      {{3, 4}, "6"},
                      {{4, 3}, "6"},
                      {{6, 0}, "6"},
                      {{6, 1}, "6"},
                      {{5, 2}, "6"}});
        // The grid has to start without a match, otherwise the board would change before the
        // test's own swap and the expected counts would be off.
        const std::string grid = QuietGrid(kSize, kSize, cells);
        // The obstacle text becomes the tile of key x, so a test can pass any tile description
        // with its attributes. The goals text is pasted in just before that key and may therefore
        // bring further Key elements with it, as the huge block tests do. The default goal of 500
        // sixes is far out of reach of a few matches, so the level goes on.
        puzzle.EnterText(Format(R"(<Level id="910" ruleset="{0}" moves="9" colors="1 2 3 4 5">{1}
                                   <Key is="x" tile="{2}"/><Grid>{3}</Grid></Level>)",
                                ruleset, goals, obstacle, grid),
                         3);
    }

    void MatchAbove() { puzzle.Swap(kMatchAbove.first, kMatchAbove.second); }
    void MatchFarAway() { puzzle.Swap(kMatchFarAway.first, kMatchFarAway.second); }
    void MatchRight() { puzzle.Swap(kMatchRight.first, kMatchRight.second); }

    // Looks the goal up by tile type alone and stops at the first hit, ignoring colour and art
    // variant. A level without such a goal gives -1, so an expected 0 means the goal exists and is
    // met, not that it is absent.
    static int GoalLeft(TilePropertyType type) {
        for (const Ptr<RecipeItemMessage>& item : Game().Puzzle()->RecipeItems()) {
            if (item->tilePropertyType == type) {
                return Game().Goals().RecipeCount(item);
            }
        }
        return -1;
    }

    // Settling comes first, so that an animation that runs out of time has been logged, and the
    // views have come to rest, before either is checked.
    void ExpectCleanBoard() {
        puzzle.Settle();
        EXPECT_FALSE(Logged("animationTimeout"));
        EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
    }
};

// Traces a stack of 2 with a goal of 1. One match leaves 1 layer and the goal still at 1; on the
// second board two matches take 2 to 1 to 0, and only then does the goal fall to 0.
TEST_F(Breakables, AMatchBesideAStackTakesALayerAndTheLastOneCountsForTheGoal) {
    Enter("Breakable count=2", "Arctic", {}, R"(<Goal color="6" amount="500"/><Goal tile="Breakable" amount="1"/>)");
    MatchAbove();
    ASSERT_TRUE(KindAt<TilePropertyBreakable>(kObstacle));
    EXPECT_EQ(KindAt<TilePropertyBreakable>(kObstacle)->Count(), 1);
    EXPECT_EQ(GoalLeft(TilePropertyType::Breakable), 1) << "a layer that is not the last counts only in Cookie";

    Enter("Breakable count=2", "Arctic", kRightCells,
          R"(<Goal color="6" amount="500"/><Goal tile="Breakable" amount="1"/>)");
    MatchAbove();
    MatchRight();
    EXPECT_FALSE(At(kObstacle)->HasTileWithProperty(TilePropertyType::Breakable));
    EXPECT_EQ(GoalLeft(TilePropertyType::Breakable), 0);
    ExpectCleanBoard();
}

// The same kind of match gives a different count here: 3 layers become 2 and the goal goes from 3
// to 2 at once, without waiting for the stack to be gone.
TEST_F(Breakables, InCookieEveryLayerFliesToTheGoal) {
    Enter("Breakable count=3", "Cookie", {}, R"(<Goal color="6" amount="500"/><Goal tile="Breakable" amount="3"/>)");
    MatchAbove();
    EXPECT_EQ(KindAt<TilePropertyBreakable>(kObstacle)->Count(), 2);
    EXPECT_EQ(GoalLeft(TilePropertyType::Breakable), 2);
}

/// The hammer is not in the game's bar yet, so its hit is dealt here as the board would deal it.
TEST_F(Breakables, TheTileRemoverEmptiesAStackInCandyAndGardenAndOpensAShutWindow) {
    // The number is the hitpoints left after one hit. A stack of 3 drops straight to 0 in Candy
    // and Garden but loses a single layer, 3 to 2, in Arctic and Icecream.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"Candy", "Breakable count=3", 0},          {"Garden", "Breakable count=3", 0},
        {"Arctic", "Breakable count=3", 2},         {"Icecream", "Breakable count=3", 2},
        {"Arctic", "TogglingBreakable state=2", 0},
    };
    for (const auto& [ruleset, obstacle, left] : cases) {
        Enter(obstacle, ruleset);
        // A match counts as a tool's hit through its activatingSpecial, so both the bonus type and
        // the special tile type are filled in. The obstacle's cell goes into Slots because the hit
        // lands on the cell itself, not beside it.
        const auto hammer = New<Match>();
        hammer->activatingSpecial = New<SpecialTileActivation>();
        hammer->activatingSpecial->bonusType = BonusType::TileRemover;
        hammer->activatingSpecial->specialTileType = SpecialTileType::TileRemover;
        hammer->Slots.insert(At(kObstacle));
        const Ptr<Tile> tile = At(kObstacle)->GetTile();
        // The property is called directly and no turn is played, so the tile can still be
        // questioned afterwards. CanBeRemoved has to agree with the count: true at 0, false at 2.
        EXPECT_TRUE(tile->Property()->UpdateWithMatch(tile, hammer, 0)) << ruleset << " " << obstacle;
        EXPECT_EQ(tile->Property()->Hitpoints(), left) << ruleset << " " << obstacle;
        EXPECT_EQ(tile->Property()->CanBeRemoved(), left == 0) << ruleset << " " << obstacle;
    }
}

TEST_F(Breakables, ColouredBlocksAreWornOnlyByMatchesOfTheirColour) {
    // The match beside the block is always one of sixes. Blocks of colour 6 go from 2 to 1, while
    // blocks of colour 2 keep both hitpoints.
    const std::pair<std::string, int> cases[] = {
        {"Breakable count=2 color=6", 1},
        {"Breakable count=2 color=2", 2},
        {"Plastic hitpoints=2 color=6", 1},
        {"Plastic hitpoints=2 color=2", 2},
    };
    for (const auto& [obstacle, left] : cases) {
        Enter(obstacle);
        MatchAbove();
        EXPECT_EQ(At(kObstacle)->GetTile()->Property()->Hitpoints(), left) << obstacle;
    }
}

TEST_F(Breakables, ShellsBarrelsAndSacksNeedAHitOnTheirOwnCell) {
    // The number is what remains after a match next to the obstacle. A value of 0 stands for a
    // tile that has left the board, which here happens only to the shell that starts in state 1.
    const std::pair<std::string, int> cases[] = {
        {"Shell state=2", 2},
        {"SuperBreakable hitpoints=2", 2},
        {"Deadweight hitpoints=2", 2},
        {"Shell state=1", 0},
    };
    for (const auto& [obstacle, left] : cases) {
        Enter(obstacle);
        // The type is noted before the swap, because afterwards the tile may be gone and the cell
        // could not tell what stood there.
        const TilePropertyType type = At(kObstacle)->GetTile()->Type();
        MatchAbove();
        if (left == 0) {
            EXPECT_FALSE(At(kObstacle)->HasTileWithProperty(type)) << "a cracked shell breaks beside a match";
        } else {
            ASSERT_TRUE(At(kObstacle)->HasTileWithProperty(type)) << obstacle;
            EXPECT_EQ(At(kObstacle)->GetTile()->Property()->Hitpoints(), left) << obstacle;
        }
    }
}

// Each of the two hits lowers the goal by one, 3 to 2 to 1, while the box itself stays on its
// cell. That is why the last check is for its presence, unlike in the stack tests.
TEST_F(Breakables, AParcelStaysAndGivesAnItemForEveryHit) {
    Enter("Box", "Arctic", kRightCells, R"(<Goal color="6" amount="500"/><Goal tile="Box" amount="3"/>)");
    MatchAbove();
    EXPECT_EQ(GoalLeft(TilePropertyType::Box), 2);
    EXPECT_EQ(KindAt<TilePropertyBox>(kObstacle)->Hitpoints(), 2);
    MatchRight();
    EXPECT_EQ(GoalLeft(TilePropertyType::Box), 1);
    EXPECT_TRUE(At(kObstacle)->HasTileWithProperty(TilePropertyType::Box));
    ExpectCleanBoard();
}

// The first board puts a move elsewhere after the hit, and the damage is undone. The second lets
// two hits follow each other directly, leaving no move in which it could mend.
TEST_F(Breakables, AKettleMendsAfterAMoveThatLeavesItAlone) {
    Enter("RepairingBreakable");
    MatchAbove();
    EXPECT_TRUE(KindAt<TilePropertyRepairingBreakable>(kObstacle)->IsDamaged());
    MatchFarAway();
    EXPECT_TRUE(KindAt<TilePropertyRepairingBreakable>(kObstacle)->IsUndamaged());

    Enter("RepairingBreakable", "Arctic", kRightCells);
    MatchAbove();
    MatchRight();
    EXPECT_FALSE(At(kObstacle)->HasTileWithProperty(TilePropertyType::RepairingBreakable))
        << "hit in two moves in a row, it breaks";
    ExpectCleanBoard();
}

// State 1 is open. On the first board the far match shuts it, the match above then does no harm,
// and the end of that same move opens it again. On the second board the match above comes first,
// meets it open and breaks it.
TEST_F(Breakables, AWindowOpensAndShutsOnceAMoveAndBreaksOnlyOpen) {
    Enter("TogglingBreakable state=1");
    MatchFarAway();
    EXPECT_EQ(KindAt<TilePropertyTogglingBreakable>(kObstacle)->State(), TilePropertyTogglingBreakable::kShut);
    MatchAbove();
    ASSERT_TRUE(KindAt<TilePropertyTogglingBreakable>(kObstacle)) << "a shut window takes no hit";
    EXPECT_EQ(KindAt<TilePropertyTogglingBreakable>(kObstacle)->State(), TilePropertyTogglingBreakable::kOpen);

    Enter("TogglingBreakable state=1");
    MatchAbove();
    EXPECT_FALSE(At(kObstacle)->HasTileWithProperty(TilePropertyType::TogglingBreakable));
    ExpectCleanBoard();
}

// Compares two kinds of ruleset. A swapped match in Arctic leaves all 5 patches, while a tapped
// group of threes in CollapseBeta removes the patch of that colour, 5 to 4.
TEST_F(Breakables, ACushionLosesTheColourOfATappedGroupBesideItOnlyInTheTapRulesets) {
    Enter("MulticolorBreakable");
    EXPECT_EQ(KindAt<TilePropertyMulticolorBreakable>(kObstacle)->Hitpoints(), 5) << "one patch for each colour";
    MatchAbove();
    EXPECT_EQ(KindAt<TilePropertyMulticolorBreakable>(kObstacle)->Hitpoints(), 5)
        << "outside the tap rulesets a match beside it names no colour to clear";

    // The three threes are connected through (2,5), (2,6) and (1,6), and (2,5) is the left
    // neighbour of the obstacle, so the tapped group touches the cushion.
    Enter("MulticolorBreakable", "CollapseBeta", {{{2, 5}, "3"}, {{2, 6}, "3"}, {{1, 6}, "3"}});
    puzzle.Tap({2, 5});
    const auto cushion = KindAt<TilePropertyMulticolorBreakable>(kObstacle);
    ASSERT_TRUE(cushion);
    EXPECT_FALSE(cushion->HasColor(TileColor::Color3));
    EXPECT_EQ(cushion->Hitpoints(), 4);
}

// The block covers (2,5) to (3,6). The match above touches two of its parts yet costs one hit, 2
// to 1. The match on the right touches one part and takes the last, after which all four cells
// must be free of it.
TEST_F(Breakables, AHugeBlockTakesOneToolAMatchAndLeavesWhole) {
    Cells bench{{{2, 5}, "H0"}, {{3, 5}, "H1"}, {{2, 6}, "H2"}, {{3, 6}, "H3"}};
    bench.insert(kRightCells.begin(), kRightCells.end());
    // Positions run left to right, then top to bottom: 0 at (2,5), 1 at (3,5), 2 at (2,6), 3 at
    // (3,6). Position 0 is the anchor.
    const std::string_view keys = R"(<Goal color="6" amount="500"/><Goal tile="HugeBreakable" amount="1"/>
        <Key is="H0" tile="HugeBreakable position=0 count=2"/><Key is="H1" tile="HugeBreakable position=1 count=2"/>
        <Key is="H2" tile="HugeBreakable position=2 count=2"/><Key is="H3" tile="HugeBreakable position=3 count=2"/>)";
    // The obstacle's cell (3,5) belongs to the block, so the obstacle text repeats what key H1
    // says: position 1 with the same count. If the two differed, the block could end up with
    // mismatched parts.
    Enter("HugeBreakable position=1 count=2", "Arctic", bench, keys);
    MatchAbove();
    const auto anchor = KindAt<TilePropertyHugeBreakable>({2, 5});
    ASSERT_TRUE(anchor && anchor->IsAnchor());
    EXPECT_EQ(anchor->Count(), 1) << "in Arctic a match beside two parts hits the block once";
    // The lower right part must lead to the very same property object as the one read at (2,5),
    // since the count is kept for the block as a whole.
    EXPECT_EQ(KindAt<TilePropertyHugeBreakable>({3, 6})->Anchor(), anchor);

    MatchRight();
    for (const IntVector2 part : {IntVector2{2, 5}, {3, 5}, {2, 6}, {3, 6}}) {
        EXPECT_FALSE(At(part)->HasTileWithProperty(TilePropertyType::HugeBreakable)) << Concat(part.x, ",", part.y);
    }
    EXPECT_EQ(GoalLeft(TilePropertyType::HugeBreakable), 0);
    ExpectCleanBoard();
}

TEST_F(Breakables, ToolsAndLidsThatFlyToTheGoalAreCountedAsTheyGo) {
    Cells bench{{{2, 5}, "H0"}, {{3, 5}, "H1"}, {{2, 6}, "H2"}, {{3, 6}, "H3"}};
    bench.insert(kRightCells.begin(), kRightCells.end());
    // GoalLeft compares the tile type only, so it finds this goal whatever colour the goal
    // carries.
    std::string keys = R"(<Goal color="6" amount="500"/><Goal tile="HugeBreakable" color="7" amount="1"/>)";
    // Part 2, for example, yields key H2 with position 2, as the index fills both places in the
    // text.
    for (int part = 0; part < 4; ++part) {
        keys += Format(R"(<Key is="H{0}" tile="HugeBreakable position={0} count=2 color=6"/>)", part);
    }
    Enter("HugeBreakable position=1 count=2 color=6", "Arctic", bench, keys);
    MatchAbove();
    // The goal is already met while the block still has a layer left. In the uncoloured test
    // above, the goal is checked only once the block has gone.
    EXPECT_EQ(GoalLeft(TilePropertyType::HugeBreakable), 0) << "a coloured bench sends each tool in Arctic";
    MatchRight();
    EXPECT_FALSE(At({2, 5})->HasTileWithProperty(TilePropertyType::HugeBreakable));
    EXPECT_FALSE(Logged("animationTimeout"));

    // With this art variant the pieces are collected layer by layer, so one hit out of 3 already
    // brings the goal from 3 to 2.
    Enter("Plastic hitpoints=3 artVariant=3", "Garden", kRightCells,
          R"(<Goal color="6" amount="500"/><Goal tile="Plastic" artVariant="3" amount="3"/>)");
    EXPECT_TRUE(KindAt<TilePropertyPlastic>(kObstacle)->CollectFragments());
    MatchAbove();
    EXPECT_EQ(GoalLeft(TilePropertyType::Plastic), 2);
    ExpectCleanBoard();
}

TEST_F(Breakables, HalfAHugeBlockBecomesPlainStacksAndAnUnknownKindIsRefused) {
    // Only positions 0 and 1 are given, at (3,5) and (4,5), with nothing below them. Both turn
    // into separate ordinary stacks that keep the full count of 3 and do not share it.
    Enter("HugeBreakable position=0 count=3", "Arctic", {{{4, 5}, "y"}},
          R"(<Goal color="6" amount="500"/><Key is="y" tile="HugeBreakable position=1 count=3"/>)");
    EXPECT_TRUE(Logged("has no whole block around it"));
    for (const IntVector2 cell : {kObstacle, IntVector2{4, 5}}) {
        const auto stack = KindAt<TilePropertyBreakable>(cell);
        ASSERT_TRUE(stack) << Concat(cell.x, ",", cell.y);
        EXPECT_EQ(stack->Count(), 3);
    }
    ExpectCleanBoard();

    // An unknown tile name is refused while the text is parsed, before any board is built, so the
    // test needs no Enter.
    EXPECT_THROW(LevelFormat::Parse(R"(<Level ruleset="Arctic" moves="5"><Key is="x" tile="Teacup count=2"/>
                                       <Grid>x . . . .</Grid></Level>)"),
                 ContentError);
}

TEST_F(Breakables, ASavedBoardKeepsWhatEachKindSaves) {
    // The number is the hitpoints expected of the restored copy, which for the stacks equals the
    // count.
    const std::pair<std::string, int> cases[] = {
        {"RepairingBreakable state=2", 1},
        {"TogglingBreakable state=2", 0},
        {"Plastic hitpoints=3 color=2 artVariant=2", 3},
        {"Breakable count=4 color=5", 4},
        {"HugeBreakable position=0 count=7", 7},
    };
    for (const auto& [obstacle, hitpoints] : cases) {
        Enter(obstacle);
        const Ptr<ITileProperty> kind = At(kObstacle)->GetTile()->Property();
        // The type is asked of the tile on the board, not taken from the case text, since entering
        // a level can turn an incomplete huge block into a plain stack. The new property knows
        // nothing but what the message tells it, so a value left out of the message would show up
        // as a difference.
        const Ptr<ITileProperty> resumed = TileKinds::Find(kind->Type())->create();
        resumed->SetupWithMessage(kind->MessageCopy());
        EXPECT_EQ(resumed->Hitpoints(), hitpoints) << obstacle;
        EXPECT_TRUE(MessagesEqual(resumed->MessageCopy(), kind->MessageCopy())) << obstacle;
    }
    Enter("Box");
    EXPECT_FALSE(At(kObstacle)->GetTile()->Property()->MessageCopy()) << "a parcel is saved by its kind alone";
}

/// Every kind, in each of its looks, has its pictures and its parts in every ruleset.
TEST_F(Breakables, EveryRulesetShowsEveryBlockInEachOfItsLooks) {
    const std::string keys = R"(<Goal color="6" amount="500"/>
        <Key is="a" tile="Breakable count=2"/><Key is="b" tile="Breakable count=6 color=3"/>
        <Key is="c" tile="SuperBreakable hitpoints=2 artVariant=1"/><Key is="d" tile="Deadweight hitpoints=7 artVariant=2"/>
        <Key is="e" tile="Shell state=2"/><Key is="f" tile="Box"/>
        <Key is="g" tile="Plastic hitpoints=2 artVariant=1"/><Key is="h" tile="Plastic hitpoints=3 color=2 artVariant=2"/>
        <Key is="i" tile="Plastic hitpoints=3 color=4 artVariant=3"/><Key is="j" tile="Plastic hitpoints=1 color=5 artVariant=4"/>
        <Key is="k" tile="RepairingBreakable"/><Key is="l" tile="TogglingBreakable state=2"/>
        <Key is="m" tile="MulticolorBreakable"/>)";
    // The blocks stand in rows 2 and 6, away from the obstacle in row 5, so one board per ruleset
    // shows them together.
    const Cells cells{{{0, 6}, "a"}, {{1, 6}, "b"}, {{2, 6}, "c"}, {{4, 6}, "f"}, {{5, 6}, "k"},
                      {{6, 6}, "m"}, {{0, 2}, "d"}, {{1, 2}, "e"}, {{2, 2}, "g"}, {{3, 2}, "h"},
                      {{4, 2}, "i"}, {{5, 2}, "j"}, {{6, 2}, "l"}};
    for (const Ruleset ruleset : EnumValues<Ruleset>()) {
        if (ruleset == Ruleset::None) {
            continue;
        }
        Enter("Breakable count=1", EnumName(ruleset), cells, keys);
        // The board settles before the log is searched, so faults raised while views are built or
        // animated are caught as well.
        ExpectCleanBoard();
        for (const char* fault : {"InstantiateOnObject failed", "NULL material", "could not find child"}) {
            EXPECT_FALSE(Logged(fault)) << EnumName(ruleset) << ": " << fault;
        }
        // Coloured and special tiles are passed over, and a tile may have no recipe item at all.
        // For the rest, the goal picture is looked up by name, because a missing sprite would
        // otherwise show only in a level that asks for that tile.
        for (const Ptr<Tile>& tile : Game().Board().Tiles()) {
            const Ptr<RecipeItemMessage> item = tile->RecipeItem();
            if (item && tile->Type() != TilePropertyType::Colored && tile->Type() != TilePropertyType::Special) {
                const std::string image = IngredientImage(*item);
                EXPECT_TRUE(Assets::Exists<Sprite>(image)) << EnumName(ruleset) << ": " << image;
            }
        }
    }
}

} // namespace
} // namespace velmora::test
