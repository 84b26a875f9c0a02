/*
 * Checks that furniture won in a season becomes an option of the room cells that take its kind,
 * and that it survives a restart once placed. The tests grant a piece, visit a room and wait until
 * the room is built and the cell offers the piece. Grants and visits work on the running home
 * scene, so rooms load over several frames and cells have to be looked up again after each load.
 * The last test leaves the rooms aside and checks how a stored picture is cropped.
 */
#include "config/player/PlayerCells.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/GameObject.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "home/diy/DIYThumbnailPaths.h"
#include "home/diy/RewardedFurniture.h"
#include "lte/diy/DIYManager.h"
#include "messages/content/DIYMessages.h"
#include "rewards/Rewards.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The rocker is the piece granted in most tests; the two cells are chair places, one in the
// library and one in room 464.
constexpr int64_t kRocker = 4001;
constexpr int64_t kLibrary = 466;
constexpr int64_t kArmchairCorner = 466006;
constexpr int64_t kReadingChair = 464011;

/// A player whose story has reached the library, with every room before it and the library itself decorated.
class SeasonPassFurnitureTest : public GameFixture {
protected:
    void SetUp() override {
        Launch(WithTheLocalBackend());
        driver.Run("player 42");
        for (const int64_t room : {462, 463, 464, 465, 466}) {
            driver.Run(Concat("finish ", room));
        }
    }

    // Visits the room and gives the cell once it offers the piece. It serves only pieces that are
    // expected to appear, as the wait cannot succeed for one that does not.
    Ref<CellBehaviour> ShowRoomCell(int64_t room, int64_t cellId, int64_t piece = kRocker) {
        driver.Run(Concat("visit ", room));
        const Ref<HomeController> home = HomeController::Instance();
        // The active room can already be the right one while its cells are still being built, so
        // all three conditions are needed.
        driver.WaitUntil([&] { return home->ActiveExpansionID() == room && home->Loaded() && !home->Loading(); },
                         "the room");
        Ref<CellBehaviour> cell;
        driver.WaitUntil(
            [&] {
                // The cell is looked up on each try, since one found earlier may belong to a room
                // that has been replaced.
                cell = home->RoomCells().GetCellForId(cellId);
                return cell && cell->FurnitureOption(int(piece));
            },
            Concat("piece ", piece, " among the options of cell ", cellId));
        return cell;
    }

    // A built piece is a child of the cell named by its item id, here "4001". Null means that it
    // was not built into this cell.
    static Ref<GameObject> Piece(const CellBehaviour& cell) {
        const Ref<Transform> found = cell.GetTransform()->Find(std::to_string(kRocker));
        return found ? Ref<GameObject>(found->GetGameObject()) : nullptr;
    }
};

TEST_F(SeasonPassFurnitureTest, TheWonRockerIsAnOptionOfEveryCellThatTakesAChairAndStaysWhereItIsPlacedAfterARestart) {
    DIYManager::Instance().GiveDIYAward(0, kRocker, 1);
    Ref<CellBehaviour> corner = ShowRoomCell(kLibrary, kArmchairCorner);
    ASSERT_TRUE(Piece(*corner));
    EXPECT_FALSE(Piece(*corner)->ActiveSelf()) << "the library's own armchair stays until the rocker is chosen";
    // The granted piece comes last, so the indices of the cell's own options stay as they were.
    EXPECT_EQ(corner->IndexForOption(int(kRocker)), corner->AvailableOptionsCount() - 1) << "after the cell's own";
    corner->UpdateCellOption(int(kRocker));
    EXPECT_EQ(UserCells().GetCellOption(kArmchairCorner, 0), kRocker);

    // Launching again with the default options keeps the player's data but builds every room
    // object anew, so the old cell must be replaced below.
    Launch(DefaultOptions());
    corner = ShowRoomCell(kLibrary, kArmchairCorner);
    driver.Advance(1);
    ASSERT_TRUE(Piece(*corner));
    EXPECT_TRUE(Piece(*corner)->ActiveInHierarchy()) << "the placed rocker is built with the room again";
    EXPECT_TRUE(ShowRoomCell(464, kReadingChair)) << "the bedroom's reading chair takes it too";
}

