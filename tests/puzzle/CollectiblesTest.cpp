/*
 * Plays short turns on six by six boards to check tiles and cell layers that are collected, opened
 * or cleared by a match. Most tests describe a level as text, make one swap that lines up three or
 * four pieces, and then compare the remaining goal with what stands on the cells. A few ask tiles
 * made by the factory directly, without placing them on the board. The last test edits the parsed
 * level message before entering it, to bring in content the text format would refuse.
 */
#include "driver/PuzzleDriver.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/PuzzleLevelTest.h"
#include "puzzle/TestGrids.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotPropertyGlass.h"
#include "puzzle/specials/SpecialTileActivation.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "support/TestEngine.h"
#include "tools/levels/LevelFormat.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kWidth = 6;
constexpr int kHeight = 6;

/// Small boards of the collected kinds, played by touch.
class Collectibles : public PuzzleLevelTest {
protected:
    // A cell without a slot and a slot without a tile both give None, so callers need no check of
    // their own before comparing types.
    static TilePropertyType TypeAt(IntVector2 cell) {
        const Ref<Slot> slot = At(cell);
        return slot && slot->HasTile() ? slot->GetTile()->Type() : TilePropertyType::None;
    }
    // Looks the goal up by type and colour only. A goal that depends on more, such as the kind of
    // an ingredient, needs its own message, as the ingredient test builds.
    static int Remaining(TilePropertyType type, TileColor color = TileColor::None) {
        return Game().Game().GetGoal()->RemainingForItem(RecipeItemMessage::ForTile(type, color));
    }

    // The rest text lands before the grid and may hold goals, keys, falling tiles and locks, while
    // the attributes go into the Level element itself. The goal of 500 sixes is always present and
    // out of reach, so meeting a test's own goal does not end the level.
    void Enter(std::string_view ruleset, const Cells& cells, std::string_view rest, std::string_view attributes = "") {
        puzzle.EnterText(Format(R"(<Level id="903" ruleset="{0}" moves="9" colors="1 2 3 4 5" {3}>
                                     <Goal color="6" amount="500"/>{2}<Grid>{1}</Grid></Level>)",
                                ruleset, QuietGrid(kWidth, kHeight, cells), rest, attributes),
                         1);
    }
};

TEST_F(Collectibles, IngredientsOnATargetAreCollectedAndCountedOnce) {
    Enter(
        "Arctic",
        {{{2, 5}, "i"},
         {{3, 4}, "a"},
         {{4, 4}, "b"},
         {{3, 5}, "c"},
         {{4, 5}, "d"},
         {{0, 1}, "3"},
         {{1, 0}, "3"},
         {{2, 1}, "3"}},
        R"(<Goal tile="DropIngredient" dropIngredientType="Type1" amount="2"/><Goal tile="HugeDropIngredient" amount="1"/>
             <Key is="i" tile="DropIngredient type=Type1" slot="DropTarget"/>
             <Key is="a" tile="HugeDropIngredient position=0"/><Key is="b" tile="HugeDropIngredient position=1"/>
             <Key is="c" tile="HugeDropIngredient position=2" slot="DropTarget"/><Key is="d" tile="HugeDropIngredient position=3" slot="DropTarget"/>)",
        R"(goal="Drop")");
    // The three at (1,0) drops between those at (0,1) and (2,1). This match lies far from the
    // ingredients, so it is the completed move and not a hit that has them collected.
    puzzle.Swap({1, 0}, {1, 1});
    EXPECT_EQ(Remaining(TilePropertyType::HugeDropIngredient), 0) << "the four quarters count as one";
    for (IntVector2 cell : {IntVector2{3, 4}, {4, 4}, {3, 5}, {4, 5}, {2, 5}}) {
        EXPECT_NE(TypeAt(cell), TilePropertyType::HugeDropIngredient);
        EXPECT_NE(TypeAt(cell), TilePropertyType::DropIngredient);
    }
    // The goal names Type1, so the message must name it too. One ingredient was collected out of
    // 2, which leaves 1.
    const auto item = RecipeItemMessage::ForTile(TilePropertyType::DropIngredient);
    item->dropIngredientType = DropIngredientType::Type1;
    EXPECT_EQ(Game().Game().GetGoal()->RemainingForItem(item), 1);
    EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
}

