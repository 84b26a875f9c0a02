/*
 * Plays the pack's tutorial on the home screen, from the spotlight on its button through the
 * explanation to the offer dialog. A press on the button completes the tutorial, whether or not it
 * was showing, and the explanation leads on to the offer. The fixture keeps the button found on
 * the home screen, and the tests share the manager's record and the simulated clock with it. The
 * remaining tests cover where the note lands, when the offer may open by itself and what the badge
 * counts.
 */
#include "store/offers/DailyGemPackFTUEView.h"

#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/GameObject.h"
#include "home/HomeRoom.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "messages/store/OfferMessages.h"
#include "store/LoggedInFixture.h"
#include "store/bundles/BundlePackManager.h"
#include "store/offers/DailyGemPackButton.h"
#include "store/offers/DailyGemPackManager.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr char kInfo[] = "DailyGemPackInfoDialog";
constexpr char kDialog[] = "DailyGemPackDialog";

/// A player at the pack's level, at home with the pack's button on the rail.
class DailyGemPackTutorialTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        SetSavedLevel(DailyGemPackManager::MinLevel);
        // Set before the home is refreshed, so that the home comes up with a bundle popup counted
        // as just shown.
        BundlePackManager::Instance().SetLastPopupTime(static_cast<int>(Clock::UnixSeconds()));
        RefreshHome(true, false);
        driver.Advance(1);
        // The button exists only after the refresh above. A fatal failure here also keeps the test
        // body from running, so the tests may use the button without checking it.
        ASSERT_TRUE(DailyGemPackButton::Current());
        button = DailyGemPackButton::Current();
    }

    // False both for an object that does not exist and for one that is hidden, itself or through a
    // parent, so a negative check accepts either.
    static bool Shown(const std::string& path) {
        const Ref<GameObject> object = Driver::Find(path);
        return object && object->ActiveInHierarchy();
    }

    static bool PlayEnabled() { return HUDView::AtHome()->PuzzleButton()->Enabled(); }

    /// The explanation, closed with its button, gives way to the offer.
    void ReadExplanation() {
        driver.WaitFor(kInfo);
        driver.Advance(1);
        driver.Tap(Concat(kInfo, "/Panel/Okay"));
        driver.WaitFor(kDialog);
        driver.WaitGone(kInfo);
    }

    Ref<DailyGemPackButton> button;
};

/// A tablet's rail can hold the pack's button at its foot, where a note hanging below the button fell off the screen.
TEST_F(DailyGemPackTutorialTest, TheNoteStaysOnTheScreenWhereverTheRailHoldsThePack) {
    ASSERT_TRUE(ShowDailyGemPackTutorialIfNeeded());
    driver.Advance(1);
    const Ref<RectTransform> rect = button->GetGameObject()->GetComponent<RectTransform>();
    const auto bottom = [&] { return RectUtility::ScreenBounds(*rect).y; };
    const float start = bottom();
    // Moving the button down by one unit and measuring how far its lower edge travels gives the
    // screen pixels per unit, whatever the canvas scale. The check that follows also guards the
    // division in the loop.
    rect->SetPosition(rect->Position() - Vec3(0, 1, 0));
    const float pixelsPerUnit = start - bottom();
    ASSERT_GT(pixelsPerUnit, 0);
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Each value is the height of the button's lower edge as a fraction of the screen. At 100
    // pixels per unit on a screen 1000 high, going from 750 to the 0.4 mark means moving down (750
    // - 400) / 100 = 3.5 units. The last value leaves almost no room beneath the button.
    for (const float foot : {0.75f, 0.4f, 0.03f}) {
        SCOPED_TRACE(foot);
        rect->SetPosition(rect->Position() - Vec3(0, (bottom() - foot * screen.height) / pixelsPerUnit, 0));
        // The note is measured only after the scene has stepped with the button in its new place.
        driver.Step(2);
        const Rect note = RectUtility::ScreenBounds(
            *Driver::Find("DailyGemPackFTUEView/Container/Pointer/Note")->GetComponent<RectTransform>());
        EXPECT_GE(note.x, screen.x);
        EXPECT_GE(note.y, screen.y);
        EXPECT_LE(note.XMax(), screen.XMax());
        EXPECT_LE(note.YMax(), screen.YMax());
    }
}

