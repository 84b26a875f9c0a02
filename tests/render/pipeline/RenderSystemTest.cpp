/*
 * Drives the renderer through its global entry points: performance modes, command buffers, camera
 * attachment, the automatic pause, ambient occlusion, and a whole room drawn to pictures. Time
 * moves only as the tests move it: Advance turns the clock, CaptureScreen draws a picture and
 * StepFrames runs a frame's step. The idle pause is reached by a capture, an Advance past the
 * wait, another capture and a step, in that order. The pause and the command queue are shared
 * state, so tests that change them by hand put them back.
 */
#include "render/pipeline/RenderSystem.h"
#include "app/startup/AppHooks.h"
#include "config/experiments/Experiments.h"
#include "engine/app/Preferences.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "home/lighting/ShadowCameraController.h"
#include "render/pipeline/AOPostEffect.h"
#include "render/pipeline/CoreRenderer.h"
#include "render/pipeline/RenderCamera.h"
#include "render/pipeline/RenderStats.h"
#include "support/PlayerFixture.h"
#include "ui/views/ViewManager.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Mode = RenderSettings::PerformanceMode;

// The same level as EffectQuality::Ultra, as the text that the launch setting takes.
constexpr std::string_view kUltra = "4";

// Restarts with the effect quality forced by a launch setting, which therefore has to be in the
// options before the restart. Callers fetch the render system, cameras and modes after this call,
// so that they belong to the new run.
void StartOn(std::string_view effectQuality) {
    LaunchOptions options = test::DefaultOptions();
    options.settings["DEBUG_EFFECT_QUALITY"] = std::string(effectQuality);
    test::Restart(options);
    InstallAppHooks();
}

/// A player on a device of the highest effect quality.
class FrameRateModes : public test::PlayerFixture {
protected:
    void SetUp() override {
        test::PlayerFixture::SetUp();
        InstallAppHooks();
        // Sets the quality as a preference, without the restart of StartOn, so the fixture's
        // player stays in place for the experiments to join.
        Preferences::SetInt("Debug.EffectQuality", static_cast<int>(EffectQuality::Ultra));
    }
};

/// Fills the frame-rate window and lets a second pass, so that the next check decides on it.
void Sustain(float fps) {
    RenderStats& stats = CoreRenderer::GetRenderStats();
    // The frame times run ahead from the present, and the engine's clock does not follow them:
    // ninety frames at 10 a second span 9 s here, while the clock moves by 1.05 s.
    float now = Time::RealTime();
    for (int i = 0; i < RenderStats::kFPSSampleCount; ++i) {
        stats.StartFrame(now);
        now += 1 / fps;
        stats.EndFrame(now, false, 0, 1);
    }
    test::Advance(1.05);
    // This is the check itself, so one Sustain can change the mode by one step at most.
    RenderSystem::Instance().UpdatePerformanceMode();
}

TEST(PerformanceModes, FollowTheDevicesQualityUntilTheFrameRateHasBeenMeasured) {
    const std::pair<std::string_view, Mode> cases[] = {{"0", Mode::Low}, {"2", Mode::Medium}, {kUltra, Mode::VeryHigh}};
    for (const auto& [quality, mode] : cases) {
        StartOn(quality);
        // No frames have been recorded since the restart, so the mode comes from the device's
        // quality.
        RenderSystem::Instance().UpdatePerformanceMode();
        EXPECT_EQ(RenderSystem::Instance().GetPerformanceMode(), mode) << quality;
    }
}

