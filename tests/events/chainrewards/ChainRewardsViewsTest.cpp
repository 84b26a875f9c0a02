#include "events/chainrewards/ChainRewardsView.h"

#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/GameObject.h"
#include "events/chainrewards/ChainRewardsHUDView.h"
#include "events/chainrewards/ChainRewardsManager.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeHUDControl.h"
#include "home/cells/CellBehaviour.h"
#include "hud/HUDView.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/events/ChainRewardsMessages.h"
#include "messages/user/SavedFields.h"
#include "services/time/TimeUtils.h"
#include "store/LoggedInFixture.h"
#include "store/OrderCredits.h"
#include "store/StoreProduct.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr char kDialog[] = "ChainRewardsDialog";
constexpr int kFirstPaid = 3;

class ChainRewardsViewsTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        SetSavedLevel(ChainRewardsManager::kMinLevel);
        App::State()->userConfig->chainRewardsEnabledMode = 2;
        Chain().Reset();
        ASSERT_TRUE(Chain().StartNextEventIfNeeded());
    }

    static ChainRewardsManager& Chain() { return ChainRewardsManager::Instance(); }
    static Ptr<UserChainRewardsEventMessage> Record() { return kSavedChainRewards.Of(Saved()); }
    static std::string Slot(int slot) { return Concat(kDialog, "/Panel/Path/Slot", slot, "/ChainRewardsNodeView"); }
    static std::string Label(int slot) {
        return Driver::Find(Slot(slot) + "/Buttons/Main/Label")->GetComponent<FontController>()->GetText();
    }
    static bool Shown(const std::string& path) {
        const Ref<GameObject> object = Driver::Find(path);
        return object && object->ActiveInHierarchy();
    }

    void Open() {
        ChainRewardsView::Present();
        driver.WaitFor(kDialog);
        driver.Advance(1);
    }
};

TEST_F(ChainRewardsViewsTest, TheWindowShowsTheNodeToClaimFirstAndSlidesOnceForEachClaim) {
    Record()->index = 1;
    Open();
    EXPECT_EQ(Label(0), "Free!");
    EXPECT_FALSE(Shown(Slot(0) + "/Card/Locked")) << "the node to claim is open";
    EXPECT_TRUE(Shown(Slot(1) + "/Card/Locked"));
    EXPECT_FALSE(Shown(Slot(0) + "/Buttons/Main/Locked"));
    EXPECT_TRUE(Shown(Slot(1) + "/Buttons/Main/Locked")) << "a locked node's button is muted under its padlock";
    EXPECT_EQ(Label(2), App::Store().GetProduct(Chain().Rewards()[kFirstPaid]->productId)->PriceString());

    const int coins = UserWallet().Coins();
    driver.Tap(Slot(0) + "/Buttons/Main");
    EXPECT_FALSE(Shown(Slot(0) + "/Buttons/Main")) << "the claimed node stays in front, ticked, while it slides";
    driver.Tap(Slot(1) + "/Buttons/Main");
    EXPECT_EQ(Record()->index, 3) << "the next node is claimed before the first slide ends";
    driver.Advance(2);
    EXPECT_EQ(UserWallet().Coins() - coins, 1000);
    EXPECT_EQ(Label(0), App::Store().GetProduct(Chain().Rewards()[kFirstPaid]->productId)->PriceString())
        << "slid twice, one slide after the other";

    const Ptr<StoreProduct> product = App::Store().GetProduct(Chain().Rewards()[kFirstPaid]->productId);
    ASSERT_TRUE(OrderCredits::Credit({.product = *product, .orderId = "GPA.chain-view"}));
    Chain().PurchaseCompleted();
    EXPECT_EQ(Label(0), "Claim") << "bought, and claimed by a tap";
    const int gems = UserWallet().Gems();
    driver.Tap(Slot(0) + "/Buttons/Main");
    driver.Advance(2);
    EXPECT_EQ(UserWallet().Gems() - gems, 500);
    EXPECT_EQ(Record()->index, 4);
}

TEST_F(ChainRewardsViewsTest, ClosingAnEndedChainGivesItsFreeNodesUpToTheNextOneToBuy) {
    Record()->index = 4;
    Open();
    Clock::Simulate(Record()->endTime + 10);
    const int coins = UserWallet().Coins();
    driver.Back();
    driver.WaitFor("EventRewardView");
    EXPECT_EQ(Record()->index, 4) << "not before the gift is opened";
    driver.Advance(1);
    driver.Tap("EventRewardView/Panel/Next");
    driver.Advance(1);
    EXPECT_EQ(Record()->index, 6);
    EXPECT_EQ(UserWallet().Coins() - coins, 500);
}