/// What each kind answers to the questions that decide where it may go and what may hit it.
TEST_F(Collectibles, EachKindAnswersTheRulesOfItsRuleset) {
    // The board is entered only for its ruleset and tile factory; its pieces play no part in the
    // checks.
    Enter("Candy", {}, "");
    const TileFactory& factory = Game().Board().GetTileFactory();
    // Each call parses a level of a single cell and builds a tile from that cell's message. The
    // tile never stands on the board, so its answers come from its kind, its attributes and the
    // ruleset.
    const auto make = [&](std::string_view text) {
        const Ptr<PuzzleMessage> level = LevelFormat::Parse(
            Format(R"(<Level><Goal color="1" amount="1"/><Key is="x" tile="{0}"/><Grid>x</Grid></Level>)", text),
            "a kind");
        return factory.TileForTileMessage(TileMessage::Of(level->slots[0]->tileProperty));
    };
    // Wrapped pieces match their own kind in the same colour, and neither another colour nor a
    // plain piece of the same colour.
    const Ptr<Tile> wrapped = make("Wrapped color=1");
    const Ptr<Tile> alsoWrapped = make("Wrapped color=1");
    const Ptr<Tile> otherWrapped = make("Wrapped color=2");
    const Ptr<Tile> plain = make("Colored color=1");
    EXPECT_TRUE(wrapped->CanMatchWith(alsoWrapped));
    EXPECT_FALSE(wrapped->CanMatchWith(otherWrapped));
    EXPECT_FALSE(wrapped->CanMatchWith(plain));

    const Ptr<Tile> placeholder = make("Placeholder");
    EXPECT_TRUE(placeholder->CanFall());
    EXPECT_FALSE(placeholder->CanBeSwapped() || placeholder->CanMatchWith(plain) || placeholder->CanBeRemoved());
    EXPECT_FALSE(placeholder->AffectedBySpecialTileType(SpecialTileType::Bomb));

    // Without a colour the box gives the type destroyer nothing to pick it by; with colour 3 it is
    // affected like other coloured pieces.
    EXPECT_FALSE(make("QuestionBox")->AffectedBySpecialTileType(SpecialTileType::TypeDestroyer));
    EXPECT_TRUE(make("QuestionBox color=3")->AffectedBySpecialTileType(SpecialTileType::TypeDestroyer));
    EXPECT_TRUE(make("QuestionBox color=1")->CanMatchWith(plain)) << "outside the rulesets with lists";

    const Ptr<Tile> copycat = make("Copycat");
    EXPECT_TRUE(copycat->CanBeSwapped());
    EXPECT_FALSE(copycat->AffectedBySpecialSwapType(SpecialSwapType::BombPlusTypeDestroyer));
    EXPECT_FALSE(copycat->Property()->UpdateWithMatch(copycat, New<Match>(), 0)) << "a plain match leaves it";
    // What separates a blast from a plain match is activatingSpecial being set. The plain match
    // above is turned down with false, this one is accepted and makes the tile removable.
    const auto blast = New<Match>();
    blast->activatingSpecial = New<SpecialTileActivation>();
    EXPECT_TRUE(copycat->Property()->UpdateWithMatch(copycat, blast, 0));
    EXPECT_TRUE(copycat->CanBeRemoved());
    EXPECT_EQ(copycat->RemovalParticles(), std::vector<std::string>{"puzzle/particles_new/pfx_prefabs/CopycatExplode"});

    const Ptr<Tile> ticket = make("VIPTicket");
    EXPECT_FALSE(ticket->AffectedBySpecialTileType(SpecialTileType::TypeDestroyer));
    ticket->Property()->UpdateWithAdjacentMatch(ticket, New<Match>(), 0);
    EXPECT_TRUE(ticket->CanBeRemoved()) << "a match beside it collects it";
}