TEST_F(FrameRateModes, StepDownOneModeACheckToTheLowestAndBackUpNoSoonerThanTenSecondsApart) {
    // Group 2 gets its mode from the frame rate; group 1, in the test after this one, does not.
    Join(Experiment771_FpsPerformanceModes::Instance(), 2);
    RenderSystem& system = RenderSystem::Instance();
    // Sets the starting mode, VeryHigh, from the device's quality, so that the first slow window
    // leads to High.
    system.UpdatePerformanceMode();
    std::vector<Mode> modes;
    for (int check = 0; check < 5; ++check) {
        Sustain(10);
        modes.push_back(system.GetPerformanceMode());
    }
    // Steps down follow each other 1.05 s apart, so the ten seconds do not hold them back. At Low
    // there is nothing further down.
    EXPECT_EQ(modes, (std::vector{Mode::High, Mode::Medium, Mode::Low, Mode::Low, Mode::Low}));

    // The last step down was three checks ago, about 3 s, which is too soon to go up.
    Sustain(60);
    EXPECT_EQ(system.GetPerformanceMode(), Mode::Low);
    test::Advance(10);
    // More than ten seconds have now passed, so the mode rises by one step. The next check comes
    // 1.05 s after that and must leave it alone.
    Sustain(60);
    EXPECT_EQ(system.GetPerformanceMode(), Mode::Medium);
    Sustain(60);
    EXPECT_EQ(system.GetPerformanceMode(), Mode::Medium);
}

TEST_F(FrameRateModes, OutsideTheExperimentStayAtTheDefault) {
    Join(Experiment771_FpsPerformanceModes::Instance(), 1);
    RenderSystem::Instance().UpdatePerformanceMode();
    // At 5 frames a second the mode would step down if the player were in the other group.
    Sustain(5);
    EXPECT_EQ(RenderSystem::Instance().GetPerformanceMode(), Mode::VeryHigh);
}

TEST(PerformanceModes, SettingTheSameModeAppliesNothing) {
    StartOn("2");
    RenderSystem& system = RenderSystem::Instance();
    system.UpdatePerformanceMode();
    // Applying a mode turns delayed pausing on, so the flag serves as a probe: cleared by hand, it
    // stays off when the same mode is set and comes back when another is.
    CoreRenderer::SetDelayedPausing(false);
    system.SetPerformanceMode(Mode::Medium);
    EXPECT_FALSE(CoreRenderer::DelayedPausing());
    system.SetPerformanceMode(Mode::High);
    EXPECT_TRUE(CoreRenderer::DelayedPausing());
}

TEST(PerformanceModes, SmoothAsTheirSettingsSayWithSamplesOnlyOnADeviceOfTheHighestQuality) {
    struct Case {
        std::string_view quality;
        int samples;
        AnisotropicFiltering filtering;
    };
    const Case cases[] = {{"1", 1, AnisotropicFiltering::Disable},
                          {"3", 1, AnisotropicFiltering::Enable},
                          {kUltra, 4, AnisotropicFiltering::ForceEnable}};
    for (const Case& expected : cases) {
        StartOn(expected.quality);
        // The restart alone does not choose a mode for the test; this call applies the one for the
        // quality, and its smoothing with it.
        RenderSystem::Instance().UpdatePerformanceMode();
        EXPECT_EQ(QualitySettings::AntiAliasing(), expected.samples) << expected.quality;
        EXPECT_EQ(QualitySettings::GetAnisotropicFiltering(), expected.filtering) << expected.quality;
    }
}

/// A camera that is one of the renderer's.
Ref<RenderCamera> RoomCamera() {
    const Ref<GameObject> object = GameObject::Create("UniversalCamera");
    object->AddComponent<Camera>()->orthographic = false;
    // Attaching puts a RenderCamera on the camera's own object, where the attachment test below
    // looks for it.
    return RenderSystem::Instance().AttachCamera(object->GetComponent<Camera>().Get());
}

