/*
 * Tests a mixed set of scene behaviours through what they leave behind: shader globals and
 * keywords, transforms, gesture flags and particles. Behaviours that publish are added to objects,
 * given a frame or an explicit update, and then read back through Shader. The waypoint and gesture
 * classes are called directly, with time and touches passed in as values. The sparkles test joins
 * a camera, an emitter and a particle system over many frames.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Shader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "render/techart/CameraWaypoint.h"
#include "render/techart/DetectInput.h"
#include "render/techart/LightVectors.h"
#include "render/techart/SceneEffects.h"
#include "render/techart/SceneLighting.h"
#include "render/techart/SmallBehaviours.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A global that is missing or of another type comes back as -99 in every component, which no test
// here expects, so the comparison fails instead of dereferencing null.
Vec4 Global(std::string_view name) {
    const Vec4* value = std::get_if<Vec4>(Shader::Globals().Find(name));
    return value ? *value : Vec4(-99);
}

TEST(LightVectors, PublishTheKeyLightTowardsItselfAndNamedPoints) {
    const Ref<GameObject> light = GameObject::Create("KeyLight");
    light->GetTransform()->SetPosition({1, 2, 3});
    light->AddComponent<RotationVector>();
    test::StepFrames(1);
    // The light is not rotated and so faces along +z; the published vector points the other way,
    // back towards the light.
    EXPECT_EQ(Global("_VxLightDirection"), Vec4(0, 0, -1, 0));
    EXPECT_EQ(Global("_VxLightPosition"), Vec4(1, 2, 3, 0));
    EXPECT_EQ(Shader::Globals().GetFloat("_VxLightDistance"), 20);

    const Ref<WorldPositionGizmo> point = GameObject::Create("Point")->AddComponent<WorldPositionGizmo>();
    // The name is published with an underscore in front, so "KeyLight" is read back as
    // "_KeyLight".
    point->globalName = "KeyLight";
    point->GetTransform()->SetPosition({4, 5, 6});
    test::StepFrames(1);
    EXPECT_EQ(Global("_KeyLight"), Vec4(4, 5, 6, 0));
}

TEST(WindowLight, TakesTheColourOfTheLastOptionShownOrElseTheOneItFound) {
    // Set before the component exists, so that this is the colour it finds and has to give back at
    // the end.
    Shader::Globals().SetColor("_LightMapColor", Color::FromBytes(10, 20, 30));
    const Ref<GameObject> window = GameObject::Create("cell03_Window");
    // Inactive until the component's colour is set, so that nothing starts with half the settings.
    window->SetActive(false);
    std::vector<Ref<GameObject>> options;
    // "Old" takes index 0, which makes options[n] the option named n.
    for (const char* name : {"Old", "1", "2", "3"}) {
        options.push_back(GameObject::Create(name, window->GetTransform()));
        options.back()->SetActive(false);
    }
    const Ref<WindowLightOverride> light = window->AddComponent<WindowLightOverride>();
    light->ColorThree = Color::FromBytes(200, 100, 0);
    window->SetActive(true);
    options[1]->SetActive(true);
    // Options 1 and 3 are both active; the later one must win, so the colour is the third.
    options[3]->SetActive(true);
    light->UpdateColor();
    EXPECT_EQ(Global("_LightMapColor"), light->ColorThree.ToVec4());
    options[1]->SetActive(false);
    options[3]->SetActive(false);
    // The global still holds the third colour at this point, so the first one can come only from
    // what the component remembered.
    light->UpdateColor();
    EXPECT_EQ(Global("_LightMapColor"), Color::FromBytes(10, 20, 30).ToVec4());
}

TEST(ImpactWaves, SwitchOnWhileAGizmoShowsAndOffAfter) {
    const Ref<GameObject> gizmo = GameObject::Create("Gizmo");
    gizmo->SetActive(false);
    const Ref<ImpactPositionController> controller =
        GameObject::Create("Impacts")->AddComponent<ImpactPositionController>();
    // The gizmo is inactive when the controller gets it, so the first frames must leave the
    // keyword off.
    controller->impactGizmos = {gizmo};
    test::StepFrames(2);
    EXPECT_FALSE(Shader::IsKeywordEnabled(ImpactPositionController::kKeyword));
    gizmo->SetActive(true);
    test::StepFrames(1);
    EXPECT_TRUE(Shader::IsKeywordEnabled(ImpactPositionController::kKeyword));
    gizmo->SetActive(false);
    test::StepFrames(1);
    EXPECT_FALSE(Shader::IsKeywordEnabled(ImpactPositionController::kKeyword));
}

TEST(BloomSpot, IsAsLargeAsAnEvenScaleOrTheMeanOfAnUnevenOne) {
    const Ref<BloomSpotPosition> spot = GameObject::Create("BloomSpotPosition")->AddComponent<BloomSpotPosition>();
    spot->GetTransform()->SetLocalScale(Vec3(2));
    EXPECT_EQ(spot->GetLocalScale(), 2);
    spot->GetTransform()->SetLocalScale({1, 2, 3});
    // The size reaches the shader during a frame; for the scale (1, 2, 3) it is the mean, 6 / 3 =
    // 2.
    test::StepFrames(1);
    EXPECT_EQ(Shader::Globals().GetFloat("_BloomSpotSize"), 2);
}

TEST(TransformGuard, SnapsBackOnlyWhatItFreezes) {
    const Ref<GameObject> object = GameObject::Create("Guarded");
    // On an inactive object the guard is driven by the calls below alone, and its steps come in a
    // known order.
    object->SetActive(false);
    const Ref<NoTouchie> guard = object->AddComponent<NoTouchie>();
    guard->mode = NoTouchieMode::Freeze;
    // The pose has to be recorded before the object is moved, as it is what Guard goes back to.
    guard->RecordPositions();
    guard->freezeRotation = true;
    object->GetTransform()->SetLocalRotation(AngleAxis(40, {0, 1, 0}));
    object->GetTransform()->SetLocalPosition({3, 0, 0});
    guard->Guard();
    // The dot product of two unit quaternions is 1 when they are the same, so the 40 degree turn
    // has been undone.
    EXPECT_NEAR(glm::dot(object->GetTransform()->LocalRotation(), Quat(1, 0, 0, 0)), 1, 1e-6f);
    // Position is not among the frozen parts, so the move stays.
    EXPECT_EQ(object->GetTransform()->LocalPosition(), Vec3(3, 0, 0));
}

TEST(CameraWaypoints, RefreshingWithAndThenWithoutALookVectorAgrees) {
    CameraWaypoint waypoint({1, 2, 3}, Vec3());
    waypoint.lookPosition = {0, 1, 0};
    waypoint.Refresh(Vec3(2, -1, 4));
    const CameraWaypoint before = waypoint;
    // Without an argument the waypoint must work from what the first refresh left, and arrive at
    // the same pose.
    waypoint.Refresh();
    EXPECT_NEAR(glm::length(waypoint.position - before.position), 0, 1e-5f);
    EXPECT_NEAR(glm::length(waypoint.lookVector - before.lookVector), 0, 1e-5f);
    // A quaternion and its negative are the same rotation, so the sign is dropped before
    // comparing.
    EXPECT_NEAR(std::abs(glm::dot(waypoint.rotation, before.rotation)), 1, 1e-5f);
    // Forward is +z: turned by the waypoint's rotation it must point along the look vector.
    EXPECT_NEAR(glm::length(waypoint.rotation * Vec3(0, 0, 1) - Normalized(Vec3(2, -1, 4))), 0, 1e-5f);
    EXPECT_GE(waypoint.eulerAngles.x, -180);
    EXPECT_LE(waypoint.eulerAngles.y, 180);
}

Touch At(Vec2 position, TouchPhase phase, int finger = 0, Vec2 delta = {}) {
    return {.fingerId = finger, .position = position, .deltaPosition = delta, .phase = phase};
}

TEST(Gestures, ASecondTapWithinHalfASecondIsADoubleTap) {
    // The time runs from the first press at 1, not from the release at 1.2, and exactly half a
    // second still counts. Measured from the release, the 0.51 case would be 0.31 and pass as a
    // double tap.
    for (const auto& [gap, isDouble] : {std::pair{0.5f, true}, {0.51f, false}}) {
        DetectInput input;
        input.Classify({{At({10, 10}, TouchPhase::Began)}, 1, 0.016f, {100, 100}});
        input.Classify({{At({10, 10}, TouchPhase::Ended)}, 1.2f, 0.016f, {100, 100}});
        input.Classify({{At({10, 10}, TouchPhase::Began)}, 1 + gap, 0.016f, {100, 100}});
        EXPECT_EQ(input.inputDouble, isDouble) << gap;
        // A press is reported as one or the other, never both.
        EXPECT_EQ(input.inputDown, !isDouble) << gap;
    }
}

TEST(Gestures, TwoFingersTurningAQuarterTurnEachWay) {
    DetectInput input;
    // The first call gives the two fingers a starting line, along +x, from which the turn can be
    // measured.
    input.Classify({{At({0, 0}, TouchPhase::Stationary), At({10, 0}, TouchPhase::Began)}, 1, 0.016f, {100, 100}});
    input.Classify(
        {{At({0, 0}, TouchPhase::Stationary), At({0, 10}, TouchPhase::Moved, 1, {-10, 10})}, 1.1f, 0.016f, {100, 100}});
    EXPECT_TRUE(input.inputHoldTwo);
    // Around the resting finger the other goes from (10, 0) to (0, 10), from 0 to 90 degrees; the
    // way back gives -90.
    EXPECT_NEAR(input.turnAngleDelta, 90, 1e-3f);
    input.Classify(
        {{At({0, 0}, TouchPhase::Stationary), At({10, 0}, TouchPhase::Moved, 1, {10, -10})}, 1.2f, 0.016f, {100, 100}});
    EXPECT_NEAR(input.turnAngleDelta, -90, 1e-3f);
    // Angle runs the full circle, so straight down is 270 and not -90.
    EXPECT_NEAR(DetectInput::Angle({0, 0}, {0, -1}), 270, 1e-3f);
}

// Takes the smallest distance from the point to the four sides. The corners must follow each other
// around the frame, and no two neighbours may coincide, since the squared side length is a
// divisor.
float DistanceToFrame(Vec3 point, const std::array<Vec3, 4>& corners) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < corners.size(); ++i) {
        // The remainder joins the last corner to the first and so closes the frame.
        const Vec3 from = corners[i], to = corners[(i + 1) % corners.size()];
        // The projection is clamped to the side, so a point beyond a corner is measured to that
        // corner and not to the endless line.
        const float along = Clamp01(glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
        nearest = std::min(nearest, glm::distance(point, glm::mix(from, to, along)));
    }
    return nearest;
}

TEST(ScreenEdgeSparkles, AreBornOnTheFrameInsideTheScreenAndMoveWithTheCamera) {
    const Ref<GameObject> eye = GameObject::Create("Main Camera");
    // The camera is tagged and placed before the sparkles are made, so the emitter has one to
    // frame from its first step.
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    eye->GetTransform()->SetPosition({0, 1, -4});
    const Ref<GameObject> sparkles = Instantiate(Template::FromXml(
        R"(<Object><c:ParticleSystem loop="true" rate="400" lifetime="5"/><c:ScreenEdgeParticleEmitter/></Object>)"));
    const Ref<ParticleSystem> system = sparkles->GetComponent<ParticleSystem>();
    const Ref<ScreenEdgeParticleEmitter> emitter = sparkles->GetComponent<ScreenEdgeParticleEmitter>();
    test::Advance(0.25);
    // At 400 a second, a quarter of a second bears about 100, and with a lifetime of 5 none has
    // died; 50 leaves room for the start.
    ASSERT_GT(system->ParticleCount(), 50);
    EXPECT_EQ(system->mesh, emitter->BorderMesh());
    const std::array<Vec3, 4> corners = emitter->GetCameraCorners();
    for (const Particle& particle : system->Particles()) {
        ASSERT_LT(DistanceToFrame(particle.position, corners), 1e-3f);
    }

    const Ptr<Mesh> before = emitter->BorderMesh();
    test::StepFrames();
    // Identity is compared, not shape: rebuilding an equal mesh each frame would fail here.
    EXPECT_EQ(emitter->BorderMesh(), before) << "a camera at rest keeps its frame";
    eye->GetTransform()->SetPosition({2, 1, -4});
    test::StepFrames();
    EXPECT_NE(emitter->BorderMesh(), before);
    // A rebuilt frame must also be handed to the particle system, or new sparkles would be born on
    // the old one.
    EXPECT_EQ(system->mesh, emitter->BorderMesh());
}

} // namespace
} // namespace velmora
