/*
 * Plays effects and music through AudioController and checks volumes, lifetimes and playing
 * positions. Effects are child nodes that come and go, the music sits in a child named
 * music_source, and the fixture finds both through the controller's transform. Starts, fades and
 * releases depend on time, so the tests advance the engine between asking and checking.
 */
#include "services/audio/AudioController.h"

#include "engine/app/Preferences.h"
#include "engine/templates/Template.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "services/Hooks.h"
#include "support/TestEngine.h"

namespace velmora {
namespace {

using test::Advance;
using test::StepFrames;

const std::string kTap = "sfx_button_tap";
const std::string kHome = "sound/bg_music/bg_worldmap/bg_worldmap.ogg";
const std::string kPuzzle = "sound/bg_music/bg_mode_recipe/bg_mode_recipe.ogg";

class AudioControllerTest : public testing::Test {
protected:
    AudioControllerTest() { StepFrames(); }

    // Looked up at each call because another node can take over the music, as the pool test shows.
    Ref<AudioNode> Music() const { return audio.GetTransform()->Find("music_source")->GetComponent<AudioNode>(); }
    // The music node is a child too and is left out of the count.
    int EffectCount() const { return audio.GetTransform()->ChildCount() - 1; }

    AudioController& audio = AudioController::Instance();
};

TEST_F(AudioControllerTest, AnEffectStartsOncePerPeriodAndReleasesItself) {
    const Ref<AudioNode> node = audio.PlaySFX(kTap);
    EXPECT_FALSE(audio.PlaySFX(kTap));
    StepFrames(2);
    EXPECT_TRUE(node->IsPlaying());
    EXPECT_EQ(node->Volume(), 0.75f);
    StepFrames(8);
    // Ten frames after its first start the same effect is still refused; the eleventh lets it
    // through.
    EXPECT_FALSE(audio.PlaySFX(kTap));
    StepFrames();
    EXPECT_TRUE(audio.PlaySFX(kTap)->IsPlaying());
    Advance(1);
    EXPECT_EQ(EffectCount(), 0);
}

TEST_F(AudioControllerTest, OnlyALoopOutlastsBeingStopped) {
    // With these zeros the same effect may start again without waiting out the period.
    audio.PlaySFX(kTap, 1, 0, 0)->Stop();
    StepFrames(2);
    audio.PlaySFX(kTap, 1, 0, 0);
    audio.PlaySFX("sfx_nope");
    const Ref<AudioNode> loop = audio.PlaySFX(kTap, 1, 0, 0, true);
    audio.StopAllSFX();
    Advance(2);
    EXPECT_TRUE(test::Logged("Can't load sound/sfx/sfx_nope/sfx_nope.wav"));
    EXPECT_EQ(EffectCount(), 1);
    EXPECT_FALSE(loop->IsPlaying());
    audio.UnloadAll();
    StepFrames();
    EXPECT_FALSE(loop);
}

TEST_F(AudioControllerTest, APooledMusicNodeIsNoLongerTheMusics) {
    audio.audioNodePoolLimit = 1;
    const Ref<AudioNode> first = Music();
    audio.PlayBGMusic(kTap, false, false);
    Advance(1);
    const Ref<AudioNode> effect = audio.PlaySFX(kTap);
    // The music ended within the second and its node went to the pool, where the effect found it.
    // New music must use another node or it would cut the effect off.
    EXPECT_EQ(effect, first);
    audio.PlayBGMusic(kHome);
    EXPECT_NE(Music(), effect);
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(AudioControllerTest, ThePlayersSettingsSilenceAndAreStored) {
    const auto state = New<AppStateMessage>();
    state->user = New<UserStateMessage>();
    Hooks().state = [state] { return state.Get(); };
    EXPECT_EQ(AudioController::SavedMasterVolumeMusic(), 1);

    state->user->SetFlag(UserFlags::MusicDisabled, true);
    audio.SetMasterVolumeMusic(1, true);
    audio.UpdateSFXVolumeWithUserSettings();
    // The flag wins over the 1 that was asked for, and the silent value is what gets stored.
    EXPECT_EQ(Preferences::GetFloat("MasterVolumeMusic", 1), 0);
    EXPECT_FALSE(audio.PlaySFX(kTap, 0));
    const Ref<AudioNode> playing = audio.PlaySFX(kTap, 1, 0, 0, true);

    state->user->SetFlag(UserFlags::SoundDisabled, true);
    audio.UpdateSFXVolumeWithUserSettings();
    EXPECT_EQ(playing->Volume(), 0);
    EXPECT_FALSE(audio.PlaySFX(kTap));
}

TEST_F(AudioControllerTest, MusicGoesOnIsReplacedAndResumes) {
    audio.PlayBGMusic(kHome);
    Advance(3);
    audio.PlayDelayedBGMusic(kPuzzle, 1);
    audio.PlayBGMusic(kHome);
    Advance(2);
    // Asking for the track that is already playing drops the waiting one and lets the music run
    // on: 3 s and 2 s make 5.
    EXPECT_NEAR(Music()->SourceTime(), 5, 0.1);

    audio.PlayDelayedBGMusic(kPuzzle, 1);
    Advance(2);
    EXPECT_EQ(Music()->FileName(), kPuzzle);
    audio.PlayBGMusic(kHome, false, true, true);
    // Home ran one more second before the puzzle track replaced it, so it resumes at 5 + 1 = 6.
    EXPECT_NEAR(Music()->SourceTime(), 6, 0.1);
    audio.PlayBGMusic(kHome, true);
    EXPECT_EQ(Music()->SourceTime(), 0);
}

TEST_F(AudioControllerTest, ATrackThatArrivesLateDoesNotEndTheMusic) {
    audio.PlayBGMusic(kHome);
    audio.PlayBGMusic(kHome);
    StepFrames(2);
    audio.PlayBGMusic(kPuzzle);
    audio.PlayBGMusic(kHome);
    StepFrames(2);
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_EQ(Music()->FileName(), kHome);
}

TEST_F(AudioControllerTest, AFadeWaitsThenRisesForFourSecondsWhateverIsPlayed) {
    audio.FadeInMusic(2);
    audio.PlayBGMusic(kHome);
    Advance(1.9);
    EXPECT_EQ(Music()->Volume(), 0);
    Advance(2.1);
    // Two seconds of waiting and two of the four seconds' rise have passed, hence half volume. The
    // fade leaves the saved volume at 1.
    EXPECT_NEAR(audio.MasterVolumeMusic(), 0.5f, 0.02);
    EXPECT_EQ(AudioController::SavedMasterVolumeMusic(), 1);
    Advance(2.1);
    EXPECT_EQ(Music()->Volume(), 0.75f);
}

TEST_F(AudioControllerTest, AClipsSoundIsPlayedAsAnEffect) {
    Instantiate(Template::FromXml(
        R"(<Object><c:Animator><Controller><Event sound="sfx_button_tap"/></Controller></c:Animator></Object>)"));
    StepFrames();
    EXPECT_EQ(EffectCount(), 1);
}

} // namespace
} // namespace velmora
