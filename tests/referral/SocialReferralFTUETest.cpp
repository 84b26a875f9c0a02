/*
 * Plays the referral tutorial in a launched tablet game, from the home through the settings to the
 * referral dialog. The fixture prepares the player, and a helper works through the home's popups
 * until the tutorial is active. The tests then either follow the spotlights to the end or close
 * the settings early. Both ways must leave the tutorial completed and inactive, and the home's
 * guide free again.
 */
#include "referral/views/SocialReferralFTUEView.h"

#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "hud/HUDPopupChain.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "messages/app/UserConfigMessage.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

/// A tablet player at level 40 at home who may refer friends and has not yet been shown how.
class SocialReferralFTUETest : public GameFixture {
protected:
    void SetUp() override {
        // An upright phone's layout has no referral button in its settings until a later version.
        LaunchOptions tablet = DefaultOptions();
        // The shape has to be chosen before Launch, which takes it from the options.
        tablet.device = DeviceShape::Tablet;
        Launch(tablet);
        SetSavedLevel(40);
        // A config that the launch already brought is kept, and one is made only where there is
        // none to write the creation time into.
        if (!App::State()->userConfig) {
            App::State()->userConfig = New<UserConfigMessage>();
        }
        // An hour is 3600 seconds, which makes the account a new one.
        App::State()->userConfig->userCreatedTime = static_cast<int>(Clock::UnixSeconds() - 3600);
        UserTutorials().Complete(Tutorials::InitialBoostBundle);
        // Level, account age and finished tutorials were all changed after the launch, so the
        // guide is told to look at them again.
        Hud()->Guide().UpdateTutorialFTUE();
    }

    static Ref<HUDView> Hud() { return HUDView::AtHome(); }

    /// Runs the home's popup chain, closing what it shows before, until the tutorial has begun.
    void StartTheTutorial() {
        // The condition acts as well as asks. A pass ends the wait if the tutorial is active,
        // otherwise it closes the dialog on top, and with nothing to close it starts the popup
        // chain again. Several popups may thus come first, in whatever order.
        driver.WaitUntil(
            [this] {
                const Ref<SocialReferralFTUEView> tutorial = GetSocialReferralFTUE();
                if (tutorial && tutorial->IsFTUEActive()) {
                    return true;
                }
                if (const Ref<GameObject> close = CloseButtonOnTop()) {
                    driver.TapAt(Driver::ScreenCentre(*close));
                } else {
                    Hud()->Popups().ShowPopupsIfNeeded(false);
                }
                return false;
            },
            "the referral tutorial");
    }
};

TEST_F(SocialReferralFTUETest, LeadsFromTheSettingsButtonThroughTheInformationToTheReferralDialogOnce) {
    StartTheTutorial();
    EXPECT_TRUE(Hud()->Guide().TutorialActive()) << "the home's popups and cells wait";
    driver.Tap("SocialReferralFTUEView/Container/Step1/Button");
    driver.WaitFor("SettingsDialog");
    driver.WaitFor("SocialReferralInfoDialog/Okay");
    driver.Tap("SocialReferralInfoDialog/Okay");
    driver.WaitGone("SocialReferralInfoDialog");
    // Step 3 points at a button of the settings, which lay under the information dialog until its
    // Okay was tapped.
    driver.WaitUntil([] { return Driver::Find("SocialReferralFTUEView/Container/Step3/Button") != nullptr; },
                     "the spotlight on the referral button");
    driver.Tap("SocialReferralFTUEView/Container/Step3/Button");
    driver.WaitFor("SocialReferralDialog");
    driver.WaitGone("SettingsDialog");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::SocialReferral));
    EXPECT_FALSE(GetSocialReferralFTUE()->IsFTUEActive());
    EXPECT_FALSE(Hud()->Guide().TutorialActive());
}

TEST_F(SocialReferralFTUETest, SettingsClosedUnderTheLastStepEndTheTutorialAndGiveTheHomeBack) {
    StartTheTutorial();
    driver.Tap("SocialReferralFTUEView/Container/Step1/Button");
    driver.Tap("SocialReferralInfoDialog/Okay");
    driver.WaitUntil([] { return Driver::Find("SocialReferralFTUEView/Container/Step3/Button") != nullptr; },
                     "the spotlight on the referral button");
    driver.Advance(1);
    // Back is pressed instead of the spotlit button, so the settings close while the tutorial
    // still waits for its last tap.
    driver.Back();
    driver.WaitGone("SettingsDialog");
    // Waited for, not expected at once, as the tutorial may end some time after the settings are
    // gone.
    driver.WaitUntil([] { return !GetSocialReferralFTUE()->IsFTUEActive(); }, "the tutorial to end");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::SocialReferral));
    EXPECT_FALSE(Hud()->Guide().TutorialActive());
    // Leaving early completes the tutorial without opening the dialog it was leading to.
    EXPECT_EQ(Driver::Find("SocialReferralDialog"), nullptr);
}

} // namespace
} // namespace velmora::test