// The room on screen was built before the grant; a grant that asks for it builds the room again, with the piece.
TEST_F(SeasonPassFurnitureTest, AGrantedPieceThatAsksForTheRoomAgainIsAnOptionOfTheRoomOnScreen) {
    driver.Run(Concat("visit ", kLibrary));
    const Ref<HomeController> home = HomeController::Instance();
    Ref<CellBehaviour> corner;
    driver.WaitUntil(
        [&] {
            corner = home->ActiveExpansionID() == kLibrary && !home->Loading()
                         ? home->RoomCells().GetCellForId(kArmchairCorner)
                         : nullptr;
            return static_cast<bool>(corner);
        },
        "the library");
    // The piece is not owned yet. This makes sure that the option found later comes from the
    // grant.
    ASSERT_FALSE(corner->FurnitureOption(int(kRocker)));
    AwardUser(New<RewardItemMessage>(0, 1, kRocker), "SeasonPass", true);
    driver.WaitUntil(
        [&] {
            // The grant rebuilds the room, so the old cell is dropped while loading and the new
            // one is asked for the option.
            corner = home->Loading() ? nullptr : home->RoomCells().GetCellForId(kArmchairCorner);
            return corner && corner->FurnitureOption(int(kRocker));
        },
        "the rocker among the corner's options");
    EXPECT_EQ(home->ActiveExpansionID(), kLibrary);
}

// The snowfall season's three pieces each find the cells of their kind: a plant's, a floor lamp's and a chair's.
TEST_F(SeasonPassFurnitureTest, EachSnowfallPieceIsAnOptionOfTheCellsOfItsKind) {
    struct Case {
        int64_t piece;
        int64_t room;
        int64_t cell;
    };
    // Each piece is tried in two rooms, so that one matching cell is not enough to pass.
    for (const Case& each : {Case{4002, 463, 463008}, Case{4002, 465, 465009}, Case{4003, 462, 462007},
                             Case{4003, 466, 466007}, Case{4004, 466, 466006}, Case{4004, 464, 464011}}) {
        DIYManager::Instance().GiveDIYAward(0, each.piece, 1);
        const Ref<CellBehaviour> cell = ShowRoomCell(each.room, each.cell, each.piece);
        ASSERT_TRUE(cell);
        // Pieces are granted in the order of the cases. Cells for 4003 are checked against 4002,
        // and cells for 4004 against 4003, which the player owns by then.
        EXPECT_FALSE(cell->FurnitureOption(int(each.piece == 4003 ? 4002 : 4003)))
            << "cell " << each.cell << " takes no piece of another kind";
    }
}

TEST_F(SeasonPassFurnitureTest, AnUnownedPieceIsNoOption) {
    driver.Run(Concat("visit ", kLibrary));
    const Ref<HomeController> home = HomeController::Instance();
    driver.WaitUntil([&] { return home->ActiveExpansionID() == kLibrary && home->Loaded() && !home->Loading(); },
                     "the library");
    // Options can arrive after the room has loaded; the wait gives an unwanted one time to appear.
    driver.Advance(2);
    const Ref<CellBehaviour> corner = home->RoomCells().GetCellForId(kArmchairCorner);
    ASSERT_TRUE(corner);
    EXPECT_FALSE(corner->FurnitureOption(kRocker));
    EXPECT_FALSE(corner->HasDIYOptions());
}

// The picture is taken wide, as the room's light falls on the piece; a square card shows the piece, not the strip.
TEST_F(SeasonPassFurnitureTest, AStoredPictureOfAPieceIsCutDownToThePiece) {
    const Ptr<DIYItemMessage> rocker = DIYManager::CatalogueItem(kRocker);
    ASSERT_TRUE(rocker);
    // The piece is a solid block of 100 by 120 pixels, from x 150 and y 30, in a strip of 400 by
    // 200.
    Bitmap strip(400, 200);
    for (int y = 30; y < 150; ++y) {
        for (int x = 150; x < 250; ++x) {
            std::fill_n(strip.At(x, y), 4, uint8_t(255));
        }
    }
    ASSERT_TRUE(DIYThumbnailPaths::Save(strip, RewardedFurniture::SmallThumbnailPath(*rocker)));
    RewardedFurniture::SetHasSmallThumbnail(*rocker, true);

    const Ptr<Sprite> shown = RewardedFurniture::SmallThumbnail(*rocker);
    ASSERT_TRUE(shown);
    // The crop is 100 + 9.6 = 109.6 wide and 120 + 9.6 = 129.6 high. Its top lies at 30 - 4.8 =
    // 25.2 pixels, which is 0.126 of the strip's height.
    EXPECT_NEAR(shown->Size().x, 100 + 2 * 4.8f, 1) << "the piece and a small margin";
    EXPECT_NEAR(shown->Size().y, 120 + 2 * 4.8f, 1);
    EXPECT_NEAR(shown->UvRect().y, (30 - 4.8f) / 200, 0.01) << "from where the piece stands in the picture";
}

} // namespace
} // namespace velmora::test
