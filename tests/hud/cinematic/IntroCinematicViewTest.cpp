/*
 * Plays the intro film's dialog over the home screen and checks the ways it can end: its close
 * button, the back key, the end of the clip, a direct hide and an aborted story. The fixture
 * counts in `told` how often the story was told to go on, which tells a normal finish from an
 * abort. Most tests hold the player still so that the clip cannot end by itself while the driver
 * moves time forward. The sound tests also follow the music volume before, during and after the
 * film.
 */
#include "hud/cinematic/IntroCinematicView.h"
#include "config/player/PlayerSettings.h"
#include "decor/stories/QuestConversationViewController.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/video/VideoPlayer.h"
#include "services/audio/AudioController.h"
#include "support/GameFixture.h"
#include "ui/views/ViewManager.h"

namespace velmora::test {
namespace {

constexpr char kDialog[] = "IntroCinematicDialog";
constexpr char kClose[] = "IntroCinematicDialog/Skip";
constexpr char kHomeMusic[] = "sound/bg_music/bg_flythrough/bg_flythrough.wav";

/// The intro film opened over the home of a new player, and the number of times that it told its story it had ended.
class IntroCinematicViewTest : public GameFixture {
protected:
    // The callback counts through a reference to the fixture's member. The view is looked up after
    // the wait, when its dialog is known to be there.
    Ref<IntroCinematicView> Open(Delegate<bool()> canSkip = {}) {
        IntroCinematicView::Present([&told = told] { ++told; }, std::move(canSkip));
        driver.WaitFor(kDialog);
        return ViewManager::Main()->GetViewComponent<IntroCinematicView>();
    }

    /// A film that goes on for as long as the test needs: its player is switched off, which holds it where it is.
    Ref<IntroCinematicView> OpenHeld(Delegate<bool()> canSkip = {}) {
        const Ref<IntroCinematicView> view = Open(std::move(canSkip));
        view->Player()->SetEnabled(false);
        return view;
    }

    static bool CloseShows() { return static_cast<bool>(Driver::Find(kClose)); }
    static float MusicVolume() { return AudioController::Instance().MasterVolumeMusic(); }

