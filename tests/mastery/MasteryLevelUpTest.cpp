/*
 * Runs mastery celebrations in the launched game and follows the coins from the wallet to the
 * home's counter. A test sets the number of wins, refreshes the manager, starts the celebration
 * and then works the dialog as a player would. The wallet is paid as the celebration starts, while
 * the counter shows the old sum until the reward is collected, so the two are checked separately.
 * A saved flag decides between the ordinary level-up and the one-time celebration of earlier
 * progress.
 */
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/scene/GameObject.h"
#include "hud/HUDView.h"
#include "hud/RewardsQueue.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/SavedFields.h"
#include "quests/QuestRecords.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"

namespace velmora::test {
namespace {

using Quest = UserQuestProgressMessage;

/// The real game with its masteries, on the layout that shows them, for a player at their level.
class MasteryLevelUpTest : public GameFixture {
protected:
    void SetUp() override {
        LaunchOptions options = DefaultOptions();
        // The layout is chosen by a setting that is handed over with the launch options, so it has
        // to be there before Launch.
        options.settings["DEBUG_PORTRAIT_MODE"] = "1";
        Launch(options);
        SetSavedLevel(60);
    }

    void TearDown() override { MasteryManager::Instance().Forget(); }

    /// The chain of a mastery type, its count made and read.
    Ptr<MasteryChain> WinsChain(int wins) {
        // The count is saved before the refresh, because the refresh is what turns it into
        // progress and pending levels.
        SetSavedGamesWon(wins);
        MasteryManager::Instance().Refresh();
        for (const Ptr<MasteryChain>& chain : MasteryManager::Instance().GetMasteryChains()) {
            // The levels of a chain share a type, so the first one is enough to recognise it.
            if (chain->Chain.front()->Type == "WinCount") {
                return chain;
            }
        }
        // A null result means the content has no chain for wins; the tests assert on it before
        // they use the chain.
        return nullptr;
    }

    /// What the home's coin counter reads once its header has caught up.
    std::string ShownCoins() {
        // Twice the header's own duration leaves room for the counter to finish, so an old sum
        // read here is one that is being held back and not one still on its way.
        driver.Advance(HUDView::kHeaderSeconds * 2);
        const Ref<HUDView> hud = HUDView::AtHome();
        const Ref<GameObject> amount = FindRecursively(hud->CoinContainer(), "Amount");
        // A missing label gives an empty text, which fails the comparison with a number instead of
        // reading through a null reference.
        return amount ? amount->GetComponent<FontController>()->GetText() : "";
    }

    // The expected sum is formatted by the same localization as numbers in the game, so separators
    // do not matter.
    static std::string Number(int value) { return LocalizationManager::Instance().GetStringForNumber(value); }