TEST_F(ChainRewardsViewsTest, TheIconLeadsTheTutorialAndOpensTheChain) {
    HomeController::Instance()->Refresh(true, false);
    driver.Advance(1);
    ASSERT_TRUE(ChainRewardsHUDView::Current());
    EXPECT_EQ(ChainRewardsHUDView::Current()->Priority(), IHUDIconView::High) << "while its tutorial is due";
    ASSERT_TRUE(ChainRewardsHUDView::ShowChainRewardsFTUEIfNeeded());
    driver.Advance(1);
    EXPECT_TRUE(ChainRewardsHUDView::IsChainRewardsFTUEActive());
    // The home's own popups may lie over the icon here; the tap is the icon's.
    ChainRewardsHUDView::Current()->OnTap();
    driver.WaitFor(kDialog);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::ChainRewards));
    EXPECT_FALSE(ChainRewardsHUDView::IsChainRewardsFTUEActive());
    EXPECT_EQ(ChainRewardsHUDView::Current()->Priority(), IHUDIconView::Normal);
}

/// The shade held only what is drawn before the icon: an icon on the other rail still opened its own dialog.
TEST_F(ChainRewardsViewsTest, TheTutorialHoldsTheHUDsOtherButtonsUntilItsIconIsPressed) {
    const Ref<HomeController> home = HomeController::Instance();
    home->Refresh(true, false);
    driver.Advance(1);
    const Ref<GameObject> other = Driver::Find("RewardedVideoHUDIcon(Clone)");
    ASSERT_TRUE(other);
    const auto otherEnabled = [&other] { return other->GetComponentInChildren<Button>()->Enabled(); };
    ASSERT_TRUE(ChainRewardsHUDView::ShowChainRewardsFTUEIfNeeded());
    driver.Advance(1);
    EXPECT_FALSE(home->HUD()->PuzzleButton()->Enabled());
    EXPECT_FALSE(otherEnabled()) << "another rail's icon";
    EXPECT_TRUE(ChainRewardsHUDView::Current()->GetComponentInChildren<Button>()->Enabled());

    ChainRewardsHUDView::Current()->OnTap();
    driver.WaitFor(kDialog);
    EXPECT_TRUE(home->HUD()->PuzzleButton()->Enabled());
    EXPECT_TRUE(otherEnabled());
}

TEST_F(ChainRewardsViewsTest, TheTutorialsIconTakesItsPressEvenWhileTheHUDHoldsItsButtons) {
    HomeController::Instance()->Refresh(true, false);
    driver.Advance(1);
    const Ref<ChainRewardsHUDView> icon = ChainRewardsHUDView::Current();
    ASSERT_TRUE(icon);
    HomeController::Instance()->HUD()->DisableHUD();
    ASSERT_TRUE(ChainRewardsHUDView::ShowChainRewardsFTUEIfNeeded());
    // The tutorial holds the rest of the home until this press; a refused one would leave no way out.
    for (const Ref<Button>& button : icon->GetComponentsInChildren<Button>(true)) {
        EXPECT_TRUE(button->Enabled()) << button->GetGameObject()->Name();
    }
}

TEST_F(ChainRewardsViewsTest, TheIconKeepsTakingItsPressWhenTheHUDTakesItsButtonsAwayDuringItsFirstShowing) {
    HomeController::Instance()->Refresh(true, false);
    driver.Advance(1);
    ASSERT_TRUE(ChainRewardsHUDView::ShowChainRewardsFTUEIfNeeded());
    driver.Advance(1);
    // A view over the home, such as the room list that the bottom menu opens beside the shade, takes the HUD's buttons
    // away, and the first showing keeps them away until its icon is pressed.
    HomeController::Instance()->HUDControl().DisableHUD();
    driver.Advance(1);
    const Ref<Button> button = ChainRewardsHUDView::Current()->GetComponentInChildren<Button>();
    EXPECT_TRUE(button->IsInteractable()) << "the first showing holds the home until this press";
    // The home's own popups may lie over the icon here, as in the test above.
    button->onClick.Invoke();
    driver.WaitFor(kDialog);
    EXPECT_FALSE(ChainRewardsHUDView::IsChainRewardsFTUEActive());
}

