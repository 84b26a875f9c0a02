/*
 * Checks the rules of the board itself on tiny boards drawn as text: how hits remove tiles, how
 * tiles fall, how slots are saved and rebuilt, which cells blasts cover, and how delayed work and
 * animations are queued. Removal tests hand matches straight to a slot's UpdateWithMatches,
 * without making a move first. Effects due later are seen by moving engine time by hand and
 * looking just before and just after they are due.
 */
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "puzzle/TestBoard.h"
#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/animations/BoardAnimationList.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/matching/DelayedQueues.h"
#include "puzzle/slots/SlotProperty.h"
#include "puzzle/specials/SpecialTile.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The match names no slots and carries only an activating special with its removal delay. That is
// enough where it is handed directly to the slot it should hit.
Ptr<Match> HitAfter(float delay) {
    const auto match = New<Match>();
    match->activatingSpecial = New<SpecialTileActivation>();
    match->activatingSpecial->removalDelay = delay;
    return match;
}

/// Lets a special be removed without its effect.
void Disarm(const Ref<Slot>& slot) {
    // Works only on a slot whose tile has a special property, as the property is used without a
    // check.
    slot->TileProperty<TilePropertySpecial>()->specialTile->shouldNotApply = true;
}

// With hits due at 2 and 0.5 the sooner one decides: the view is still there at 0.4 and gone at
// 0.6, while the slot is free immediately.
TEST(Removal, ATileLeavesItsSlotAtOnceAndItsViewWithTheSoonestHit) {
    const TestBoard board(Ruleset::Kiwi, {"1"});
    const Ref<TileBehaviour> view = board.At(0, 0)->GetTile()->tileBehaviour;
    // Held by Ref and not by Ptr on purpose: a Ref does not keep the tile alive, so it turns false
    // once the last owner lets go. A Ptr here would itself keep the tile.
    const Ref<Tile> tile = board.At(0, 0)->GetTile();

    board.At(0, 0)->UpdateWithMatches(board.Controller(), {HitAfter(2), HitAfter(0.5f)});

    EXPECT_FALSE(board.At(0, 0)->HasTile());
    Advance(0.4);
    EXPECT_TRUE(view);
    Advance(0.2);
    EXPECT_FALSE(view);
    EXPECT_FALSE(tile) << "something still owns the tile";
}

TEST(Removal, AHitSparesATileThatArrivedAfterItWasAimed) {
    const TestBoard board(Ruleset::Kiwi, {"1", "2"});
    const Ref<Slot> target = board.At(0, 1);
    const Ptr<Match> hit = HitAfter(0);
    // The hit records the properties the target has now, those of tile 2. It has to be made before
    // that tile is destroyed and tile 1 falls in, so that it names properties the new tile does
    // not have.
    hit->AddHit(target, target->PropertiesAffectedBySpecialTileType(SpecialTileType::Bomb));
    target->DestroyTile(0, false, false, board.Controller());
    board.At(0, 0)->FallTileToSlot(target);

    target->UpdateWithMatches(board.Controller(), {hit});

    EXPECT_TRUE(target->HasTile());
}

TEST(Removal, AStagedBombNeedsTwoPasses) {
    const TestBoard board(Ruleset::Zivad, {"q"});
    const Ref<Slot> slot = board.At(0, 0);
    // Without this the bomb's own effect could take part, and the test is only about how many
    // passes the tile survives.
    Disarm(slot);
    slot->UpdateWithMatches(board.Controller(), {HitAfter(0)});
    EXPECT_TRUE(slot->HasTile());
    slot->UpdateWithMatches(board.Controller(), {HitAfter(0)});
    EXPECT_FALSE(slot->HasTile());
}

// The blast covers the cells up to two steps from (0,0), counted along rows and columns. That
// would include (1,1), but the chain there takes it out. The hit has a delay of 1 and the blast
// 1.8, so it follows 0.8 later.
TEST(Removal, AJumboBlastsADiamondLaterAndSparesChains) {
    const TestBoard board(Ruleset::Candy, {"1234", "2341", "3412"});
    board.At(0, 0)->TileProperty<TilePropertyColored>()->SetJumbo(true);
    board.AddProperty(1, 1, SlotPropertyType::Chain);

    board.At(0, 0)->UpdateWithMatches(board.Controller(), {HitAfter(1)});

    // The blast is not carried out here but waits as a new match in the level state; at(0) throws
    // if none was added.
    const Ptr<Match> blast = board.Controller().State().matches.at(0);
    EXPECT_EQ(board.Mark(blast->Slots), (Rows{"xxx.", "x...", "x..."}));
    EXPECT_FLOAT_EQ(blast->RemovalDelay(), 1.8f);
}

