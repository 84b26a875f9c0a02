#include "engine/scene/Scene.h"
#include "support/GameFixture.h"
#include "ui/splash/SplashScreen.h"

namespace velmora::test {

namespace {

class Splash : public GameFixture {
    void SetUp() override {}
};

TEST_F(Splash, HoldsTheGameBackWhileItShowsTheTitleArt) {
    Start(DefaultOptions());
    driver.WaitFor("Splash/Logo");
    EXPECT_FALSE(Driver::Find("Splash/Spinner"));
    driver.Advance(1.9);
    EXPECT_EQ(Scenes::Active()->Name(), "LoginScene");
    driver.Advance(0.3);
    EXPECT_EQ(Scenes::Active()->Name(), "GameScene");
}

TEST_F(Splash, EndsThoughThePlayerNeverLoads) {
    driver.Show("app/Splash");
    driver.Advance(6.8);
    EXPECT_FALSE(SplashScreen::SplashComplete());
    driver.Advance(0.4);
    EXPECT_TRUE(SplashScreen::SplashComplete());
}

TEST_F(Splash, EndsWhenItIsSwitchedOff) {
    driver.Show("app/Splash")->SetActive(false);
    EXPECT_TRUE(SplashScreen::SplashComplete());
}

} // namespace

} // namespace velmora::test