// The swap brings the one at (2,3) down to (2,4), between (1,4) and (3,4). The copycat at (2,5)
// lies right below the middle of that row. Several later tests use the same layout with another
// tile on that cell.
TEST_F(Collectibles, ACopycatTakesTheColourOfTheMatchBesideIt) {
    Enter("Candy", {{{2, 5}, "c"}, {{1, 4}, "1"}, {{2, 3}, "1"}, {{3, 4}, "1"}, {{2, 4}, "5"}},
          R"(<Key is="c" tile="Copycat"/>)");
    puzzle.Swap({2, 3}, {2, 4});
    // The change may come some time after the swap, so the test waits up to 3 seconds for it, and
    // only then reads the colour.
    EXPECT_TRUE(driver.TryWaitUntil([] { return TypeAt({2, 5}) == TilePropertyType::Colored; }, 3));
    EXPECT_EQ(At({2, 5})->GetTile()->GetColor(), TileColor::Color1);
    puzzle.Settle();
    EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
}

TEST_F(Collectibles, AMysteryBoxBesideAMatchOpensIntoOneOfItsTiles) {
    // The box's list has a single entry, so the outcome is certain: whatever is drawn, the cell
    // must end up with a special tile.
    Enter("Arctic", {{{2, 5}, "q"}, {{1, 4}, "1"}, {{2, 3}, "1"}, {{3, 4}, "1"}, {{2, 4}, "5"}},
          R"(<Goal tile="QuestionBox" amount="1"/>
             <Key is="q" tile="QuestionBox"><tileProperty><questionBox><tiles property="Special specialType=Bomb color=2"/></questionBox></tileProperty></Key>)");
    puzzle.Swap({2, 3}, {2, 4});
    EXPECT_EQ(Remaining(TilePropertyType::QuestionBox), 0);
    EXPECT_EQ(TypeAt({2, 5}), TilePropertyType::Special);
    EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
}

// Glass lies under two of the three matched cells, (1,4) and (2,4), and each goes from 2 layers to
// 1.
TEST_F(Collectibles, AMatchTakesOneLayerOfGlass) {
    Enter("Arctic", {{{1, 4}, "1+g"}, {{2, 3}, "1"}, {{3, 4}, "1"}, {{2, 4}, "5+g"}},
          R"(<Key is="g" slot="Glass count=2"/>)", R"(goal="Glass")");
    puzzle.Swap({2, 3}, {2, 4});
    for (IntVector2 cell : {IntVector2{1, 4}, {2, 4}}) {
        EXPECT_EQ(At(cell)->Property<SlotPropertyGlass>(SlotPropertyType::Glass)->Count(), 1) << cell.x;
    }
}

// Four ones in row 4, columns 0 to 3, make a special piece instead of a plain match. All 3 layers
// under the swapped piece go in that one move, where the Arctic test above loses one.
TEST_F(Collectibles, MakingASpecialOnCandyGlassClearsItAtOnce) {
    Enter("Candy", {{{0, 4}, "1"}, {{1, 4}, "1"}, {{3, 4}, "1"}, {{2, 3}, "1"}, {{2, 4}, "5+g"}},
          R"(<Key is="g" slot="Glass count=3"/>)");
    // Confirms that the glass was there with its full count, so its absence after the swap is the
    // work of the move.
    ASSERT_EQ(At({2, 4})->Property<SlotPropertyGlass>(SlotPropertyType::Glass)->Count(), 3);
    puzzle.Swap({2, 3}, {2, 4});
    // Candy hides a keepsake under lone glass, which goes once the glass is clear.
    EXPECT_FALSE(At({2, 4})->HasProperty(SlotPropertyType::Glass));
}