TEST(Removal, PaintScheduledTwiceLandsOnce) {
    const TestBoard board(Ruleset::Candy, {"1"});
    const Ref<Slot> slot = board.At(0, 0);
    slot->AddPaintWithDelay(0.1f, board.Board());
    slot->AddPaintWithDelay(0.5f, board.Board());
    Advance(0.3);
    const Ref<SlotProperty> first = slot->Property(SlotPropertyType::Paint);
    Advance(0.5);
    // By now the second paint has been due as well. The same object must still be in place, and
    // the check of first rules out two nulls comparing equal.
    EXPECT_TRUE(first && slot->Property(SlotPropertyType::Paint) == first);
}

TEST(Board, AFallingTileLandsIdleOnItsNewCell) {
    const TestBoard board(Ruleset::Arctic, {"1", ".", "."});
    // Owned by Ptr, so the tile can still be asked about its state whatever happens to its slots.
    const Ptr<Tile> tile = board.At(0, 0)->GetTile();
    board.At(0, 0)->FallTileToSlot(board.At(0, 2));
    StepFrames(5);
    EXPECT_TRUE(tile->IsFalling());
    ASSERT_TRUE(StepUntil([&] { return tile->IsIdle(); }, 1));
    EXPECT_EQ(tile->WorldPosition(), board.At(0, 2)->WorldPosition());
    // The view has to move under the new slot too, not just be drawn at its position.
    EXPECT_TRUE(board.At(0, 2)->GetComponentInChildren<TileBehaviour>() == tile->tileBehaviour);
}

TEST(Board, ANewLevelLeavesNothingOfTheLast) {
    const Rows rows{"12", "3b"};
    const TestBoard first(Ruleset::Arctic, rows);
    first.At(0, 0)->DestroyTile(5, false, false, first.Controller());
    // The first board is still in scope, so its slots and views must be cleared by building the
    // second one, not by a destructor. Two rows of two give 4 of each; 8 would mean that the old
    // ones stayed.
    const TestBoard second(Ruleset::Arctic, rows);
    StepFrames();
    EXPECT_EQ(FindObjectsOfType<TileBehaviour>(true).size(), 4U);
    EXPECT_EQ(FindObjectsOfType<Slot>(true).size(), 4U);
}

TEST(Board, ATileThatCannotBeBuiltIsRefused) {
    const TestBoard board(Ruleset::CollapseAlpha, {"."});
    const auto unknown = New<TileMessage>();
    unknown->property->type = static_cast<TilePropertyType>(27);
    // One message has a property type the factory does not know, the other a special that this
    // ruleset does not build. Both must give null and leave the slot empty.
    for (const Ptr<TileMessage>& message : {unknown, TileMessage::Special(SpecialTileType::Rocket)}) {
        EXPECT_FALSE(board.Board().GetTileFactory().Create(message, board.At(0, 0)));
        EXPECT_FALSE(board.At(0, 0)->HasTile());
    }
    EXPECT_TRUE(Logged("Unknown TilePropertyType: 27"));
}

TEST(Board, SlotsSurviveASave) {
    using enum SlotPropertyType;
    const TestBoard board(Ruleset::Arctic, {"3b."});
    const auto spentTrap = New<SlotPropertyTrappedMessage>();
    // A count of zero is set so that the test shows it is saved as zero and that the spent trap is
    // not dropped.
    spentTrap->count = 0;
    board.AddProperty(0, 0, Paint);
    board.AddProperty(0, 0, Trapped, spentTrap);
    board.At(0, 0)->RemoveProperty(Paint, nullptr);
    // Paint was at index 0 and Trapped at index 1. Removing the paint frees index 0, and the wall
    // goes there, so the saved order is WallTop, Trapped.
    board.AddProperty(0, 0, WallTop);
    board.At(2, 0)->NoScatter = true;
    // Each call copies the slot's message and clones it, so the checks see only what survives the
    // copying.
    const auto saved = [&](int x) { return board.At(x, 0)->MessageCopy()->DeepClone<SlotMessage>(); };

    EXPECT_EQ(saved(0)->properties->types, (std::vector{WallTop, Trapped})) << "a new property takes the freed place";
    EXPECT_EQ(saved(0)->properties->trapped->count, 0);
    EXPECT_FALSE(saved(0)->noRandomBoost) << "a trap must not bar the cell for good";
    EXPECT_TRUE(saved(2)->noScatter && !saved(2)->tileProperty);
    // Column 2 is left out because it has no tile to rebuild.
    for (int x : {0, 1}) {
        const Ptr<Tile> rebuilt =
            board.Board().GetTileFactory().TileForTileMessage(TileMessage::Of(saved(x)->tileProperty));
        EXPECT_TRUE(rebuilt->MessageCopy()->HasSameFields(*board.At(x, 0)->GetTile()->MessageCopy()));
    }
    EXPECT_EQ(saved(1)->tileProperty->special->specialType, SpecialTileType::Bomb);
}