TEST(CommandBufferQueue, KeepsOneBufferANameOnEveryRenderCameraAndNoneWhilePaused) {
    const Ref<RenderCamera> camera = RoomCamera();
    CommandBufferQueue& queue = CoreRenderer::CommandBuffers();
    queue.AddCommandBuffer({New<CommandBuffer>("a"), CameraEvent::BeforeImageEffects, "a"});
    queue.AddCommandBuffer({New<CommandBuffer>("b"), CameraEvent::AfterImageEffects, "b"});
    const Ptr<CommandBuffer> replacement = New<CommandBuffer>("a");
    // A second buffer of the name "a" takes the place of the first, so the queue and the camera
    // both stay at two.
    queue.AddCommandBuffer({replacement, CameraEvent::BeforeImageEffects, "a"});
    EXPECT_EQ(queue.CommandBuffers().size(), 2u);
    EXPECT_EQ(camera->GetCamera()->CommandBufferCount(), 2u);
    // Compares the buffer itself, since a count alone would not tell the old "a" from the new one.
    EXPECT_EQ(camera->GetCamera()->CommandBuffersAt(CameraEvent::BeforeImageEffects), std::vector{replacement});

    CoreRenderer::SetPaused(true);
    // Pauses are not counted: after two calls with true, a single false must bring the buffers
    // back.
    CoreRenderer::SetPaused(true);
    EXPECT_EQ(camera->GetCamera()->CommandBufferCount(), 0u);
    CoreRenderer::SetPaused(false);
    EXPECT_EQ(camera->GetCamera()->CommandBufferCount(), 2u);
    queue.RemoveCommandBuffer("a");
    EXPECT_EQ(camera->GetCamera()->CommandBufferCount(), 1u);
    // The queue is shared by all cameras, so buffers left in it would turn up on those of later
    // tests.
    queue.Clear();
}

TEST(CameraAttachment, AttachesOnceAndIgnoresWhatIsNotThere) {
    EXPECT_EQ(RenderSystem::Instance().AttachCamera(nullptr), nullptr);
    const Ref<GameObject> object = GameObject::Create("Plain");
    Camera* camera = object->AddComponent<Camera>().Get();
    // Detaching a camera that was never attached must do nothing.
    RenderSystem::Instance().DetachCamera(camera);
    EXPECT_FALSE(object->GetComponent<RenderCamera>());
    RenderCamera* first = RenderSystem::Instance().AttachCamera(camera);
    // The second call gives back the component already there instead of adding another.
    EXPECT_EQ(RenderSystem::Instance().AttachCamera(camera), first);
    RenderSystem::Instance().DetachCamera(camera);
    EXPECT_FALSE(object->GetComponent<RenderCamera>());
}

TEST(AutoPause, ArmsWithTheModeAndIsReachedWhenNothingMovedForItsSeconds) {
    StartOn("2");
    ASSERT_TRUE(Graphics::OpenOffscreen());
    const Ref<RenderCamera> camera = RoomCamera();
    // The first picture shows the room live, and the idle time is counted from about here.
    Graphics::CaptureScreen();
    EXPECT_TRUE(CoreRenderer::DelayedPausing());
    EXPECT_FALSE(CoreRenderer::AutoPaused());
    // Just past the wait, with nothing moved in between. The capture that follows draws the frame
    // that reaches the pause and takes its picture.
    test::Advance(5.2);
    Graphics::CaptureScreen();
    EXPECT_TRUE(CoreRenderer::AutoPaused());
    EXPECT_TRUE(camera->PauseTexture());
    // The capture put the camera in its paused mode, which the next frame's step holds on the screen.
    test::StepFrames(1);
    EXPECT_TRUE(camera->IsInPausedMode());
    EXPECT_TRUE(Graphics::FramesHeld());
    // Restarting lets the frames go at once; that the camera has left its paused mode is checked
    // after the next step.
    RenderSystem::Instance().RestartAutoPause();
    EXPECT_FALSE(Graphics::FramesHeld());
    test::StepFrames(1);
    EXPECT_FALSE(camera->IsInPausedMode());
}

