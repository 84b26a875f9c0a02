#include "engine/input/Input.h"
#include "hud/HUDView.h"
#include "leaderboards/RaceDayFixture.h"
#include "leaderboards/races/threeroundstreak/ThreeRoundStreakHUDIconView.h"

namespace velmora::test {
namespace {

/// The taps that a player makes on the home as a race's dialog closes: each tap is a finger's press and lift a frame
/// apart, as a quick tap is.
class RaceDialogTaps : public RaceDayFixture {
protected:
    static constexpr int kFramesToFadeOut = 60;

    void SetUp() override {
        RaceDayFixture::SetUp();
        icon = ThreeRoundStreakHUDIconView::Shown();
        ASSERT_TRUE(icon && icon->Refresh(true));
    }

    void QuickTap(const GameObject& object) {
        const Vec2 at = Driver::ScreenCentre(object);
        Input::InjectPointerDown(at);
        driver.Step();
        Input::InjectPointerUp(at);
        driver.Step();
    }

    static bool SettingsOpen() { return Driver::Find("SettingsDialog") != nullptr; }

    Ref<ThreeRoundStreakHUDIconView> icon;
};

// The race's board closes with a fade, and the Settings button beside it answers the first tap once the board has gone.
// The pause that stops a quick second tap from setting off a second thing used to outlast the fade by a tenth of a
// second or more, so the tap did nothing.
TEST_F(RaceDialogTaps, TheFirstTapAfterTheBoardHasGoneReachesTheButtonUnderIt) {
    driver.Run(Concat("leaderboard ", icon->ActiveEvent()->id, " join"));
    icon->OnTap();
    driver.WaitFor("3RoundStreakRaceInfoDialog");
    driver.Tap("3RoundStreakRaceInfoDialog/Close");
    driver.WaitFor("3RoundStreakRaceView");
    driver.Advance(2);
    const Ref<GameObject> settings = Driver::Find("Settings");
    ASSERT_TRUE(settings);

    QuickTap(*Driver::Find("3RoundStreakRaceView/Okay"));
    int frames = 0;
    while (Driver::Find("3RoundStreakRaceView") && frames++ < kFramesToFadeOut) {
        driver.Step();
    }
    ASSERT_FALSE(Driver::Find("3RoundStreakRaceView")) << "the board has faded out";
    // Gone from the screen, it may still leave the dimming for a frame, as a player sees no difference.
    driver.Step();
    ASSERT_TRUE(Driver::CanBeTapped(*settings));
    QuickTap(*settings);
    driver.Advance(1);
    EXPECT_TRUE(SettingsOpen()) << "the first tap after the board had gone opened the settings";
}

// The information closes at once from under its dimming and fades out over a few frames: a tap beside it meanwhile
// still reaches nothing, as the information is still on the screen.
TEST_F(RaceDialogTaps, ATapBesideTheInformationWhileItFadesOutSetsNothingOff) {
    icon->OnTap();
    driver.WaitFor("3RoundStreakRaceInfoDialog");
    driver.Advance(1);
    const Ref<GameObject> settings = Driver::Find("Settings");
    ASSERT_TRUE(settings);

    QuickTap(*Driver::Find("3RoundStreakRaceInfoDialog/Close"));
    ASSERT_TRUE(Driver::Find("3RoundStreakRaceInfoDialog")) << "it is fading out";
    ASSERT_TRUE(Driver::CanBeTapped(*settings)) << "with no dimming over the Settings button";
    QuickTap(*settings);
    driver.Advance(1);
    EXPECT_FALSE(SettingsOpen());
    EXPECT_TRUE(HUDView::AtHome()->IsShowingHUD()) << "the HUD was not put away for the settings";
}

} // namespace
} // namespace velmora::test
