#include "app/screens/PreGameLoginScreenView.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "home/HomeController.h"
#include "support/GameFixture.h"
#include "ui/splash/SplashScreen.h"

namespace velmora::test {
namespace {

/// The game at its title screen.
class TitleScreen : public GameFixture {
protected:
    void SetUp() override { Start(DefaultOptions()); }
};

TEST_F(TitleScreen, TheBackKeyQuitsEvenWhenTheScreenGoesAtOnce) {
    ASSERT_TRUE(driver.TryWaitUntil([] { return static_cast<bool>(PreGameLoginScreenView::Instance()); }, 10));
    Input::InjectKey(Key::Escape);
    driver.Step();
    // The rendering is shut down by now; a tap on play that takes the screen away must not leave the game without it.
    Destroy(PreGameLoginScreenView::Instance()->GetGameObject());
    driver.Step(5);
    EXPECT_TRUE(Application::IsQuitting());
}

// The shut-down rendering dropped the game to a frame a second, and the frames that finish the quit took seconds.
TEST_F(TitleScreen, TheBackKeyQuitsWithinHalfASecondOfFrames) {
    ASSERT_TRUE(driver.TryWaitUntil([] { return static_cast<bool>(PreGameLoginScreenView::Instance()); }, 10));
    constexpr double kPatience = 0.5;
    Input::InjectKey(Key::Escape);
    double waited = 0;
    while (!Application::IsQuitting() && waited <= kPatience) {
        waited += 1.0 / Application::TargetFrameRate();
        driver.Step();
    }
    EXPECT_TRUE(Application::IsQuitting()) << "after " << waited << " s of frames at the game's frame rate";
}

// The play button ignored taps for about 200 ms after it showed, so a player's first tap or two went nowhere: it grew
// into its place, and a tap on where it stands was outside it until it had.
TEST_F(TitleScreen, ThePlayButtonTakesATapAnywhereOnItAsSoonAsItShows) {
    ASSERT_TRUE(driver.TryWaitUntil([] { return static_cast<bool>(Driver::Find("PreGame/Start")); }, 30));
    driver.Advance(1);
    const Rect button = RectUtility::ScreenBounds(*Driver::Find("PreGame/Start")->GetComponent<RectTransform>());
    // Fractions of the button's size from its centre, to where the tap lands.
    const Vec2 kSpots[] = {{0, 0}, {0.4f, 0.3f}, {-0.4f, -0.3f}, {0.45f, 0}, {0, -0.4f}};
    for (const Vec2& spot : kSpots) {
        SCOPED_TRACE(Concat(spot.x, " ", spot.y));
        LaunchOptions options = DefaultOptions();
        options.dataFolder /= Concat("title-tap-", spot.x, "-", spot.y);
        Start(options);
        ASSERT_TRUE(driver.TryWaitUntil([] { return static_cast<bool>(Driver::Find("PreGame/Start")); }, 30));
        driver.TapAt(button.Center() + spot * Vec2(button.width, button.height));
        driver.Advance(0.5);
        EXPECT_FALSE(Driver::Shown("PreGame/Start")) << "the first tap on play was dropped";
    }
}

// The game's scene, the title and its room were built only once the splash's film had ended: seven frames of the
// splash's bare colour and of the title without its button, which under load took the button past 1.5 s.
TEST_F(TitleScreen, IsBuiltBehindTheFilmWhoseEndShowsItsEntranceAndPlayAtOnce) {
    constexpr int kFramesFromTheFilmsEndToPlay = 2;
    const auto roomBuilt = [] {
        const Ref<HomeController> home = HomeController::Instance();
        return home && home->Loaded();
    };
    ASSERT_TRUE(driver.TryWaitUntil([&] { return roomBuilt() || SplashScreen::SplashComplete(); }, 10));
    ASSERT_FALSE(SplashScreen::SplashComplete()) << "the title's room was not built while the film played";
    EXPECT_TRUE(Driver::Shown("SplashCover/Splash/Film"));
    // Hidden behind the film, the title has not begun its entrance, whose logo grows in with the title's chime.
    const Ref<GameObject> logo =
        Driver::Shown("PortraitLogo") ? Driver::Find("PortraitLogo") : Driver::Find("LandscapeLogo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->GetTransform()->LocalScale().x, 0);
    EXPECT_FALSE(Driver::Shown("PreGame/Start"));

    ASSERT_TRUE(driver.TryWaitUntil([] { return SplashScreen::SplashComplete(); }, SplashScreen::kSplashDuration));
    int frames = 0;
    for (; frames <= kFramesFromTheFilmsEndToPlay; ++frames) {
        const Ref<GameObject> play = Driver::Find("PreGame/Start");
        if (play && Driver::CanBeTapped(*play)) {
            break;
        }
        driver.Step();
    }
    EXPECT_LE(frames, kFramesFromTheFilmsEndToPlay) << "Play came that many frames after the film's end";
    EXPECT_FALSE(Driver::Shown("SplashCover")) << "the splash still covers the title";
    EXPECT_GT(logo->GetTransform()->LocalScale().x, 0) << "the title's entrance has not begun";
}

/// How a player may hold the game at its title.
struct Shape {
    const char* name;
    DeviceShape device;
    int portraitMode;
};

TEST_F(TitleScreen, TheLogoStaysWholeOnTheScreenThroughItsBobAtEveryShape) {
    const Shape shapes[] = {
        {"upright", DeviceShape::Phone, 10},
        {"side", DeviceShape::Phone, 2},
        {"tablet", DeviceShape::Tablet, 0},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        LaunchOptions options = DefaultOptions();
        options.device = shape.device;
        options.dataFolder /= Concat("title-", shape.name);
        options.settings.emplace("DEBUG_PORTRAIT_MODE", Concat(shape.portraitMode));
        Start(options);
        // The logo enters as the splash's film ends; past its entrance, then through a whole slow bob, its highest
        // point included.
        ASSERT_TRUE(driver.TryWaitUntil([] { return SplashScreen::SplashComplete(); }, 10));
        driver.Advance(1);
        const Vec2 screen(Screen::Size());
        for (int sample = 0; sample < 30; ++sample) {
            Ref<GameObject> logo = Driver::Find("PortraitLogo");
            if (!logo || !logo->ActiveInHierarchy()) {
                logo = Driver::Find("LandscapeLogo");
            }
            ASSERT_TRUE(logo && logo->ActiveInHierarchy());
            const Rect bounds = RectUtility::ScreenBounds(*logo->GetComponent<RectTransform>());
            ASSERT_GE(bounds.x, 0);
            ASSERT_GE(bounds.y, 0);
            ASSERT_LE(bounds.XMax(), screen.x);
            ASSERT_LE(bounds.YMax(), screen.y) << "the logo's top leaves the screen";
            driver.Advance(0.1);
        }
    }
}

} // namespace
} // namespace velmora::test