TEST(AutoPause, AViewThatComesWhileTheRoomIsHeldIsShownAndTheHoldComesAgainLater) {
    StartOn("2");
    ASSERT_TRUE(Graphics::OpenOffscreen());
    const Ref<ViewManager> manager = GameObject::Create(ViewManager::MainViewManagerName)->AddComponent<ViewManager>();
    const Ref<RenderCamera> camera = RoomCamera();
    Graphics::CaptureScreen();
    test::Advance(5.2);
    Graphics::CaptureScreen();
    test::StepFrames(1);
    ASSERT_TRUE(Graphics::FramesHeld());
    // A popup that opens by itself, with nothing touched.
    const Ref<GameObject> popup = GameObject::Create("Popup");
    manager->ManageView(popup);
    manager->AttachView(popup);
    // The new view has to end the hold at the next step, since held frames would go on showing the
    // room without it.
    test::StepFrames(1);
    EXPECT_FALSE(Graphics::FramesHeld()) << "the popup would not be seen";
    // Waiting out the idle time again with the popup still attached must bring the hold back: a
    // view delays the pause but does not prevent it.
    test::Advance(5.2);
    Graphics::CaptureScreen();
    test::StepFrames(1);
    EXPECT_TRUE(Graphics::FramesHeld()) << "the pause never comes back while the popup stays";
    manager->DetachView(popup);
    // Closing the popup changes the screen just as opening it did, so the hold must end here too.
    test::StepFrames(2);
    EXPECT_FALSE(Graphics::FramesHeld()) << "the popup would stay on the screen after it closed";
}

// A dialog that paused the room, left alone: the frames are held as over the idle room, and the window draws the
// dialog over the room's picture only when the dialog changes.
TEST(AutoPause, ARoomPausedUnderADialogHoldsItsPictureAndTheFramesUntilItIsUnpaused) {
    StartOn("2");
    ASSERT_TRUE(Graphics::OpenOffscreen());
    const Ref<RenderCamera> camera = RoomCamera();
    // Paused by hand instead of by idling, so the camera has its picture early; the frames are
    // held once the idle time has passed as well.
    CoreRenderer::SetPaused(true);
    Graphics::CaptureScreen();
    test::Advance(5.2);
    Graphics::CaptureScreen();
    test::StepFrames(1);
    ASSERT_TRUE(camera->IsInPausedMode());
    EXPECT_TRUE(Graphics::FramesHeld());
    // The camera hands its pause picture over as the held one, so that a dialog can be drawn over
    // it without drawing the room again. The cast brings both pointers to the same type.
    EXPECT_EQ(camera->GetCamera()->heldPicture.Get(), static_cast<Texture*>(camera->PauseTexture().Get()));
    uint64_t shown = 0;
    // The first call starts from 0, reports a change and brings the counter up to date; later
    // calls report what changed since then.
    EXPECT_TRUE(Graphics::ScreenChanged(shown));
    test::StepFrames(1);
    EXPECT_FALSE(Graphics::ScreenChanged(shown)) << "nothing changed over the held room";
    // The dialog goes, which starts the pause again.
    CoreRenderer::SetPaused(false);
    // The frames are free as soon as the pause starts again, and the held picture is gone after
    // the step that follows.
    RenderSystem::Instance().RestartAutoPause();
    EXPECT_FALSE(Graphics::FramesHeld());
    test::StepFrames(1);
    EXPECT_FALSE(camera->GetCamera()->heldPicture) << "the room is drawn live again";
}

