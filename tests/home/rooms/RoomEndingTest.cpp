/*
 * Tests the screen area covered by a piece's shadow, the intro and outro steps of a room, and the
 * camera sequence that compares a room before and after. For the shadow, Init takes the camera,
 * the light's direction and the room's shell; ComputeObjShadowBounds then starts from one piece
 * and ExpandObjShadowBounds adds more. The intro and outro are coroutines, so their tests step
 * frames and count completions. The comparison needs its cameras, screen and material wired before
 * OnValidate acts on a toggle.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/templates/Template.h"
#include "home/HomeController.h"
#include "home/RoomCompletionAnimation.h"
#include "home/completion/RoomCompleteCameraController.h"
#include "home/lighting/ScreenShadowRegionController.h"
#include "home/rooms/IntroOutroController.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

using Region = ScreenShadowRegionController;

TEST(ScreenShadowRegion, AScreenBoxGrowsByAMarginThatShrinksWithItsDepth) {
    // Each pair is a depth and its margin: 0.5 / 1.001, about 0.4995, at depth 1, and 1 / 4.001,
    // about 0.25, at depth 4. A flat box gets no margin at all.
    const std::pair<float, float> cases[] = {{0, 0}, {1, 0.5f / 1.001f}, {4, 1 / 4.001f}};
    for (const auto& [depth, margin] : cases) {
        const Region::Box box{false, Vec3(10, 20, 5), Vec3(30, 60, 5 + depth)};
        const Rect rect = Region::CalculateScreenRect(box);
        // The margin is added on every side, so the corner moves by one margin and the size grows
        // by two: at depth 4, x is about 9.75 and the width about 20.5.
        EXPECT_NEAR(rect.x, 10 - margin, 1e-4f) << depth;
        EXPECT_NEAR(rect.y, 20 - margin, 1e-4f) << depth;
        EXPECT_NEAR(rect.width, 20 + 2 * margin, 1e-4f) << depth;
        EXPECT_NEAR(rect.height, 40 + 2 * margin, 1e-4f) << depth;
    }
}

/// A room 8 wide, 3 high and 6 deep, as the bounds of its shell, and a box standing in it.
class ShadowRoom : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The floor quad is turned to lie at y = 0, from x = -4 to 4 and z = 0 to 6. The back wall
        // stands at z = 6 and the left one at x = -4; the right side and the front are open.
        walls = Instantiate(Template::FromXml(R"(<Object name="Walls">
            <Object name="Floor" pos="0 0 3" scale="8 6 1" rotation="90 0 0"><c:MeshRenderer mesh="quad"/></Object>
            <Object name="Back" pos="0 1.5 6" scale="8 3 1"><c:MeshRenderer mesh="quad"/></Object>
            <Object name="Left" pos="-4 1.5 3" scale="6 3 1" rotation="0 90 0"><c:MeshRenderer mesh="quad"/></Object>
        </Object>)"));
        // The piece is an upright unit quad without thickness, from 0.5 to 1.5 in both x and y, at
        // z = 3.
        piece = Instantiate(Template::FromXml(R"(<Object name="Piece" pos="1 1 3">
            <Object name="Front" scale="1 1 1"><c:MeshRenderer mesh="quad"/></Object>
        </Object>)"));
        camera = Instantiate(Template::FromXml(R"(<Object pos="0 2 -4"><c:Camera/></Object>)"))->GetComponent<Camera>();
    }

    Ref<GameObject> walls, piece;
    Ref<Camera> camera;
};

TEST_F(ShadowRoom, ALightFromAboveShadowsTheFloorAndMissesTheWallsItRunsAlong) {
    Region region;
    // Light going straight down runs parallel to both walls, so the floor is the one plane its
    // rays can meet.
    region.Init(camera, nullptr, Vec3(0, -1, 0), walls, false);
    EXPECT_EQ(region.ShadowRange().min.y, 0);
    region.ComputeObjShadowBounds(piece);
    const Region::Box& shadow = region.ShadowBounds();
    ASSERT_FALSE(shadow.empty);
    EXPECT_EQ(shadow.min.y, 0) << "the shadow lies on the floor alone";
    EXPECT_EQ(shadow.max.y, 0);
    // Rays straight down change only y, so the shadow keeps the piece's own range in x, 0.5 to
    // 1.5.
    EXPECT_NEAR(shadow.min.x, region.shadowObjBounds.min.x, 1e-4f);
    EXPECT_NEAR(shadow.max.x, region.shadowObjBounds.max.x, 1e-4f);
    EXPECT_GT(region.shadowScreenRect.width, 0);

    // A second piece widens what was found before.
    const Ref<GameObject> other = Instantiate(Template::FromXml(
        R"(<Object name="Other" pos="-2 1 3"><Object name="Front"><c:MeshRenderer mesh="quad"/></Object></Object>)"));
    // The rect is copied, because the next call changes the region's own and the two widths are
    // compared afterwards.
    const Rect first = region.shadowScreenRect;
    region.ExpandObjShadowBounds(other);
    EXPECT_LT(region.ShadowBounds().min.x, shadow.min.x + 1e-4f);
    // The other piece spans x from -2.5 to -1.5, so the joint shadow reaches from -2.5 to 1.5
    // instead of covering one unit.
    EXPECT_GT(region.shadowScreenRect.width, first.width);
}

TEST_F(ShadowRoom, AShadowThatMissesEveryPlaneLeavesNothingWithoutTheBlocker) {
    Region region;
    // Straight up, the light's rays leave the room without meeting the floor or a wall head on.
    region.Init(camera, nullptr, Vec3(0, 1, 0), walls, false);
    region.ComputeObjShadowBounds(piece);
    EXPECT_TRUE(region.ShadowBounds().empty);
}

/// A home and a room object with the intro and outro's component, whose animations the test leaves out.
class RoomEnding : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        home = GameObject::Create("Home")->AddComponent<HomeController>();
        intro = GameObject::Create("Room")->AddComponent<IntroOutroController>();
    }

    Ref<HomeController> home;
    Ref<IntroOutroController> intro;
};

TEST_F(RoomEnding, AMissingIntroOrOutroEndsItsStepOnce) {
    int completions = 0;
    // With no animation to play, the completion still has to run, or a caller that waits for it
    // would never go on.
    intro->StartCoroutine(intro->PlayIntroAnimation([&] { ++completions; }, nullptr));
    // More frames are stepped than an empty step needs, so that a completion running twice would
    // show in the count.
    StepFrames(3);
    EXPECT_EQ(completions, 1);
    intro->StartCoroutine(intro->PlayOutroAnimation([&] { ++completions; }, nullptr));
    StepFrames(3);
    // The counter is not reset: 2 means that the outro added exactly one completion to the
    // intro's.
    EXPECT_EQ(completions, 2);
}

TEST_F(RoomEnding, AnEarlyExitAskedBeforeTheIntroEndsItAtOnceWithoutItsStep) {
    int completions = 0;
    // The exit is asked before the coroutine exists, so the component has to remember the request
    // until the intro starts.
    intro->TriggerEarlyExit();
    intro->StartCoroutine(intro->PlayIntroAnimation([&] { ++completions; }, nullptr));
    StepFrames(3);
    // A cut intro drops its completion, so whoever asks for the exit cannot count on that callback
    // to carry on.
    EXPECT_EQ(completions, 0);
}

TEST_F(RoomEnding, ACompletionCameraWithoutItsAnimatorGivesTheRoomBack) {
    const Ref<RoomCompleteCameraController> sequence =
        GameObject::Create("Sequence")->AddComponent<RoomCompleteCameraController>();
    // The flag is raised by hand, as if a completion were under way. Without an animator nothing
    // would play to an end and lower it, so Play has to see to that in this case too.
    home->CompletionAnimation().SetPlayingCompletionAnimation(true);
    sequence->Play();
    StepFrames(2);
    EXPECT_TRUE(Logged("Animator was null for Flythrough!"));
    EXPECT_FALSE(home->CompletionAnimation().PlayingCompletionAnimation()) << "the story may move on";
}

TEST_F(RoomEnding, TheComparisonViewShowsTheRoomBeforeAndAfterAndTakingItDownHidesTheOldThingsButTheKeptOnes) {
    const Ref<GameObject> room = Instantiate(Template::FromXml(R"(<Object name="Room">
        <Object name="Sequence">
            <Object name="Home"><c:Camera/></Object>
            <Object name="Effect"><c:Camera/></Object>
            <Object name="Before"><c:Camera/></Object>
            <Object name="After"><c:Camera/></Object>
            <Object name="Screen" active="false"/>
        </Object>
        <Object name="cell01_Sofa"><Object name="Old" active="false"/><Object name="1"/></Object>
        <Object name="noninteractable_grp"><Object name="Old" active="false"/></Object>
        <Object name="cell02_Lamp"><Object name="Old" active="false"><Object name="Shade"><Object name="Old"/></Object></Object></Object>
    </Object>)"));
    const auto camera = [&](std::string_view name) {
        return room->GetTransform()->Find(Concat("Sequence/", name))->GetComponent<Camera>();
    };
    // Objects are found by their path from the room, since several of them share the name Old.
    const auto object = [&](std::string_view path) { return room->GetTransform()->Find(path)->GetGameObject(); };
    const Ref<RoomCompleteCameraController> sequence = object("Sequence")->AddComponent<RoomCompleteCameraController>();
    sequence->homeCamera = camera("Home");
    sequence->effectCamera = camera("Effect");
    sequence->originalAssetsCamera = camera("Before");
    sequence->newAssetsCamera = camera("After");
    sequence->completeCameraScreen = object("Sequence/Screen");
    sequence->completeSequenceMaterial = New<Material>();
    // Each mask uses bits of its own, so a camera's mask tells which of the three fields it was
    // taken from.
    sequence->homeCameraDefaultLayer = 0b0011;
    sequence->homeCameraFlyThroughLayer = 0b0100;
    sequence->effectCameraDefaultLayer = 0b1000;
    // The effect camera starts at 0 and the comparison cameras start switched off, so the checks
    // below see real changes and not starting values.
    camera("Effect")->cullingMask = 0;
    camera("Before")->SetEnabled(false);
    camera("After")->SetEnabled(false);

    sequence->SetUpComparisonView = true;
    // Setting the toggle does nothing by itself: OnValidate carries it out, and clears it so that
    // the next validation does not repeat the work.
    sequence->OnValidate();
    EXPECT_FALSE(sequence->SetUpComparisonView) << "the toggle clears itself";
    EXPECT_TRUE(camera("Before")->Enabled() && camera("After")->Enabled());
    // The test loads the same two paths, and the checks below hold only if the cameras and the
    // material were given these very texture objects.
    const Ptr<RenderTexture> before = Assets::Load<RenderTexture>("Effects/CompareTextureOld");
    const Ptr<RenderTexture> after = Assets::Load<RenderTexture>("Effects/CompareTextureNew");
    ASSERT_TRUE(before && after);
    EXPECT_EQ(camera("Before")->targetTexture, before);
    EXPECT_EQ(camera("After")->targetTexture, after);
    EXPECT_EQ(sequence->completeSequenceMaterial->GetTexture("_MainTex"), before);
    EXPECT_EQ(sequence->completeSequenceMaterial->GetTexture("_TargetTex"), after);
    EXPECT_EQ(camera("Home")->cullingMask, 0b0100u);
    EXPECT_TRUE(object("Sequence/Screen")->ActiveSelf());
    // All three were inactive in the template, so it was the set-up that showed them.
    for (const char* old : {"cell01_Sofa/Old", "noninteractable_grp/Old", "cell02_Lamp/Old"}) {
        EXPECT_TRUE(object(old)->ActiveSelf()) << old;
    }
    EXPECT_TRUE(object("cell02_Lamp/Old/Shade/Old")->ActiveSelf()) << "only the cells' own old things are touched";

    // The wipe is moved off zero so that its reset can be seen.
    sequence->completeSequenceMaterial->SetFloat("_Wipe", 0.5f);
    sequence->RemoveComparisonView = true;
    sequence->OnValidate();
    EXPECT_FALSE(sequence->RemoveComparisonView);
    EXPECT_FALSE(camera("Before")->Enabled() || camera("After")->Enabled());
    EXPECT_FALSE(camera("Before")->targetTexture || camera("After")->targetTexture);
    EXPECT_FALSE(sequence->completeSequenceMaterial->GetTexture("_MainTex"));
    EXPECT_EQ(sequence->completeSequenceMaterial->GetFloat("_Wipe"), 0);
    // Both masks come from the controller's default fields, not from values saved at the set-up:
    // the effect camera had 0 before and has 0b1000 now.
    EXPECT_EQ(camera("Home")->cullingMask, 0b0011u);
    EXPECT_EQ(camera("Effect")->cullingMask, 0b1000u);
    EXPECT_FALSE(object("Sequence/Screen")->ActiveSelf());
    EXPECT_FALSE(object("cell01_Sofa/Old")->ActiveSelf());
    EXPECT_FALSE(object("cell02_Lamp/Old")->ActiveSelf());
    EXPECT_TRUE(object("noninteractable_grp/Old")->ActiveSelf()) << "what never takes a tap stays in sight";

    // The toggle's clean-up had hidden this Old. Finding it active after these two calls shows
    // that the preparation brings it back and that passing true skips the hiding.
    sequence->PrepareComparisonScreen();
    sequence->CleanUpComparisonScreen(true);
    EXPECT_TRUE(object("cell01_Sofa/Old")->ActiveSelf()) << "an automatic clean-up leaves the old things be";
}

} // namespace
} // namespace velmora::test
