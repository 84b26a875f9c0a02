/*
 * Runs the splash screen both as part of the whole game and on its own, and checks each way it can
 * end: by its film, by a timeout, or by being switched off. The tests move simulated time forward
 * and then look at the completion flag, the log and the player's texture. The flag is the same for
 * every ending, so the log tells which one took place.
 */
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "support/GameFixture.h"
#include "ui/splash/SplashScreen.h"

namespace velmora::test {

namespace {

// Either line goes with a completed splash, so tests look for the one and for the absence of the
// other to tell the fail-safe from the film's own end. The texts must match what the splash logs.
constexpr std::string_view kTimeoutLog = "Failsafe: Splash video auto-completed after timeout";
constexpr std::string_view kCompleteLog = "Splash video complete";
/// Shown on its own, the splash waits so long for a player that never loads before its film.
constexpr double kPatience = 5;

// SetUp does nothing, so each test picks its own start: the whole game through Start, or the
// splash alone through the driver.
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
        // One small picture is repeated once for each second, so 3 seconds make a clip of three
        // equal frames. Its width of 32 is what the texture made for the film is later checked
        // against.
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

    // The film gets no longer than the fail-safe's own duration to end, and the log then has to
    // show that the film was what ended the splash.
    driver.WaitUntil([] { return SplashScreen::SplashComplete(); }, "the end of the film",
                     SplashScreen::kSplashDuration);
    EXPECT_TRUE(Logged(kCompleteLog));
    EXPECT_FALSE(Logged(kTimeoutLog)) << "the film ends before the fail-safe";
    driver.WaitUntil([] { return Scenes::Active()->Name() == "GameScene"; }, "the game", 1);
}

// What it unpacks while the film plays is what the title shows first, so that a change of the title's pictures cannot
// leave it unpacking others.
TEST_F(Splash, UnpacksAheadThePicturesThatTheTitleOpensWith) {
    const Ref<SplashScreen> splash = ShowSplash()->GetGameObject()->GetComponentInParent<SplashScreen>();
    ASSERT_TRUE(splash);
    // With an empty list the loop below would pass without having compared anything.
    ASSERT_FALSE(splash->PicturesAhead().empty());
    const Ref<GameObject> title = Assets::Load<Template>("app/PreGameScreen")->Prototype();
    std::vector<Ptr<Sprite>> shown;
    for (const Ref<Image>& image : title->GetComponentsInChildren<Image>(true)) {
        shown.push_back(image->GetSprite());
    }
    // The check goes one way: each picture unpacked ahead must be in the title, but the title may
    // hold others that are not unpacked ahead.
    for (const Ptr<Sprite>& picture : splash->PicturesAhead()) {
        ASSERT_TRUE(picture);
        EXPECT_NE(std::ranges::find(shown, picture), shown.end()) << picture->Name();
    }
}

TEST_F(Splash, EndsThoughThePlayerNeverLoads) {
    ShowSplash();
    // At 4.9 s the splash is still waiting for its player. The next step ends 0.1 s after the
    // patience and the splash duration have both run out.
    driver.Advance(kPatience - 0.1);
    EXPECT_FALSE(SplashScreen::SplashComplete());
    driver.Advance(SplashScreen::kSplashDuration + 0.2);
    EXPECT_TRUE(SplashScreen::SplashComplete());
}

// The fail-safe ends the splash while a long film plays on; its end later ends it again, and frees its picture.
TEST_F(Splash, AFilmLongerThanTheFailSafeEndsItByTimeoutAndItsEndFreesTheTexture) {
    const Ref<VideoPlayer> player = ShowSplash();
    PlayFilmOf(*player, 3);
    // At 5.1 s the wait is over and the film has been running for about 0.1 s, so the texture made
    // for it can be looked at.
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

    // The film has now had about 1.2 s plus kSplashDuration, and must be past its 3 s; at the step
    // before it had 0.1 s plus that duration, and must not be. The test therefore needs a
    // kSplashDuration between roughly 1.8 and 2.9 s.
    driver.Advance(1.1);
    EXPECT_TRUE(Logged(kCompleteLog));
    EXPECT_FALSE(player->TargetTexture());
    EXPECT_FALSE(player->GetComponent<RawImage>()->Enabled());
}

TEST_F(Splash, AFilmThatCannotBePlayedLeavesItToTheFailSafe) {
    const Ref<VideoPlayer> player = ShowSplash();
    player->SetClip("films/nowhere");
    // The wait covers the patience and then the whole fail-safe, as no film can end the splash
    // sooner.
    driver.Advance(kPatience + SplashScreen::kSplashDuration + 0.2);
    EXPECT_TRUE(SplashScreen::SplashComplete());
    EXPECT_TRUE(Logged(kTimeoutLog));
}

TEST_F(Splash, APlayerThatHasATextureKeepsIt) {
    const Ref<VideoPlayer> player = ShowSplash();
    const Ptr<RenderTexture> own = New<RenderTexture>(720, 1280, 0);
    own->SetName("Own");
    // The texture has to be in place before the patience runs out, because the splash provides its
    // own when the film starts. The check below compares the object itself, not its name or size.
    player->SetTargetTexture(own);
    driver.Advance(kPatience + 0.5);
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->TargetTexture(), own) << "no SplashScreenTexture is made";
}

TEST_F(Splash, EndsWhenItIsSwitchedOff) {
    // The test lets no time pass between showing and switching off, and the log line confirms that
    // the switching off ended the splash.
    driver.Show("app/Splash")->SetActive(false);
    EXPECT_TRUE(SplashScreen::SplashComplete());
    EXPECT_TRUE(Logged("Failsafe: Splash video auto-completed on disable"));
}

} // namespace

} // namespace velmora::test