/// Each event's currency is taken by a match beside it, in the same turn.
TEST_F(Collectibles, AMatchBesideACurrencyCollectsIt) {
    for (std::string_view kind : {"LimitedTimeCurrency", "VIPTicket", "PVPCurrency", "GDTCurrency"}) {
        Enter("Kiwi", {{{2, 5}, "x"}, {{1, 4}, "1"}, {{2, 3}, "1"}, {{3, 4}, "1"}, {{2, 4}, "5"}},
              Format(R"(<Key is="x" tile="{0}"/>)", kind));
        // The type is read from the entered board, so the loop needs only the names. The whole
        // board is searched afterwards, not just (2,5), because other tiles may have moved into
        // that cell.
        const TilePropertyType type = TypeAt({2, 5});
        puzzle.Swap({2, 3}, {2, 4});
        const auto tiles = Game().Board().Tiles();
        EXPECT_TRUE(std::ranges::none_of(tiles, [&](const Ptr<Tile>& tile) { return tile->Type() == type; })) << kind;
        EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
    }
}

/// The repair credits only what the board can no longer give: a box that can still fall in is not short.
TEST_F(Collectibles, RecipeRepairCreditsOnlyWhatCanNoLongerArrive) {
    const std::string_view goal = R"(<Goal tile="QuestionBox" amount="3"/><Key is="q" tile="QuestionBox"/>)";
    Enter("Arctic", {{{4, 1}, "q"}, {{1, 4}, "1"}, {{2, 3}, "1"}, {{3, 4}, "1"}, {{2, 4}, "5"}}, goal);
    // The box at (4,1) is not next to the match and stays. It can still give 1 of the 3 wanted, so
    // 2 are credited and 1 remains.
    puzzle.Swap({2, 3}, {2, 4});
    EXPECT_EQ(Remaining(TilePropertyType::QuestionBox), 1) << "two were credited";

    // Same board and same swap, but now boxes may also fall in. Nothing is out of reach any more,
    // so no credit is given and all 3 remain.
    Enter("Arctic", {{{4, 1}, "q"}, {{1, 4}, "1"}, {{2, 3}, "1"}, {{3, 4}, "1"}, {{2, 4}, "5"}},
          Concat(goal, R"(<Tile is="QuestionBox" fall="0.1"/>)"));
    puzzle.Swap({2, 3}, {2, 4});
    EXPECT_EQ(Remaining(TilePropertyType::QuestionBox), 3);
}

// Two cells form one keepsake of width 2 and height 1 through their shared groupId, and neither is
// marked as its anchor. After entry exactly one of them must be, and the goal must not count as
// already reached.
TEST_F(Collectibles, AGlassKeepsakeWithoutAnAnchorGetsOne) {
    Enter("Arctic", {{{1, 1}, "s"}, {{2, 1}, "s"}},
          R"(<Goal slot="Glass" glassType="Rectangle" amount="1"/>
             <Key is="s" slot="Glass count=1 glassType=Rectangle groupId=1 width=2 height=1"/>)",
          R"(goal="Glass")");
    EXPECT_TRUE(Logged("has 0 anchors"));
    EXPECT_FALSE(Game().Goals().ReachedGoal()) << "the repair counts the keepsake by its anchor";
    int anchors = 0;
    for (IntVector2 cell : {IntVector2{1, 1}, {2, 1}}) {
        anchors += At(cell)->Property<SlotPropertyGlass>(SlotPropertyType::Glass)->message->isAnchor ? 1 : 0;
    }
    EXPECT_EQ(anchors, 1);
}