TEST(BlastAreas, BombsCoverTheirShapesInsideTheBoard) {
    // The board is 9 by 9 with a hole at (1,0). The centre (4,4) is far enough from the edges for
    // whole bomb shapes. The diagonals hold 9 + 9 - 1 = 17 cells, the centre counting once. The
    // square at the corner keeps 2 by 2 cells less the hole, so 3.
    Rows rows(9, ".........");
    rows[0][1] = '#';
    const TestBoard board(Ruleset::Candy, rows);
    const BoardController& controller = board.Controller();
    EXPECT_EQ(controller.SlotsForBomb(4, 4).size(), 13U);
    EXPECT_EQ(controller.SlotsForTwoBombs(4, 4).size(), 25U);
    EXPECT_EQ(controller.SlotsForMultiSizeBomb(4, 4, SpecialTileType::Bomb).size(), 21U);
    EXPECT_EQ(controller.SlotsForMultiSizeBomb(4, 4, SpecialTileType::LargeBomb).size(), 37U);
    EXPECT_EQ(controller.SlotsForDiagonalBlaster(4, 4).size(), 17U);
    EXPECT_EQ(controller.SlotsForSquareBomb(0, 0).size(), 3U);
}

TEST(BlastAreas, WallsStopIcecreamBlastersAndAnyCannon) {
    for (const auto& [ruleset, reached] :
         {std::pair(Ruleset::Icecream, ".xxxxxx.."), std::pair(Ruleset::Arctic, "xxxxxxxxx")}) {
        const TestBoard board(ruleset, {"........."});
        // The walls stand between columns 1 and 2 and between 6 and 7. The blaster from column 4
        // stops at the cell that owns the wall, so it still reaches column 1. The cannon stops
        // before the wall, at column 2, and leaves out its own cell.
        board.AddProperty(1, 0, SlotPropertyType::WallRight);
        board.AddProperty(6, 0, SlotPropertyType::WallRight);
        EXPECT_EQ(board.Mark(board.Controller().SlotsForRowBlaster(4, 0)), Rows{reached});
        EXPECT_EQ(board.Mark(board.Controller().SlotsForCannon(4, 0, CannonDirection::Left, true)), Rows{"..xx....."});
        EXPECT_EQ(board.Mark(board.Controller().SlotsForCannon(4, 0, CannonDirection::Right, true)), Rows{".....xx.."});
    }
}

TEST(DelayedQueues, EntriesComeWhenDueEarliestFirstAndEqualOnesAsAdded) {
    const TestBoard board(Ruleset::Arctic, {"1234"});
    DelayedDamageSlotList queue;
    // Columns 1 and 3 are due at the same time and must keep the order in which they were added.
    // At 2.5 the due ones are 1, 3 and 2, and column 0, due at 3, stays queued.
    const float delays[] = {3, 1, 2, 1};
    for (int x = 0; x < 4; ++x) {
        queue.Add({board.At(x, 0), nullptr, SpecialTileType::Bomb, Time::Now() + delays[x]});
    }
    EXPECT_FALSE(queue.NextIsReady());
    Advance(2.5);
    std::vector<int> columns;
    while (queue.NextIsReady()) {
        columns.push_back(queue.PopNext()->slot->X);
    }
    EXPECT_EQ(columns, (std::vector{1, 3, 2}));
    EXPECT_TRUE(queue.Contains(board.At(0, 0)));
}

// Ends by itself after Duration, which is read when the routine reaches its wait. It therefore has
// to be set right after the component is added, before time moves.
class TimedAnimation : public BoardAnimationBasic {
    Routine Run() override {
        co_yield WaitForSeconds(Duration);
        Done = true;
    }
};

TEST(BoardAnimationList, DropsWhatIsDoneOrGoneAndReportsWhatIsOverdue) {
    const TestBoard board(Ruleset::Arctic, {"1"});
    BoardAnimationList list;
    const auto add = [&](float duration) {
        const Ref<TimedAnimation> animation = GameObject::Create()->AddComponent<TimedAnimation>();
        animation->Duration = duration;
        list.Add(animation, 2);
        return animation;
    };
    // Three ways out of the list are covered: one animation finishes, one has its object destroyed
    // from outside, and one would run for 100 but is allowed only 2. After 1 only the last is
    // left; after 2.5 it is reported, dropped and destroyed.
    add(0.5f);
    Destroy(add(100)->GetGameObject());
    const Ref<TimedAnimation> stuck = add(100);

    Advance(1);
    EXPECT_TRUE(list.Animating());
    EXPECT_EQ(list.GetAnimationsOfType<BoardAnimationBasic>().size(), 1U);
    EXPECT_FALSE(Logged("animationTimeout"));
    Advance(1.5);
    EXPECT_FALSE(list.Animating());
    EXPECT_TRUE(Logged("animationTimeout"));
    StepFrames();
    EXPECT_FALSE(stuck);
}

} // namespace
} // namespace velmora::test