TEST_F(DailyGemPackTutorialTest, TheTutorialHoldsTheHUDUntilThePackIsPressedThenExplainsItOnceAndOpensIt) {
    ASSERT_TRUE(ShowDailyGemPackTutorialIfNeeded());
    driver.Advance(1);
    EXPECT_TRUE(IsDailyGemPackFTUEActive());
    EXPECT_TRUE(HUDView::AtHome()->Guide().TutorialActive());
    EXPECT_TRUE(Shown("DailyGemPackHUDButton/Spotlight"));
    EXPECT_FALSE(PlayEnabled()) << "the rest of the HUD waits";
    EXPECT_TRUE(button->GetComponentInChildren<Button>()->Enabled()) << "the button it points at takes the tap";
    EXPECT_FALSE(ShowDailyGemPackTutorialIfNeeded()) << "while it runs";

    // Completion is recorded by the press itself, before the explanation is read, and the HUD is
    // released at the same moment.
    button->OnButtonPressed();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DailyGemPack));
    EXPECT_FALSE(IsDailyGemPackFTUEActive());
    EXPECT_TRUE(PlayEnabled());
    ReadExplanation();
    driver.Tap(Concat(kDialog, "/Panel/Close"));
    driver.WaitGone(kDialog);
    EXPECT_FALSE(Shown("DailyGemPackHUDButton/Spotlight"));
    EXPECT_FALSE(ShowDailyGemPackTutorialIfNeeded()) << "done";
}

// The offer is dated 28 days back, so its age alone would let it open. Having been seen through
// the button holds it back, and the clock is then moved one second past a full week to bring its
// next turn.
TEST_F(DailyGemPackTutorialTest, TheOfferThatTheTutorialLedToDoesNotOpenAgainByItselfUntilItsNextTurn) {
    constexpr int kWeek = 7 * 86400;
    DailyGemPackManager& packs = DailyGemPackManager::Instance();
    // Made long ago, the offer is due to open by itself whenever the home's popups come to it.
    packs.GetUserDailyGemPack()->startTime -= 4 * kWeek;
    ASSERT_TRUE(ShowDailyGemPackTutorialIfNeeded());
    button->OnButtonPressed();
    ReadExplanation();
    driver.Tap(Concat(kDialog, "/Panel/Close"));
    driver.WaitGone(kDialog);
    EXPECT_FALSE(packs.ShowDailyGemPackDialogIfNeeded()) << "just seen and closed";
    Clock::Simulate(Clock::UnixSeconds() + kWeek + 1);
    EXPECT_TRUE(packs.ShowDailyGemPackDialogIfNeeded()) << "an old offer comes again a week later";
}

// Here the tutorial never ran, yet the press marks it completed, so it cannot start afterwards and
// explain the pack a second time.
TEST_F(DailyGemPackTutorialTest, APressBeforeTheTutorialShowedExplainsThePackOnceAndThenOpensIt) {
    button->OnButtonPressed();
    ReadExplanation();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DailyGemPack));
    EXPECT_FALSE(ShowDailyGemPackTutorialIfNeeded());
}

TEST_F(DailyGemPackTutorialTest, TheBadgeCountsTheDayThatWaitsOnceThePackIsBought) {
    const Ptr<UserDailyGemPackMessage> record = DailyGemPackManager::Instance().GetUserDailyGemPack();
    ASSERT_TRUE(button->Refresh(true));
    EXPECT_FALSE(Shown("DailyGemPackHUDButton/Badge")) << "not bought";
    DailyGemPackManager::Instance().Purchase(record);
    // Purchase and Redeem go straight to the manager, so the button is refreshed by hand before
    // its badge is read.
    button->Refresh(true);
    ASSERT_TRUE(Shown("DailyGemPackHUDButton/Badge"));
    // The first day is ready as soon as the pack is bought, hence a count of one with no time
    // passed.
    EXPECT_EQ(Driver::Find("DailyGemPackHUDButton/Badge/Count")->GetComponent<FontController>()->GetText(), "1");
    DailyGemPackManager::Instance().Redeem(record);
    button->Refresh(true);
    EXPECT_FALSE(Shown("DailyGemPackHUDButton/Badge")) << "collected for today";
}

} // namespace
} // namespace velmora::test