// A screen over the whole room leaves the room undrawn, and the room goes on counting the frames and reaches its
// pause as though drawn, so that the window holds its frames over the idle screen as it does over the idle room.
TEST(AutoPause, ARoomHiddenUnderAScreenCountsItsFramesAndReachesThePauseThatHoldsThem) {
    StartOn("2");
    ASSERT_TRUE(Graphics::OpenOffscreen());
    const Ref<RenderCamera> camera = RoomCamera();
    // An overlay canvas with an opaque image covers the whole room.
    const Ref<Canvas> canvas = GameObject::Create<RectTransform>("Screen")->AddComponent<Canvas>();
    canvas->SetMode(CanvasMode::Overlay);
    canvas->GetGameObject()->AddComponent<Image>()->SetColor(Color(1, 0, 0));
    test::StepFrames(1);
    Graphics::CaptureScreen();
    // After the second picture the camera knows that it was covered, which the assertion below
    // requires for the rest to mean anything.
    Graphics::CaptureScreen();
    ASSERT_TRUE(camera->WasCovered());
    // The hidden room still records the current frame. If it did not, the idle pause would have no
    // frames to count and would not come.
    EXPECT_EQ(CoreRenderer::GetRenderStats().LastRecordedFrame, Time::FrameCount());
    test::Advance(5.2);
    Graphics::CaptureScreen();
    EXPECT_TRUE(CoreRenderer::AutoPaused());
    test::StepFrames(1);
    EXPECT_TRUE(Graphics::FramesHeld());
    uint64_t shown = 0;
    EXPECT_TRUE(Graphics::ScreenChanged(shown));
    test::StepFrames(1);
    EXPECT_FALSE(Graphics::ScreenChanged(shown)) << "nothing changed over the hidden room";

    // With the canvas gone the room must come back although the frames were held. The counter
    // still has its value from the held screen, so the change shows up in it.
    canvas->SetEnabled(false);
    test::StepFrames(1);
    EXPECT_TRUE(Graphics::ScreenChanged(shown)) << "the room shows again";
    Graphics::CaptureScreen();
    EXPECT_FALSE(camera->WasCovered());
    // While covered the room reached its pause without being drawn, so its picture is taken in the
    // first capture that shows it.
    EXPECT_TRUE(camera->PauseTexture()) << "the pause's picture is taken once the room is drawn";
}

TEST(AutoPause, APauseInPortraitWithNothingCapturedCapturesAPicture) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    const Ref<RenderCamera> camera = RoomCamera();
    // Makes sure that the picture found later comes from this pause.
    ASSERT_FALSE(camera->PauseTexture());
    CoreRenderer::SetPaused(true);
    // No idle time is needed: a pause set by hand takes its picture in the next capture.
    Graphics::CaptureScreen();
    EXPECT_TRUE(camera->PauseTexture());
    CoreRenderer::SetPaused(false);
}

// The screen that pauses the room brings its pictures in the same picture of the screen as the pause's own: what was
// drawn a while before and not since goes first, what the last picture drew stays.
TEST(AutoPause, APauseLetsGoOfWhatTheScreenHasNotDrawnSinceBeforeItsLastPicture) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    const Ref<RenderCamera> camera = RoomCamera();
    // The pixels come from a callback, so the copy on the GPU can be dropped and made again from
    // it when needed.
    const auto pictureMadeAgain = [] {
        Ptr<Texture> texture = New<Texture>(8, 8);
        texture->PasteLater(0, 0, [] { return Bitmap(8, 8); }, glm::ivec2(8, 8));
        return texture;
    };
    const Ptr<Texture> tried = pictureMadeAgain();
    const Ptr<Texture> lastShown = pictureMadeAgain();
    // Binding counts as drawing. This texture is bound before the first of three pictures and the
    // other one before the third, so at the pause the first has gone undrawn for two pictures.
    tried->Bind();
    Graphics::CaptureScreen();
    Graphics::CaptureScreen();
    lastShown->Bind();
    Graphics::CaptureScreen();
    // Still on the GPU before the pause, so it is the pause that lets go of it.
    ASSERT_TRUE(tried->IsOnGpu());

    CoreRenderer::SetPaused(true);
    Graphics::CaptureScreen();
    ASSERT_TRUE(camera->PauseTexture());
    EXPECT_FALSE(tried->IsOnGpu()) << "drawn two pictures before the last";
    EXPECT_TRUE(lastShown->IsOnGpu()) << "drawn in the last picture";
    tried->Bind();
    EXPECT_TRUE(tried->IsOnGpu()) << "made again when it is drawn again";
    CoreRenderer::SetPaused(false);
}

