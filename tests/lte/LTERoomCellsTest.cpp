/*
 * Plays inside an event's room and checks that its cells are priced in the event's tickets instead
 * of coins. SetUp launches the game with an emptied data folder, walks the player into the room
 * and keeps the event in `festival`. The tests then change what the player can pay with, by
 * earning tickets or by adding the event to the saved list of bought ones, and read the outcome
 * from the notification count and from the texts and pictures on screen. Elements are found by
 * their names in the scene, so renaming one there breaks the test that looks for it.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerRooms.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Text.h"
#include "home/HomeRoom.h"
#include "home/cells/CTAUtils.h"
#include "home/cells/CellBehaviour.h"
#include "home/options/CellOptionListViewController.h"
#include "home/rooms/RoomQueries.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

constexpr int64_t kFestivalRoom = 1001;

/// A level-21 player inside the festival's first room, with the built-in backend, past its tutorials.
class LTERoomCellsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LaunchOptions options = DefaultOptions();
        options.backend = "local";
        options.dataFolder /= "lte-room-cells";
        // Tests of this class share one folder name, so it is emptied before each launch to keep
        // tickets, purchases and finished cells of an earlier test out of this one.
        std::filesystem::remove_all(options.dataFolder);
        Launch(options);
        driver.Run("player 21");
        driver.Run("finish 462");
        // Both tutorials are marked done before the home's popups are run, so that neither comes
        // up in the middle of a test.
        UserTutorials().Complete(Tutorials::LTEPlayLevel);
        UserTutorials().Complete(Tutorials::LTEToolTip);
        PassEveryHomePopup(driver);
        driver.Tap("LTEHUDIcon(Clone)");
        // The active room alone is not enough: the cells and the HUD can be relied on only once
        // the home has stopped loading too.
        driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == kFestivalRoom && !HomeRoomLoading(); },
                         "the festival's first room");
        driver.Run("skip");
        PassEveryHomePopup(driver);
        festival = LTEManager::Instance().LTEForExpansion(kFestivalRoom);
        ASSERT_TRUE(festival);
    }

    /// The room's first cell to do, as the home built it.
    static Ref<CellBehaviour> FirstOpenCell() {
        // Cells are sorted by their order, and the stable sort leaves those of equal order as
        // RemainingCells gave them. The first one is then matched by id to the behaviour in the
        // scene. The result is null when no cell remains or the scene holds no behaviour for it,
        // so callers assert on it first.
        const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(kFestivalRoom);
        std::vector<Ptr<CellMessage>> open = RemainingCells(*room);
        std::ranges::stable_sort(open, {}, [](const Ptr<CellMessage>& cell) { return cell->order; });
        for (const Ref<CellBehaviour>& cell : FindObjectsOfType<CellBehaviour>(false)) {
            if (!open.empty() && cell->Cell() && cell->Cell()->id == open.front()->id) {
                return cell;
            }
        }
        return nullptr;
    }

    Ptr<LTE> festival;
};

TEST_F(LTERoomCellsTest, ACellCostsTheFestivalsTicketsAndTheRoomCountsWhatTheyPayForNotTheCoins) {
    const Ref<CellBehaviour> cell = FirstOpenCell();
    ASSERT_TRUE(cell);
    const int cost = cell->Cell()->cost;
    // Enough coins and no tickets: a count of 0 below can then only mean that the coins are not
    // counted for this room.
    ASSERT_GE(UserWallet().Coins(), cost) << "the coins would pay for it";
    ASSERT_EQ(festival->Tickets(), 0);
    EXPECT_EQ(CTAUtils::ComputeNotificationCount(kFestivalRoom), 0);

    // With a balance of 0 the attempt is turned down and a floating text names what is needed,
    // here the whole cost. The half second gives the text time to appear before it is read.
    cell->Decurse(false);
    driver.Advance(0.5);
    EXPECT_EQ(Driver::Find("FloatingTextIconNeed/Text")->GetComponent<Text>()->GetText(),
              LocalizationManager::Instance().GetStringForNumber(cost));
    const Ref<Image> icon = Driver::Find("FloatingTextIconNeed/Icon")->GetComponent<Image>();
    ASSERT_TRUE(icon->GetSprite());
    // The picture's path may carry the .png ending while the sprite's name does not, so a match
    // with or without it is accepted.
    EXPECT_TRUE(festival->CurrencyImagePath().ends_with(icon->GetSprite()->Name() + ".png") ||
                festival->CurrencyImagePath().ends_with(icon->GetSprite()->Name()));
    EXPECT_FALSE(Completed(*cell->Cell())) << "nothing bought";

    // Exactly one cell's cost is earned. That pays for at least the first open cell, and the count
    // has to agree with the number of cells that this amount can complete.
    festival->EarnTickets(cost);
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(kFestivalRoom);
    EXPECT_EQ(CTAUtils::ComputeNotificationCount(kFestivalRoom), GetNumCellsCanBeCompleted(*room, cost));
    EXPECT_GE(CTAUtils::ComputeNotificationCount(kFestivalRoom), 1);

    // Adding the event's id to the saved list is what marks it as bought. The tickets held no
    // longer matter, so the count rises to the number of all cells still to do.
    App::User().Saved(kSavedUnlockedLTEs).push_back(festival->id);
    EXPECT_EQ(CTAUtils::ComputeNotificationCount(kFestivalRoom), int(RemainingCells(*room).size()))
        << "a bought event pays for every cell left";
}

TEST_F(LTERoomCellsTest, TheFestivalsRoomHasItsPlanButtonAsACareerRoomDoes) {
    driver.Advance(1);
    const Ref<GameObject> button = Driver::Find("BluePrint");
    ASSERT_TRUE(button);
    // The button may exist in the scene while it or a parent is switched off, so being found does
    // not yet mean that it shows.
    EXPECT_TRUE(button->ActiveInHierarchy());
}

TEST_F(LTERoomCellsTest, OnceTheFestivalIsBoughtTheDragCardSaysFreeWithNoTicket) {
    // The event is marked as bought before the card is opened, so the card is built with the free
    // price from the start.
    App::User().Saved(kSavedUnlockedLTEs).push_back(festival->id);
    const Ref<CellBehaviour> cell = FirstOpenCell();
    ASSERT_TRUE(cell);
    cell->ShowDecurse();
    driver.WaitFor("Quantity/Amount");
    EXPECT_EQ(Driver::Texts("Quantity/Amount"), Localize("DECURSE:FREE"));
    const Ref<GameObject> ticket = Driver::Find("Quantity/Coin");
    // The picture's object may be either missing or inactive; both count as not shown.
    EXPECT_FALSE(ticket && ticket->ActiveInHierarchy()) << "no currency's picture beside it";
}

// The list of options after the drag card prices the cell as the card did, in the festival's tickets.
TEST_F(LTERoomCellsTest, TheOptionsListPricesTheCellInTheFestivalsTickets) {
    const Ref<CellBehaviour> cell = FirstOpenCell();
    ASSERT_TRUE(cell);
    // The tickets cover exactly this cell's cost, so the price is read with the cell affordable.
    festival->EarnTickets(cell->Cell()->cost);
    CellOptionListViewController::Present(New<CellOptionListViewController>(cell, 0), false);
    // The price's icon has to exist before the texts and the sprite are read, since Find's result
    // is used below without a null check.
    driver.WaitFor("CellOptionListView/BuyRow/Price/Icon");
    driver.Advance(0.5);
    EXPECT_EQ(Driver::Texts("CellOptionListView/BuyRow/Price/Amount"),
              LocalizationManager::Instance().GetStringForNumber(cell->GetCellCost()));
    const Ref<Image> icon = Driver::Find("CellOptionListView/BuyRow/Price/Icon")->GetComponent<Image>();
    ASSERT_TRUE(icon && icon->GetSprite());
    EXPECT_TRUE(festival->CurrencyImagePath().ends_with(icon->GetSprite()->Name() + ".png") ||
                festival->CurrencyImagePath().ends_with(icon->GetSprite()->Name()))
        << icon->GetSprite()->Name();
}

} // namespace
} // namespace velmora::test
