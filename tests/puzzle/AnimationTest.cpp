/*
 * Plays board animations on small boards drawn as text and checks what remains once they end or
 * are cut short. The helpers turn a picture of a match into a descriptor and queue groups of
 * animations on the animation list reached through Game(). The tests then step engine time by
 * hand, mostly until that list is idle, and look at the state outside the animations: renderers,
 * tile pictures, the camera, held slots and queued damage. Slots come from a board, so the board
 * has to be built before anything is queued.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "puzzle/TestBoard.h"
#include "puzzle/animations/avalanche/BoardAnimationAvalancheRainbow.h"
#include "puzzle/animations/blasters/BoardAnimationBlaster.h"
#include "puzzle/animations/bombs/BoardAnimationAvalancheBomb.h"
#include "puzzle/animations/bombs/BoardAnimationBoardBomb.h"
#include "puzzle/animations/bombs/BoardAnimationCollapseBomb.h"
#include "puzzle/animations/bombs/BoardAnimationGardenBomb.h"
#include "puzzle/animations/boosts/BoardAnimationReshuffle.h"
#include "puzzle/animations/creation/BoardAnimationBlasterTileCreation.h"
#include "puzzle/animations/creation/BoardAnimationBombTileCreation.h"
#include "puzzle/animations/creation/BoardAnimationLegacyBombCreation.h"
#include "puzzle/animations/creation/BoardAnimationRainbowTileCreation.h"
#include "puzzle/animations/creation/BoardAnimationRocketTileCreation.h"
#include "puzzle/animations/creation/BoardAnimationSlotCreations.h"
#include "puzzle/animations/creation/SpecialTileJumboCreationBehaviour.h"
#include "puzzle/animations/creation/WrappedMergeBehaviour.h"
#include "puzzle/animations/generic/BoardAnimationJump.h"
#include "puzzle/animations/generic/BoardAnimationMatchScoreText.h"
#include "puzzle/animations/generic/BoardAnimationShake.h"
#include "puzzle/animations/generic/BoardAnimationTremor.h"
#include "puzzle/animations/hits/BoardAnimationBlockMatch.h"
#include "puzzle/animations/hits/BoardAnimationBlockRocketHit.h"
#include "puzzle/animations/hits/BoardAnimationPieceAnimation.h"
#include "puzzle/animations/motion/CurvedFlights.h"
#include "puzzle/animations/motion/FlightCurve.h"
#include "puzzle/animations/rockets/BoardAnimationCritter.h"
#include "puzzle/animations/rockets/BoardAnimationEspressoRocket.h"
#include "puzzle/animations/rockets/BoardAnimationFirework.h"
#include "puzzle/animations/rockets/BoardAnimationRocket.h"
#include "puzzle/animations/trails/BoardAnimationSpecialPlus.h"
#include "puzzle/animations/trails/BoardAnimationSpecialSwapTypeDestroyer.h"
#include "puzzle/animations/trails/BoardAnimationSpecialSwapTypePainter.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/matching/DelayedQueues.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Each row is the one above shifted by one, so a digit occurs once in each row and each column,
// and the board starts without a straight run of equal tiles.
const Rows kFiveByFive{"12345", "23451", "34512", "45123", "51234"};

GameController& Game() {
    return GameController::Instance();
}

void Add(const Ptr<IBoardAnimation>& animation) {
    Game().Animations().AddBlockingAnimation(animation);
}

void Add(const BoardAnimations& animations) {
    Game().Animations().AddBlockingAnimations(animations);
}

// Waits for both conditions, because the list may have no blocking animation left while the board
// still counts as animating. The result has to be checked by the caller: false means that the
// limit of 6 passed first.
[[nodiscard]] bool PlayOut() {
    return StepUntil(
        [] { return !Game().Animations().HasBlockingAnimations() && !Game().Animations().BoardAnimating(); }, 6);
}

/// The match of the cells marked 'x', made on the one marked 'T'.
Ptr<SpecialTileDescriptor> Describe(const TestBoard& board, const Rows& marks) {
    // The picture is laid over the board from its top left cell, so it may be smaller than the
    // board. For {"xx", "xT"} the source slots are (0,0), (1,0), (0,1), (1,1) in that order, and
    // the target is (1,1). A picture without a 'T' leaves the target slot unset.
    const auto descriptor = New<SpecialTileDescriptor>();
    descriptor->color = TileColor::Color1;
    for (int y = 0; y < std::ssize(marks); ++y) {
        for (int x = 0; x < std::ssize(marks[y]); ++x) {
            // The test is for anything but '.', so the 'T' cell is a source as well as the target.
            if (marks[y][x] != '.') {
                descriptor->sourceSlots.push_back(board.At(x, y));
            }
            if (marks[y][x] == 'T') {
                descriptor->slot = board.At(x, y);
            }
        }
    }
    return descriptor;
}

// Only queues the merges; the caller has to play them out. The pictures need a board of at least
// five columns and two rows. The line has its target in the middle, at (2,0), while the rocket
// gets a two by two square with its target at (1,1).
void PlayEveryMerge(const TestBoard& board) {
    const auto line = Describe(board, {"xxTxx"});
    Add(BoardAnimationBlasterTileCreation::Create(line));
    Add(BoardAnimationBombTileCreation::Create(line));
    Add(BoardAnimationRainbowTileCreation::Create(line));
    Add(BoardAnimationRocketTileCreation::Create(Describe(board, {"xx", "xT"})));
    Add(BoardAnimationSlotPlusCreation::Create(line));
    Add(BoardAnimationSlotCrossCreation::Create(line));
    Add(BoardAnimationSlotRainbowCreation::Create(line));
    Add(BoardAnimationSlotBombCreation::Create(line));
    Add(BoardAnimationLegacyBombCreation::Create(line->slot, line->sourceSlots, TileColor::Color2));
}

// What comes from a CreateAndRegister function is not passed to Add, since it is registered as it
// is made. The score text comes from a plain factory and so needs Add.
void PlayEveryHit(const Ref<Slot>& slot) {
    using enum PieceAnimationType;
    for (const PieceAnimationType type :
         {Match, CrossTrigger, CrossHit, PlusTrigger, RainbowTrigger, RainbowHit, RocketTrigger, JumboTrigger}) {
        BoardAnimationPieceAnimation::CreateAndRegister(type, slot->WorldPosition(), 0.1f, TileColor::Color4, false,
                                                        true);
    }
    BoardAnimationBlockMatch::CreateAndRegister(slot, 0.1f);
    // The hit is triggered at once, as nothing else in this test would do so.
    BoardAnimationBlockRocketHit::CreateAndRegister(slot)->TriggerHit();
    Add(BoardAnimationMatchScoreText::CreateForColored({slot}, 0));
}

void PlayEveryBlast(const Ref<Slot>& slot) {
    using enum BlasterAnimationType;
    const Vec3 at = slot->WorldPosition();
    for (const BlasterAnimationType type : {Column, Row, Cross, Diagonals}) {
        // The four points are the left, right and upper neighbours and the cell itself. Called for
        // the slot at (2,2), they are the cells (1,2), (3,2), (2,1) and (2,2), because up in the
        // world is towards row 0.
        Add(BoardAnimationBlaster::Create(slot, {at - kRight, at + kRight, at + kUp, at}, type, 0.1f));
    }
    for (const SpecialTileType type :
         {SpecialTileType::SquareBomb, SpecialTileType::Bomb, SpecialTileType::LargeBomb}) {
        BoardAnimationCollapseBomb::CreateAndRegister(at, 0.1f, type);
    }
    BoardAnimationBoardBomb::CreateAndRegister(at);
    Add(BoardAnimationGardenBomb::Create(slot, 0.1f, true));
    Add(BoardAnimationAvalancheBomb::Create(slot));
}

// The two slots may be the same, which makes each flight one of no length. Some factories take the
// starting slot and others only its world position, so the position is read once before anything
// is queued.
void PlayEveryFlight(const Ref<Slot>& from, const Ref<Slot>& to) {
    const Vec3 start = from->WorldPosition();
    Add(BoardAnimationRocket::Create(from, to));
    Add(BoardAnimationEspressoRocket::Create(from, to, SpecialTileType::SquareBomb));
    Add(BoardAnimationFirework::Create(from, to));
    Add(BoardAnimationCritter::Create(from, to));
    Add(BoardAnimationSpecialPlus::Create(start, to, SpecialSlotType::Rainbow, {}));
    Add(BoardAnimationSpecialSwapTypeDestroyer::Create(start, to, SpecialTileType::None, 0.1f));
    Add(BoardAnimationSpecialSwapTypePainter::Create(start, to, SpecialTileType::None));
    Add(BoardAnimationJump::Create(start, to, "", true, true, 1, {}, {}, 0, to->GetTile()));
}

// The same load is played twice on one board for each ruleset, and the number of renderers after
// the second run is compared with that after the first.
TEST(BoardAnimations, EachEndsInTimeAndLeavesNothingBehind) {
    for (const Ruleset ruleset : {Ruleset::Arctic, Ruleset::Garden, Ruleset::Candy, Ruleset::Avalanche,
                                  Ruleset::CollapseBeta, Ruleset::Zeroziza}) {
        SCOPED_TRACE(Concat(ruleset));
        const TestBoard board(ruleset, kFiveByFive);
        // Everything is queued before time moves, so merges, hits, blasts and flights overlap on
        // the same cells. The expectation inside does not stop the run: an ASSERT macro returns
        // without a value and could not be used in a lambda that returns a count.
        const auto play = [&] {
            PlayEveryMerge(board);
            PlayEveryHit(board.At(1, 1));
            PlayEveryBlast(board.At(2, 2));
            PlayEveryFlight(board.At(0, 4), board.At(4, 3));
            // Start and target are the same cell here, to cover flights that have no distance to
            // travel.
            PlayEveryFlight(board.At(1, 4), board.At(1, 4));
            Add(BoardAnimationReshuffle::Create());
            EXPECT_TRUE(PlayOut());
            // PlayOut waits only for what blocks the board. Three more seconds let effects that
            // don't block it finish before renderers are counted.
            Advance(3);
            return FindObjectsOfType<Renderer>().size();
        };
        // The first run sets the baseline instead of a count taken before it, so tiles changed or
        // objects kept for reuse by that run don't matter. Something left behind by each run would
        // make the second count larger.
        const size_t renderersAtRest = play();
        EXPECT_EQ(play(), renderersAtRest);
    }
    // An animation dropped for overrunning its time also leaves the list, so PlayOut alone would
    // not notice it; the "animationTimeout" entry in the log does.
    for (const char* complaint : {"animationTimeout", "failed", "Could not load", "Unable to find"}) {
        EXPECT_FALSE(Logged(complaint)) << complaint;
    }
}

TEST(BoardAnimations, AMergeShowsAPieceOnEachCellOfItsMatch) {
    using Factory = std::function<Ref<BoardAnimationBasic>(const Ptr<SpecialTileDescriptor>&)>;
    // The same factory is given rows, columns, corners and squares, with the target at different
    // places, since the pieces have to be laid out from the match and not from a fixed shape. In
    // {"x.", "T.", "x.", "x."} the second column marks nothing, so only the first counts.
    const std::vector<std::pair<Factory, Rows>> cases{
        {&BoardAnimationBlasterTileCreation::Create, {"xTxx"}},
        {&BoardAnimationBlasterTileCreation::Create, {"xxTx"}},
        {&BoardAnimationBlasterTileCreation::Create, {"x", "x", "T", "x"}},
        {&BoardAnimationBlasterTileCreation::Create, {"x.", "T.", "x.", "x."}},
        {&BoardAnimationRainbowTileCreation::Create, {"x", "x", "T", "x", "x"}},
        {&BoardAnimationBombTileCreation::Create, {"Txx", "x..", "x.."}},
        {&BoardAnimationRocketTileCreation::Create, {"Tx", "xx"}},
        {&BoardAnimationRocketTileCreation::Create, {"xT", "xx"}},
        {&BoardAnimationRocketTileCreation::Create, {"xx", "Tx"}},
    };
    const TestBoard board(Ruleset::Arctic, kFiveByFive);
    for (const auto& [create, marks] : cases) {
        const auto descriptor = Describe(board, marks);
        const Ref<BoardAnimationBasic> merge = create(descriptor);
        // The merge is looked at right after its first frame, while its pieces should still lie on
        // the cells they came from.
        StepFrames();

        // The target is put in beforehand, so a merge may show a piece there or not. Each other
        // source cell must be covered by a piece, and no piece may lie elsewhere.
        SlotSet shown{descriptor->slot};
        for (const Ref<MeshRenderer>& piece : merge->GetComponentsInChildren<MeshRenderer>()) {
            const Vec3 offset = piece->GetTransform()->Position() - board.At(0, 0)->WorldPosition();
            // Cells are one world unit apart, and rows count downwards while world y grows
            // upwards, hence the minus. A piece at offset (1.1, -1.9) from the first cell rounds
            // to column 1, row 2.
            shown.insert(board.At(RoundToInt(offset.x), RoundToInt(-offset.y)));
            EXPECT_NEAR(piece->GetTransform()->Up().y, 1, 0.001f);
        }
        // Comparing the marked pictures makes the order of the slots, and several pieces on one
        // cell, irrelevant.
        EXPECT_EQ(board.Mark(shown), board.Mark(descriptor->sourceSlots));
        EXPECT_GT(merge->Duration, 0.2f);
    }
}

// The three times cut the same animations at an early moment, in the middle, and late, when they
// may already have ended by themselves. The tile's picture has to be back in each case.
TEST(BoardAnimations, BorrowedPicturesGoBackToTheirTilesEvenWhenCutShort) {
    for (const double seconds : {0.1, 1.0, 3.0}) {
        SCOPED_TRACE(seconds);
        // Lets the animation run, destroys whatever is still listed, then gives it two frames to
        // clean up. Back means under the tile's own behaviour, within 0.01 of the slot, on the
        // default layer with order 0, and upright. A missing picture gives false.
        const auto picturesAreBack = [seconds](const Ref<Slot>& slot) {
            Advance(seconds);
            for (const auto& animation : Game().Animations().GetAnimationsOfType<IBoardAnimation>()) {
                animation->Destroy();
            }
            StepFrames(2);
            const Ref<MeshRenderer> picture = slot->GetTile()->tileBehaviour->GetComponentInChildren<MeshRenderer>();
            return picture && glm::distance(picture->GetTransform()->Position(), slot->WorldPosition()) < 0.01f &&
                   picture->GetSortingLayer() == SortingLayer::Default && picture->SortingOrder() == 0 &&
                   picture->GetTransform()->Up().y > 0.999f;
        };

        // These cells start empty, so the tile checked afterwards is one that the merge had the
        // tile factory make on its target cell.
        const TestBoard candy(Ruleset::Candy, {"..", ".."});
        SpecialTileJumboCreationBehaviour::CreateAndRegister(Describe(candy, {"Tx", "xx"}),
                                                             candy.Board().GetTileFactory());
        EXPECT_TRUE(picturesAreBack(candy.At(0, 0)));
        WrappedMergeBehaviour::CreateAndRegister(Describe(candy, {"xT"}), candy.Board().GetTileFactory());
        EXPECT_TRUE(picturesAreBack(candy.At(1, 0)));

        const TestBoard arctic(Ruleset::Arctic, kFiveByFive);
        const auto reshuffle = BoardAnimationReshuffle::Create();
        Add(reshuffle);
        // The tile may be moved to the rotating plane only once the reshuffle has been triggered,
        // so the test steps up to that point first.
        ASSERT_TRUE(StepUntil([&] { return reshuffle->ReshuffleTriggered(); }));
        reshuffle->MoveTilesToRotatingPlane({arctic.At(0, 0)->GetTile()});
        EXPECT_TRUE(picturesAreBack(arctic.At(0, 0)));
    }
}

TEST(BoardAnimations, OverlappingShakesAndTremorsLeaveTheCameraWhereItBelongs) {
    const TestBoard board(Ruleset::Arctic, {"1"});
    const Ref<GameObject> camera = GameObject::Create();
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    // Nothing in the test puts the camera at this position. Finding it there at the end shows that
    // the tremors return it to the default position kept by the controller.
    const Vec3 home = Game().MainCameraDefaultPosition = {0, -1, -10};

    // Two tremors of different length start together. The end of the shorter one must not stop the
    // longer one, so at 0.5 the camera still has to be away from home.
    Add(BoardAnimationTremor::Create(0.2f, 1, 0));
    Add(BoardAnimationTremor::Create(1, 1, 0));
    Advance(0.5);
    EXPECT_NE(camera->GetTransform()->Position(), home);
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(camera->GetTransform()->Position(), home);

    // The second shake starts while the first has the camera displaced. If it took that position
    // as the one to restore, the camera would end slightly off; the comparison is exact, so even a
    // small drift fails.
    Add(BoardAnimationShake::Create(camera, 0.25f, 1));
    Advance(0.1);
    Add(BoardAnimationShake::Create(camera, 0.25f, 1));
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(camera->GetTransform()->Position(), home);
}

TEST(BoardAnimations, FlightsWithNoWayToGoArriveAtOnce) {
    const Vec3 spot{1, 2, 0};
    const auto critter = CreateCarrier<AnimationCritter>("Critter", spot);
    critter->StartAnimation(spot, 1);
    StepFrames(2);
    EXPECT_FALSE(critter->IsAnimating());

    Vec3 direction;
    float toGo = 1;
    // Start and end are equal, so a direction worked out by dividing by the distance would give
    // NaN, and the position check would fail. The value toGo begins at 1 to show that Apply writes
    // it.
    FlightCurve(nullptr, spot, spot, kUp, 0.2f, 0.2f).Apply(0, *critter->GetTransform(), direction, toGo);
    EXPECT_EQ(critter->GetTransform()->Position(), spot);
    EXPECT_NEAR(toGo, 0, 0.001f);
}

TEST(BoardAnimations, ATrailTurnsItsTargetIntoASpecialUnlessItHasGone) {
    const TestBoard board(Ruleset::Kiwi, {"12."});
    // Column 1 holds a tile of colour 2 and column 2 is empty. The first must become a special
    // that keeps its colour; the second must stay empty, with no tile made for it.
    for (const int x : {1, 2}) {
        Add(BoardAnimationSpecialSwapTypeDestroyer::Create({}, board.At(x, 0), SpecialTileType::RowBlaster, 0));
    }
    ASSERT_TRUE(PlayOut());
    EXPECT_TRUE(board.At(1, 0)->HasTileWithProperty(TilePropertyType::Special));
    EXPECT_EQ(board.At(1, 0)->GetTile()->GetColor(), TileColor::Color2);
    EXPECT_FALSE(board.At(2, 0)->HasTile());
}

TEST(BoardAnimations, TwoAvalancheBombsHitTheirSquareFromTheCentreOutwards) {
    const TestBoard board(Ruleset::Avalanche, {"1234#", "23451"});
    Add(BoardAnimationAvalancheBomb::CreateCombo(board.At(0, 0)));
    ASSERT_TRUE(PlayOut());

    // The bombs only queue their damage, so the reach is read from the queue. From (0,0) it covers
    // columns 0 to 3 in both rows. The cell at (4,1) exists but is out of reach.
    const DelayedDamageSlotList& hits = Game().State().DelayedDamageSlots;
    EXPECT_EQ(board.Mark(hits.Slots()), (Rows{"xxxx.", "xxxx."}));
    // The queue hands out the earliest entry first, so the centre at its head means that the
    // centre is hit no later than the rest.
    EXPECT_EQ(hits.Peek()->slot, board.At(0, 0));
    EXPECT_FALSE(board.At(0, 0)->IsTileRefillDelayActive());
}

TEST(BoardAnimations, AnAvalancheRainbowShootsItsColourAndLetsGoWhenDestroyed) {
    const TestBoard board(Ruleset::Avalanche, {".12", "121"});
    const auto rainbow = BoardAnimationAvalancheRainbow::Create(board.At(0, 0), SpecialTileType::None,
                                                                TileColor::Color1, TileColor::None);
    Add(rainbow);
    Advance(1);
    // A slot is held if it may not be refilled yet or if its tile may not fall. Either one left
    // set after the animation would leave a gap in the board.
    const auto heldSlots = [&] {
        SlotList held;
        for (const Ref<Slot>& slot : board.Board().AllSlots()) {
            if (slot->IsTileRefillDelayActive() || (slot->HasTile() && !slot->GetTile()->CanFall())) {
                held.push_back(slot);
            }
        }
        return board.Mark(held);
    };
    // The held cells are the rainbow's own empty cell (0,0) and the three tiles of colour 1 at
    // (1,0), (0,1) and (2,1). The tiles of colour 2 stay free.
    EXPECT_EQ(heldSlots(), (Rows{"xx.", "x.x"}));
    EXPECT_EQ(BoardAnimationAvalancheRainbow::ActiveTargetColors(), std::set{TileColor::Color1});

    // Destroying the rainbow halfway skips its normal end, so the holds have to be released by its
    // clean-up.
    rainbow->Destroy();
    StepFrames();
    EXPECT_EQ(heldSlots(), (Rows{"...", "..."}));
}

} // namespace
} // namespace velmora::test