TEST(AutoPause, APictureGoesWithItsPauseSoThatTheNextPauseShowsTheRoomAsItIsThen) {
    StartOn("2");
    ASSERT_TRUE(Graphics::OpenOffscreen());
    const Ref<RenderCamera> camera = RoomCamera();
    CoreRenderer::SetPaused(true);
    Graphics::CaptureScreen();
    // Holding this pointer keeps the first picture alive. A later one can then not get the same
    // address, and the comparison at the end stays meaningful.
    const Ptr<RenderTexture> first = camera->PauseTexture();
    ASSERT_TRUE(first);
    CoreRenderer::SetPaused(false);
    test::StepFrames(1);
    // Drawing the room live drops the old picture. Were it kept, the next pause would show the
    // room as it was before.
    Graphics::CaptureScreen();
    EXPECT_FALSE(camera->PauseTexture()) << "the room was drawn live again";
    CoreRenderer::SetPaused(true);
    Graphics::CaptureScreen();
    EXPECT_TRUE(camera->PauseTexture());
    EXPECT_NE(camera->PauseTexture(), first);
    CoreRenderer::SetPaused(false);
}

class AmbientOcclusionStages : public testing::Test {
protected:
    void SetUp() override {
        effect->settings = New<AOSettings>();
        // The ultra entry alone is filled in, so a test that finds its values knows which entry
        // was taken.
        effect->settings->ultraQuality = {
            .isEnabled = true, .SampleCount = AOSettings::SampleCountLevel::High, .isDownsampled = false};
        // The tests start from an enabled effect, so that one found off was turned off by the call
        // under test.
        effect->Enable();
    }

    Ptr<AOPostEffect> effect = New<AOPostEffect>();
};

TEST_F(AmbientOcclusionStages, BelowShaderLevelFortyTheEffectIsOff) {
    // One below the limit. The level is a setting of the shared render system, so the test raises
    // it to 40 before it goes on.
    RenderSystem::Instance().SetShaderLevel(39);
    effect->ConfigureAOForStage(AOConfigurationStage::NormalRendering);
    EXPECT_FALSE(effect->IsEnabled());
    RenderSystem::Instance().SetShaderLevel(40);
    // The call at level 39 turned the effect off, so it has to be enabled again first.
    effect->Enable();
    effect->ConfigureAOForStage(AOConfigurationStage::NormalRendering);
    EXPECT_EQ(effect->LastConfigurationStage(), AOConfigurationStage::NormalRendering);
}

TEST_F(AmbientOcclusionStages, AnUndefinedQualityLeavesTheInitStageOffAndPaused) {
    // This test chooses no device quality, so none of the settings' entries applies.
    effect->ConfigureAOForStage(AOConfigurationStage::Init);
    EXPECT_FALSE(effect->IsEnabled());
    EXPECT_TRUE(effect->IsRenderPaused());
}

TEST_F(AmbientOcclusionStages, AnUltraDeviceTakesTheUltraEntry) {
    StartOn(kUltra);
    // The fixture's own SetUp ran before the restart, so it is run again to give the effect its
    // settings and enable it in the new run.
    SetUp();
    effect->ConfigureAOForStage(AOConfigurationStage::Snapshot);
    EXPECT_TRUE(effect->IsEnabled());
    EXPECT_FALSE(effect->IsRenderPaused());
    EXPECT_EQ(effect->SampleCount(), AOSettings::SampleCountLevel::High);
    EXPECT_FALSE(effect->IsDownsampled());
    EXPECT_EQ(effect->LastConfigurationStage(), AOConfigurationStage::Snapshot);
}