    static void Celebrate() {
        // A fatal assertion may stand only in a function that returns void, so the result is
        // checked here and not handed back.
        ASSERT_TRUE(MasteryManager::Instance().HandlePopupsAndToasts(MasteryToastTiming::HUDView));
    }
};

TEST_F(MasteryLevelUpTest, AJumpOverTwoLevelsPaysOnlyTheTopOneAndAcknowledgesBoth) {
    // With the flag already set, the one-time celebration of earlier progress is out of the way
    // and the ordinary level-up runs.
    kSavedMasteryBackfillShown.Of(Saved()) = true;
    SetSavedTutorial(Tutorials::ProfileMastery, true);
    const Ptr<MasteryChain> chain = WinsChain(300);
    ASSERT_TRUE(chain);
    // The second level is the top one reached here; the assertion below stops the test if the
    // content's thresholds no longer fit 300 wins.
    const Ptr<Quest> second = chain->Chain[1];
    ASSERT_TRUE(second->pendingCompletion);
    const int coins = UserWallet().Coins();

    Celebrate();
    driver.WaitFor("MasteryLevelUpDialog");
    // The sum is exact, so a reward for the first level on top of the second's would fail here,
    // although both levels are marked as claimed.
    EXPECT_EQ(UserWallet().Coins(), coins + RewardQuantity(*second));
    EXPECT_TRUE(chain->Chain[0]->Claimed);
    EXPECT_TRUE(second->Claimed);
    EXPECT_FALSE(second->pendingCompletion);
    EXPECT_EQ(ShownCoins(), Number(coins)) << "the counter waits for the claim";

    driver.Tap("MasteryLevelUpDialog/Collect");
    driver.WaitGone("MasteryLevelUpDialog");
    driver.WaitUntil([] { return !MasteryManager::Instance().SequenceRunning(); }, "the celebration to end");
    // Collecting releases the coins to the counter but must not pay them again, so the wallet
    // still holds the same sum.
    EXPECT_EQ(UserWallet().Coins(), coins + RewardQuantity(*second));
    // The counter is read only after the queue is empty, since coins still queued are not yet
    // shown.
    driver.WaitUntil([] { return RewardsQueue::Instance().TotalQueuedCoins() == 0; }, "the claimed coins to land");
    EXPECT_EQ(ShownCoins(), Number(coins + RewardQuantity(*second)));
}

TEST_F(MasteryLevelUpTest, TheFirstCelebrationOfMuchProgressPaysAtMostTenThousandCoinsOnce) {
    SetSavedTutorial(Tutorials::ProfileMastery, true);
    // The count is meant to complete the whole chain, and the flag for the one-time celebration is
    // left unset, so this run takes that path.
    const Ptr<MasteryChain> chain = WinsChain(5000);
    ASSERT_TRUE(chain && chain->IsComplete());
    const int coins = UserWallet().Coins();

    Celebrate();
    const Ref<GameObject> dialog = driver.WaitFor("MasteryLevelUpDialog");
    // However many levels were passed, the single payment is 10000 coins.
    EXPECT_EQ(UserWallet().Coins(), coins + 10000);
    EXPECT_EQ(ShownCoins(), Number(coins)) << "the counter waits for the claim";
    // One mastery's badge, name and level have nothing to show here: they leave no empty room over the words.
    for (const char* single : {"Badge", "Mastery", "Level", "Reward"}) {
        EXPECT_FALSE(FindRecursively(dialog, single)->ActiveInHierarchy()) << single;
    }
    EXPECT_TRUE(kSavedMasteryBackfillShown.Of(Saved()));
    // Every level has to be claimed along with the capped payment, or a later celebration would
    // pay for it.
    for (const Ptr<Quest>& level : chain->Chain) {
        EXPECT_TRUE(level->Claimed);
    }
    driver.Tap("MasteryLevelUpDialog/Collect");
    driver.WaitGone("MasteryLevelUpDialog");
    driver.WaitUntil([] { return !MasteryManager::Instance().SequenceRunning(); }, "the celebration to end");
    // With the flag set and nothing pending, a second request starts no celebration and the wallet
    // stays as it was.
    EXPECT_FALSE(MasteryManager::Instance().HandlePopupsAndToasts(MasteryToastTiming::HUDView));
    EXPECT_EQ(UserWallet().Coins(), coins + 10000);
    driver.WaitUntil([] { return RewardsQueue::Instance().TotalQueuedCoins() == 0; }, "the claimed coins to land");
    EXPECT_EQ(ShownCoins(), Number(coins + 10000));
}

TEST_F(MasteryLevelUpTest, ADialogClosedByItsCrossStillLetsTheHomeGoOn) {
    kSavedMasteryBackfillShown.Of(Saved()) = true;
    SetSavedTutorial(Tutorials::ProfileMastery, true);
    // 60 wins are enough to have a level to celebrate; which one it is does not matter here.
    ASSERT_TRUE(WinsChain(60));

    Celebrate();
    driver.WaitFor("MasteryLevelUpDialog");
    driver.Tap("MasteryLevelUpDialog/Close");
    driver.WaitGone("MasteryLevelUpDialog");
    // The home waits on the running sequence, so closing without collecting has to end it just as
    // the button does.
    driver.WaitUntil([] { return !MasteryManager::Instance().SequenceRunning(); }, "the celebration to end");
}

} // namespace
} // namespace velmora::test