/// A chain that ends while its first showing waits for the icon takes the icon away, and the note with it: the home
/// is not left held by a note that points at nothing.
TEST_F(ChainRewardsViewsTest, AChainThatEndsDuringItsTutorialPutsTheNoteAwayAndGivesTheHUDBack) {
    const Ref<HomeController> home = HomeController::Instance();
    home->Refresh(true, false);
    driver.Advance(1);
    ASSERT_TRUE(ChainRewardsHUDView::ShowChainRewardsFTUEIfNeeded());
    driver.Advance(1);
    ASSERT_FALSE(home->HUD()->PuzzleButton()->Enabled());

    Record()->endTime = TimeUtils::ServerTimeNow() - 1;
    home->Refresh(true, false);
    driver.Advance(1);
    EXPECT_FALSE(ChainRewardsHUDView::Current()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(ChainRewardsHUDView::IsChainRewardsFTUEActive());
    EXPECT_TRUE(home->HUD()->PuzzleButton()->Enabled());
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::ChainRewards)) << "it is still due for the next chain";
}

TEST_F(ChainRewardsViewsTest, TheTutorialsShadeHoldsTheRoomsIconsAndTheMenuUntilTheIconHasLedToTheChain) {
    const Ref<HomeController> home = HomeController::Instance();
    const auto iconsShown = [&home] {
        const std::vector<Ref<CellBehaviour>> cells = home->RoomCells().Cells();
        return std::ranges::count_if(cells, [](const Ref<CellBehaviour>& cell) { return cell && cell->CTAShowing(); });
    };
    const auto menuTakesTaps = [] { return Driver::CanBeTapped(*Driver::Find("BottomMenuHUDView/Bar/Tabs/Career")); };
    // The home's other popups are answered first, so that nothing but the tutorial lies over the home.
    UserTutorials().Complete(Tutorials::ChainRewards);
    PassEveryHomePopup(driver);
    SetSavedTutorial(Tutorials::ChainRewards, false);
    home->Refresh(true, true);
    driver.Advance(1);
    const auto before = iconsShown();
    ASSERT_GT(before, 0);
    ASSERT_TRUE(menuTakesTaps());
    ASSERT_TRUE(ChainRewardsHUDView::ShowChainRewardsFTUEIfNeeded());
    driver.Advance(1);
    EXPECT_EQ(iconsShown(), 0);
    EXPECT_FALSE(menuTakesTaps()) << "the menu lies under the shade like the rest of the HUD";

    driver.Tap("ChainRewardsHUDIcon/Button");
    driver.WaitFor(kDialog);
    driver.Advance(1);
    driver.Tap(Concat(kDialog, "/Panel/Close"));
    driver.WaitGone(kDialog);
    driver.Advance(1);
    EXPECT_EQ(iconsShown(), before) << "nothing holds them away any more";
    EXPECT_TRUE(menuTakesTaps());
}

/// A chain whose products the store does not know (its list was fetched with the connection down) cannot be sold: the
/// tutorial's icon then says that the purchase failed instead of opening the chain, and the tutorial waits for a later
/// showing. The driver's pass over the home's popups takes that answer too, and leaves the home taking taps.
TEST_F(ChainRewardsViewsTest, AnUnsellableChainsIconSaysThePurchaseFailedAndTheTutorialWaits) {
    const Ref<HomeController> home = HomeController::Instance();
    UserTutorials().Complete(Tutorials::ChainRewards);
    PassEveryHomePopup(driver);
    SetSavedTutorial(Tutorials::ChainRewards, false);
    home->Refresh(true, false);
    driver.Advance(1);
    ASSERT_TRUE(ChainRewardsHUDView::ShowChainRewardsFTUEIfNeeded());
    driver.Advance(1);
    Chain().Rewards()[kFirstPaid]->productId = "in.dovo.velmoraplus.chainrewards.unknown";
    ASSERT_FALSE(Chain().CanBePurchased());

    PassEveryHomePopup(driver);
    EXPECT_FALSE(Driver::Find(kDialog));
    EXPECT_FALSE(Driver::Find("MessageDialog"));
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::ChainRewards));
    EXPECT_FALSE(ChainRewardsHUDView::IsChainRewardsFTUEActive());
    EXPECT_TRUE(Driver::CanBeTapped(*Driver::Find("BottomMenuHUDView/Bar/Tabs/Career")));
    EXPECT_TRUE(home->HUD()->PuzzleButton()->Enabled());
}

} // namespace
} // namespace velmora::test
