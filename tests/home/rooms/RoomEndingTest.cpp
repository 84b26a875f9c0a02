#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/templates/Template.h"
#include "home/HomeController.h"
#include "home/completion/RoomCompleteCameraController.h"
#include "home/lighting/ScreenShadowRegionController.h"
#include "home/rooms/IntroOutroController.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

using Region = ScreenShadowRegionController;

TEST(ScreenShadowRegion, AScreenBoxGrowsByAMarginThatShrinksWithItsDepth) {
    const std::pair<float, float> cases[] = {{0, 0}, {1, 0.5f / 1.001f}, {4, 1 / 4.001f}};
    for (const auto& [depth, margin] : cases) {
        const Region::Box box{false, Vec3(10, 20, 5), Vec3(30, 60, 5 + depth)};
        const Rect rect = Region::CalculateScreenRect(box);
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
        walls = Instantiate(Template::FromXml(R"(<Object name="Walls">
            <Object name="Floor" pos="0 0 3" scale="8 6 1" rotation="90 0 0"><c:MeshRenderer mesh="quad"/></Object>
            <Object name="Back" pos="0 1.5 6" scale="8 3 1"><c:MeshRenderer mesh="quad"/></Object>
            <Object name="Left" pos="-4 1.5 3" scale="6 3 1" rotation="0 90 0"><c:MeshRenderer mesh="quad"/></Object>
        </Object>)"));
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
    region.Init(camera, nullptr, Vec3(0, -1, 0), walls, false);
    EXPECT_EQ(region.ShadowRange().min.y, 0);
    region.ComputeObjShadowBounds(piece);
    const Region::Box& shadow = region.ShadowBounds();
    ASSERT_FALSE(shadow.empty);
    EXPECT_EQ(shadow.min.y, 0) << "the shadow lies on the floor alone";
    EXPECT_EQ(shadow.max.y, 0);
    EXPECT_NEAR(shadow.min.x, region.shadowObjBounds.min.x, 1e-4f);
    EXPECT_NEAR(shadow.max.x, region.shadowObjBounds.max.x, 1e-4f);
    EXPECT_GT(region.shadowScreenRect.width, 0);

    // A second piece widens what was found before.
    const Ref<GameObject> other = Instantiate(Template::FromXml(
        R"(<Object name="Other" pos="-2 1 3"><Object name="Front"><c:MeshRenderer mesh="quad"/></Object></Object>)"));
    const Rect first = region.shadowScreenRect;
    region.ExpandObjShadowBounds(other);
    EXPECT_LT(region.ShadowBounds().min.x, shadow.min.x + 1e-4f);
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
    intro->StartCoroutine(intro->PlayIntroAnimation([&] { ++completions; }, nullptr));
    StepFrames(3);
    EXPECT_EQ(completions, 1);
    intro->StartCoroutine(intro->PlayOutroAnimation([&] { ++completions; }, nullptr));
    StepFrames(3);
    EXPECT_EQ(completions, 2);
}

TEST_F(RoomEnding, AnEarlyExitAskedBeforeTheIntroEndsItAtOnceWithoutItsStep) {
    int completions = 0;
    intro->TriggerEarlyExit();
    intro->StartCoroutine(intro->PlayIntroAnimation([&] { ++completions; }, nullptr));
    StepFrames(3);
    EXPECT_EQ(completions, 0);
}

TEST_F(RoomEnding, ACompletionCameraWithoutItsAnimatorGivesTheRoomBack) {
    const Ref<RoomCompleteCameraController> sequence =
        GameObject::Create("Sequence")->AddComponent<RoomCompleteCameraController>();
    home->SetPlayingCompletionAnimation(true);
    sequence->Play();
    StepFrames(2);
    EXPECT_TRUE(Logged("Animator was null for Flythrough!"));
    EXPECT_FALSE(home->PlayingCompletionAnimation()) << "the story may move on";
}

} // namespace
} // namespace velmora::test
