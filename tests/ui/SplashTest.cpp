#include "engine/canvas/RawImage.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "support/GameFixture.h"
#include "ui/splash/SplashScreen.h"

namespace velmora::test {

namespace {

constexpr std::string_view kTimeoutLog = "Failsafe: Splash video auto-completed after timeout";
constexpr std::string_view kCompleteLog = "Splash video complete";
/// Shown on its own, the splash waits so long for a player that never loads before its film.
constexpr double kPatience = 5;

class Splash : public GameFixture {
    void SetUp() override {}

protected:
    /// The splash on its own, before its film starts.
    Ref<VideoPlayer> ShowSplash() {
        const Ref<GameObject> splash = driver.Show("app/Splash");
        return splash->GetComponentInChildren<VideoPlayer>(true);
    }

    /// Makes the splash play a film of that many seconds from a file.
    void PlayFilmOf(VideoPlayer& player, int seconds) const {
        const Bytes picture = Bitmap(32, 16).EncodeJpeg();
        const Files::Path file = Engine::Options().dataFolder / "long.clip";
        ASSERT_TRUE(Files::WriteUnflushed(
            file, VideoClip::Encode(32, 16, 1, "", std::vector<Bytes>(static_cast<size_t>(seconds), picture))));
        player.SetClip("");
        player.SetUrl(file.string());
    }
};

TEST_F(Splash, HoldsTheGameBackWhileItPlaysTheTitleFilmWhichEndsIt) {
    Start(DefaultOptions());
    driver.WaitFor("Splash/Film");
    EXPECT_FALSE(Driver::Find("Splash/Spinner"));
    EXPECT_TRUE(Logged("Starting splash video"));
    const Ref<VideoPlayer> player = Driver::Find("Splash/Film")->GetComponent<VideoPlayer>();
    ASSERT_TRUE(player->TargetTexture());
    EXPECT_EQ(player->TargetTexture()->Name(), "SplashScreenTexture");
    EXPECT_EQ(Driver::Find("Splash/Film")->GetComponent<RawImage>()->GetTexture(), player->TargetTexture());
    EXPECT_TRUE(player->IsPlaying());

    driver.WaitUntil([] { return SplashScreen::SplashComplete(); }, "the end of the film",
                     SplashScreen::kSplashDuration);
    EXPECT_TRUE(Logged(kCompleteLog));
    EXPECT_FALSE(Logged(kTimeoutLog)) << "the film ends before the fail-safe";
    driver.WaitUntil([] { return Scenes::Active()->Name() == "GameScene"; }, "the game", 1);
}

TEST_F(Splash, EndsThoughThePlayerNeverLoads) {
    ShowSplash();
    driver.Advance(kPatience - 0.1);
    EXPECT_FALSE(SplashScreen::SplashComplete());
    driver.Advance(SplashScreen::kSplashDuration + 0.2);
    EXPECT_TRUE(SplashScreen::SplashComplete());
}

// The fail-safe ends the splash while a long film plays on; its end later ends it again, and frees its picture.
TEST_F(Splash, AFilmLongerThanTheFailSafeEndsItByTimeoutAndItsEndFreesTheTexture) {
    const Ref<VideoPlayer> player = ShowSplash();
    PlayFilmOf(*player, 3);
    driver.Advance(kPatience + 0.1);
    ASSERT_TRUE(player->IsPlaying());
    ASSERT_TRUE(player->TargetTexture());
    EXPECT_EQ(player->TargetTexture()->Name(), "SplashScreenTexture");
    EXPECT_EQ(player->TargetTexture()->Width(), 32);

    driver.Advance(SplashScreen::kSplashDuration);
    EXPECT_TRUE(SplashScreen::SplashComplete());
    EXPECT_TRUE(Logged(kTimeoutLog));
    EXPECT_FALSE(Logged(kCompleteLog));
    EXPECT_TRUE(player->IsPlaying()) << "the film plays on";

    driver.Advance(1.1);
    EXPECT_TRUE(Logged(kCompleteLog));
    EXPECT_FALSE(player->TargetTexture());
    EXPECT_FALSE(player->GetComponent<RawImage>()->Enabled());
}

TEST_F(Splash, AFilmThatCannotBePlayedLeavesItToTheFailSafe) {
    const Ref<VideoPlayer> player = ShowSplash();
    player->SetClip("films/nowhere");
    driver.Advance(kPatience + SplashScreen::kSplashDuration + 0.2);
    EXPECT_TRUE(SplashScreen::SplashComplete());
    EXPECT_TRUE(Logged(kTimeoutLog));
}

TEST_F(Splash, APlayerThatHasATextureKeepsIt) {
    const Ref<VideoPlayer> player = ShowSplash();
    const Ptr<RenderTexture> own = New<RenderTexture>(720, 1280, 0);
    own->SetName("Own");
    player->SetTargetTexture(own);
    driver.Advance(kPatience + 0.5);
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->TargetTexture(), own) << "no SplashScreenTexture is made";
}

TEST_F(Splash, EndsWhenItIsSwitchedOff) {
    driver.Show("app/Splash")->SetActive(false);
    EXPECT_TRUE(SplashScreen::SplashComplete());
    EXPECT_TRUE(Logged("Failsafe: Splash video auto-completed on disable"));
}

} // namespace

} // namespace velmora::test