    int told = 0;
};

TEST_F(IntroCinematicViewTest, TheCloseButtonComesAfterThreeSecondsAndClosingTellsTheStoryOnce) {
    const Ref<IntroCinematicView> view = OpenHeld();
    // Stops 0.1 s short of the minimum, then steps 0.2 s, so the button has to appear within that
    // narrow window.
    driver.Advance(IntroCinematicView::MinWatchTime - 0.1);
    EXPECT_FALSE(CloseShows()) << "the film is watched for a while first";
    driver.Advance(0.2);
    ASSERT_TRUE(CloseShows());
    driver.Tap(kClose);
    // Reports the end of the clip while the dialog is still closing, the moment at which the story
    // could be told a second time.
    view->EndReached();
    driver.WaitGone(kDialog);
    EXPECT_EQ(told, 1) << "the close button and the end of the clip finish the film once";
}

TEST_F(IntroCinematicViewTest, TheCloseButtonWaitsForTheStoryToAllowIt) {
    bool allowed = false;
    // The condition reads the flag by reference, so setting it later changes the answer for a film
    // that is already open.
    OpenHeld([&allowed] { return allowed; });
    // Twice the minimum time shows that waiting alone does not bring the button while the story
    // refuses.
    driver.Advance(IntroCinematicView::MinWatchTime * 2);
    EXPECT_FALSE(CloseShows());
    allowed = true;
    driver.Advance(0.1);
    EXPECT_TRUE(CloseShows());
}

// The back key hid the dialog behind the view's back, so that the story waited on a film that never finished and the
// music stayed turned down.
TEST_F(IntroCinematicViewTest, TheBackKeyClosesTheFilmAsItsCloseButtonDoesOnceThatShows) {
    const Ref<IntroCinematicView> view = OpenHeld();
    driver.Advance(1);
    driver.Back();
    driver.Advance(0.5);
    EXPECT_FALSE(view->Finished()) << "no way out before the close button";
    EXPECT_TRUE(Driver::Find(kDialog));
    // Together with the 1 s and 0.5 s above this reaches MinWatchTime exactly, so the refused back
    // key must not have restarted the wait.
    driver.Advance(IntroCinematicView::MinWatchTime - 1.5);
    ASSERT_TRUE(CloseShows());
    driver.Back();
    driver.WaitGone(kDialog);
    EXPECT_EQ(told, 1);
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
}

TEST_F(IntroCinematicViewTest, TheFilmSoundsOnlyWithMusicOnAndTheMusicVolumeComesBack) {
    struct Case {
        bool musicOn;
        float during;
        float after;
    };
    // With music on, the film lowers the volume to its own level and 1 comes back. With music off,
    // the volume is 0 both during and after, although 1 was set before the film.
    for (const Case c : {Case{true, IntroCinematicView::kFilmMusicVolume, 1}, Case{false, 0, 0}}) {
        SCOPED_TRACE(c.musicOn ? "music on" : "music off");
        UserSettings().SetMusicEnabled(c.musicOn);
        AudioController& audio = AudioController::Instance();
        audio.SetMasterVolumeMusic(1, true);
        audio.PlayBGMusic(kHomeMusic, true);
        driver.Step(2);
        // Holds in both cases: with music off the home's track still runs, just without sound.
        ASSERT_TRUE(audio.IsMusicPlaying());
        const Ref<IntroCinematicView> view = OpenHeld();
        // The two values must differ: with music on the home's track is held, and with music off
        // it keeps running behind the silent film.
        EXPECT_NE(audio.IsMusicPlaying(), c.musicOn) << "a film that sounds holds the home's music";
        const Ref<VideoPlayer> player = view->Player();
        EXPECT_FLOAT_EQ(MusicVolume(), c.during);
        EXPECT_EQ(player->IsAudioTrackEnabled(0), c.musicOn) << "the film's one track is its sound";
        EXPECT_EQ(player->GetTargetAudioSource(0), player->GetGameObject()->GetComponent<AudioSource>());
        if (!c.musicOn) {
            EXPECT_FALSE(player->GetTargetAudioSource(0)->IsPlaying());
        }
        view->HideDialog(false);
        driver.WaitGone(kDialog);
        EXPECT_FLOAT_EQ(MusicVolume(), c.after);
        // The saved volume is checked too, so that the film's lowered level does not stay behind
        // in the settings.
        EXPECT_FLOAT_EQ(AudioController::SavedMasterVolumeMusic(), c.after);
        driver.Step(2);
        EXPECT_TRUE(audio.IsMusicPlaying()) << "the home's music plays on after the film";
    }
    // One for each case: hiding the dialog directly also lets the story go on.
    EXPECT_EQ(told, 2);
}

TEST_F(IntroCinematicViewTest, AnAbortedStoryTakesTheFilmAwayASecondLaterWithoutGoingOn) {
    const Ref<IntroCinematicView> view = OpenHeld();
    QuestConversationViewController::AbortConversationIfAny();
    // The two steps of 0.9 s and 0.2 s bracket the one second delay. The film then counts as
    // finished, yet `told` stays 0 because the story was aborted.
    driver.Advance(0.9);
    EXPECT_FALSE(view->Finished());
    driver.Advance(0.2);
    EXPECT_TRUE(view->Finished());
    driver.WaitGone(kDialog);
    EXPECT_EQ(told, 0);
}

TEST_F(IntroCinematicViewTest, TheAppsPauseHoldsTheFilmWhereItIsAndItsReturnPlaysItOn) {
    // Uses Open and not OpenHeld, since a player that is switched off would stand still with or
    // without the pause.
    const Ref<IntroCinematicView> view = Open();
    Application::SetPaused(true);
    const Ref<VideoPlayer> player = view->Player();
    const double heldAt = player->Time();
    driver.Advance(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Time(), heldAt);
    EXPECT_EQ(told, 0) << "a held film does not end";
    Application::SetPaused(false);
    // A clip that was not yet prepared has nothing to resume, so either state is accepted here.
    EXPECT_TRUE(player->IsPlaying() || !player->IsPrepared()) << "a film that was ready plays again";
    EXPECT_EQ(player->Time(), heldAt);
}

} // namespace
} // namespace velmora::test