TEST_F(AmbientOcclusionStages, WithoutSettingsNothingChanges) {
    effect->settings = nullptr;
    effect->ConfigureAOForStage(AOConfigurationStage::Snapshot);
    // Without settings the call returns before it changes anything: the effect is still enabled
    // from SetUp and its last stage is still the initial one.
    EXPECT_TRUE(effect->IsEnabled());
    EXPECT_EQ(effect->LastConfigurationStage(), AOConfigurationStage::Init);
}

/// The share of the pixels that are at least a tenth darker in the first picture.
float ShareDarker(const Bitmap& first, const Bitmap& second) {
    int darker = 0;
    for (int y = 0; y < first.Height(); ++y) {
        for (int x = 0; x < first.Width(); ++x) {
            const uint8_t* a = first.At(x, y);
            const uint8_t* b = second.At(x, y);
            // Compares the sums of the three colour channels: against 340 the limit is 306, so 300
            // counts as darker and 310 does not. One call finds differences in one direction, so
            // the tests swap the pictures to find the other. Both must have the same size, since
            // the loops take their bounds from the first.
            darker += a[0] + a[1] + a[2] < 0.9 * (b[0] + b[1] + b[2]) ? 1 : 0;
        }
    }
    return static_cast<float>(darker) / static_cast<float>(first.Width() * first.Height());
}

TEST(RoomDiorama, IsDrawnInDepthAndItsPiecesCastShadows) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    ASSERT_TRUE(Scenes::LoadNow("RoomDiorama"));
    RenderSystem::ConvertSceneToRenderSystem();
    test::StepFrames(2);
    const Bitmap lit = Graphics::CaptureScreen(0.25f);
    EXPECT_EQ(Shader::Globals().GetFloat("_UseShadowMap"), 1);
    EXPECT_GT(Graphics::Statistics().triangles, 1000);

    CoreRenderer::SetSuspendLightAndShadowMap(true);
    // The shadow map is drawn again only when marked as changed, so without this call the old
    // shadows could stay in the second picture.
    RenderSystem::Instance().GetShadowMapCamera()->DirtyShadowMap();
    const Bitmap unshadowed = Graphics::CaptureScreen(0.25f);
    EXPECT_GT(ShareDarker(lit, unshadowed), 0.02f);
    // Shadows take light away and add none, so no pixel may be noticeably darker once they are
    // gone.
    EXPECT_EQ(ShareDarker(unshadowed, lit), 0);
    // The switch is global and would leave later tests without shadows.
    CoreRenderer::SetSuspendLightAndShadowMap(false);
}

TEST(RoomDiorama, AFirstPictureDrawnWhilePausedIsTheRoomAsItsCameraSeesIt) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    ASSERT_TRUE(Scenes::LoadNow("RoomDiorama"));
    RenderSystem::ConvertSceneToRenderSystem();
    test::StepFrames(2);
    const Ref<GameObject> shadow = GameObject::Find("ShadowCamera");
    ASSERT_TRUE(shadow);
    // If this camera were active it could draw the room from the light's side onto the screen,
    // which the comparison below would show.
    EXPECT_FALSE(shadow->GetComponent<Camera>()->IsActiveAndEnabled()) << "the light's camera draws only its map";
    // As behind the exit dialog: the room is paused before anything was drawn.
    CoreRenderer::SetPaused(true);
    // Taken before any live picture, so there is no earlier one that the pause could show instead.
    const Bitmap held = Graphics::CaptureScreen(0.25f);
    CoreRenderer::SetPaused(false);
    test::StepFrames(1);
    const Bitmap live = Graphics::CaptureScreen(0.25f);
    // The held picture may miss a little of the shadows, which are drawn the frame after; the room seen from elsewhere
    // differs over much of the screen.
    EXPECT_LT(ShareDarker(held, live), 0.05f);
    // Checked both ways round, since one call counts the pixels that are darker in its first
    // picture and misses the brighter ones.
    EXPECT_LT(ShareDarker(live, held), 0.05f);
}

} // namespace
} // namespace velmora