/// The lock counts each piece as its flight lands, and frees its chains once it has counted them all.
TEST_F(Collectibles, ALockOpensWhenItsPiecesHaveFlownIn) {
    // The lock asks for 3 pieces of colour 1, just what the single match delivers. Both chained
    // cells, (4,1) and (5,1), belong to its region 1 and lie away from the match, so only the lock
    // can free them.
    Enter("Arctic", {{{1, 4}, "1"}, {{2, 3}, "1"}, {{3, 4}, "1"}, {{2, 4}, "5"}, {{4, 1}, "4+c"}, {{5, 1}, "3+c"}},
          R"(<Key is="c" slot="Chain regions=1"/><chainLocks x="5" y="0" region="1" color="1" count="3"/>)");
    const auto chained = [] { return At({4, 1})->HasProperty(SlotPropertyType::Chain); };
    ASSERT_TRUE(chained());
    puzzle.Swap({2, 3}, {2, 4});
    // The chains hold until the flights have landed, so the test waits up to 5 seconds for both
    // cells instead of checking right after the swap.
    EXPECT_TRUE(
        driver.TryWaitUntil([&] { return !chained() && !At({5, 1})->HasProperty(SlotPropertyType::Chain); }, 5));
    EXPECT_TRUE(Game().Board().ColorToChainLocksMap.empty());
    puzzle.Settle();
    EXPECT_FALSE(Logged("animationTimeout"));
}

/// Malformed content is refused or left out with a log line, and the level plays on.
TEST_F(Collectibles, ABoxOfAnUnbuiltKindOrACellOffTheBoardDoesNotStopTheLevel) {
    // Builds the usual layout with a box holding the given tile, then moves the last cell to the
    // given column. Passing kWidth - 1 leaves that cell where it was.
    const auto parse = [](std::string_view box, int offBoardX) {
        const Ptr<PuzzleMessage> level = LevelFormat::Parse(Format(
            R"(<Level id="904" ruleset="Arctic" moves="5" colors="1 2 3 4 5">
            <Goal tile="QuestionBox" amount="1"/>
            <Key is="q" tile="QuestionBox"><tileProperty><questionBox><tiles property="{0}"/></questionBox></tileProperty></Key>
            <Grid>{1}</Grid></Level>)",
            box,
            QuietGrid(kWidth, kHeight, {{{2, 5}, "q"}, {{1, 4}, "1"}, {{2, 3}, "1"}, {{3, 4}, "1"}, {{2, 4}, "5"}})));
        level->slots.back()->x = offBoardX;
        return level;
    };
    // The cell stays on the board here, so the exception can come only from the name of the tile.
    EXPECT_THROW(parse("Gobbler", kWidth - 1), std::exception) << "the format names what no tile can be";

    const Ptr<PuzzleMessage> level = parse("Colored color=1", kWidth + 3);
    // Cells are stored column by column, so index 2 * 6 + 5 = 17 is the cell (2,5). The assertion
    // after it guards that assumption.
    const Ptr<SlotMessage> box = level->slots[2 * kHeight + 5];
    ASSERT_EQ(box->tileProperty->type, TilePropertyType::QuestionBox);
    // The type is replaced after parsing, since the parser would have refused it. The kind thus
    // reaches the board and fails only when the box is opened.
    box->tileProperty->questionBox->tiles[0]->property->type = TilePropertyType::Gobbler;
    puzzle.Enter(level, 1);
    // The moved cell was (5,5) and now claims column 9, so the log must name 9,5.
    EXPECT_TRUE(Logged(Format("a cell off the board: {0},{1}", kWidth + 3, kHeight - 1)));
    puzzle.Swap({2, 3}, {2, 4});
    EXPECT_EQ(Remaining(TilePropertyType::QuestionBox), 0);
    EXPECT_TRUE(Logged("Gobbler"));
    EXPECT_TRUE(At({2, 5})->HasTile()) << "the cell was filled again";
    EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
    puzzle.Settle();
    // Opening the box is this level's only goal, so it is won even though the tile inside could
    // not be made.
    EXPECT_TRUE(Game().Flow().IsWon());
}

} // namespace
} // namespace velmora::test
