/*
 * Injects pointer events and compares what the input services raise with short text logs. Press,
 * Move and Release each put in one event and then run the engine, so a phase is handled before the
 * next is injected. The first tests read TouchInput and TouchUtils directly. The Tappables fixture
 * sends the same gestures through a camera's raycaster to two objects, whose messages reach a
 * TapRecorder on their root.
 */
#include "engine/app/Screen.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/graphics/Camera.h"
#include "engine/templates/Template.h"
#include "services/input/CustomPhysicsRaycaster.h"
#include "services/input/TappableObject.h"
#include "services/input/TouchInput.h"
#include "services/input/TouchUtils.h"
#include "support/TestEngine.h"

namespace velmora {
namespace {

using namespace test;

void Press(Vec2 point, int finger = 0) {
    Input::InjectPointerDown(point, finger);
    StepFrames();
}

void Move(Vec2 point, int finger = 0) {
    Input::InjectPointerMove(point, finger);
    StepFrames();
}

void Release(Vec2 point, int finger = 0) {
    Input::InjectPointerUp(point, finger);
    StepFrames();
}

struct LeftHalfOnly : TouchValidator {
    bool IsTouchValid(Vec2 point) const override { return point.x < Screen::Size().x / 2; }
};

// A refused touch loses its begin and its validated move, yet the unvalidated move, the end and
// the cancel are still raised. The handlers append to one string, so the expected text checks
// their order too.
TEST(TouchInput, RaisesEachPhaseAndWithholdsARefusedTouch) {
    const Ref<GameObject> holder = GameObject::Create();
    holder->AddComponent<LeftHalfOnly>();
    holder->AddComponent<TouchInput>();
    std::string log;
    TouchInput::TouchBegin() += [&](const TouchEventData&) { log += "begin "; };
    TouchInput::TouchMove() += [&](const TouchEventData& touch) { log += Concat("move", touch.TouchDelta.x, " "); };
    TouchInput::UnvalidatedTouchMove() += [&](const TouchEventData&) { log += "any "; };
    TouchInput::TouchEnd() += [&](const TouchEventData&) { log += "end "; };
    TouchInput::TouchCancel() += [&](const TouchEventData&) { log += "cancel"; };
    const auto swipeFrom = [&](Vec2 start) {
        StepFrames(2);
        Press(start);
        Move(start + Vec2(7, 0));
        Release(start + Vec2(7, 0));
        StepFrames(3);
        return std::exchange(log, {});
    };
    EXPECT_EQ(swipeFrom(Screen::Size() * 0.75f), "any end cancel");
    EXPECT_EQ(swipeFrom({10, 10}), "begin move7 any end cancel");
}

TEST(TouchInput, MeasuresTwoFingersAndRemembersThemUntilBothLift) {
    TouchInput::TouchBegin() += [](const TouchEventData&) {};
    Press({100, 100});
    EXPECT_TRUE(TouchInput::IsInstantiated());
    EXPECT_EQ(TouchUtils::GetAngleChange(0, 1), 0);
    Press({200, 100}, 1);
    Move({100, 300}, 1);
    // The change is the old distance minus the new one: the fingers start 100 apart and end 200
    // apart, which gives -100, so spreading is negative.
    EXPECT_FLOAT_EQ(TouchUtils::GetPinchDistanceChange(0, 1), -100);
    EXPECT_FLOAT_EQ(TouchUtils::GetAngleChange(0, 1), kPi / 2);
    // This is the midpoint of where the fingers were pressed, (100, 100) and (200, 100); after the
    // move it would be (100, 200).
    EXPECT_EQ(TouchUtils::GetPinchCenter(0, 1), Vec2(150, 100));

    Release({100, 300}, 1);
    StepFrames();
    EXPECT_TRUE(TouchInput::MultiTouchUntilLifted());
    Release({100, 100});
    StepFrames();
    EXPECT_FALSE(TouchInput::MultiTouchUntilLifted());
}

// Turns the handler calls into one line of text. OnObjectTapped comes with the press, before a
// hold or drag is known, while OnObjectTapEnded marks a completed tap. A log of "Sofa" alone
// therefore means a press that did not become a tap.
class TapRecorder : public Component {
    DESCRIBED(TapRecorder, Component)

public:
    void OnObjectTapped(Ref<TappableObject> tappable) { log += tappable->ObjectName(); }
    void OnObjectTapHoldStarted() { log += " hold"; }
    void OnObjectTapHoldDragStarted() { log += " drag"; }
    void OnObjectTapHoldEnded() { log += " let-go"; }
    void OnObjectTapEnded() { log += " tap"; }

    std::string log;
};

DESCRIBE(TapRecorder) {
    HANDLER(OnObjectTapped);
    HANDLER(OnObjectTapHoldStarted);
    HANDLER(OnObjectTapHoldDragStarted);
    HANDLER(OnObjectTapHoldEnded);
    HANDLER(OnObjectTapEnded);
}

struct HighPriority : Component, IRaycastPriorityProvider {
    RaycastPriority CustomRaycastPriority() const override { return RaycastPriority::High; }
};

/// A sofa in front of a rug, in the middle of the screen.
class Tappables : public testing::Test {
protected:
    void SetUp() override { Advance(0.4); }
    std::string TakeLog() { return std::exchange(room->GetComponent<TapRecorder>()->log, {}); }

    const Ref<GameObject> room = Instantiate(Template::FromXml(R"(
        <Object view="TapRecorder">
          <Object pos="0 0 -10" view="Camera CustomPhysicsRaycaster" useCustomOrder="true"/>
          <Object name="Sofa" view="BoxCollider TappableObject" listener="/"/>
          <Object name="Rug" pos="0 0 2" view="BoxCollider TappableObject" listener="/"/>
        </Object>)"));
    const Vec2 middle = Screen::Size() / 2.f;
    // Declared after middle because members are initialised in that order. The 40 units are enough
    // to count as a drag.
    const Vec2 aside = middle + Vec2(0, 40);
};

TEST_F(Tappables, ATapGoesToTheNearestOfTheHighestPriorityAndAQuickSecondIsIgnored) {
    for (int tap = 0; tap < 2; ++tap) {
        Press(middle);
        Release(middle);
    }
    EXPECT_EQ(TakeLog(), "Sofa tap");

    GameObject::Find("Rug")->AddComponent<HighPriority>();
    // 0.31 s is enough for the next tap to be accepted; the two above follow each other too
    // closely, so the second adds no text.
    Advance(0.31);
    Press(middle);
    Release(middle);
    EXPECT_EQ(TakeLog(), "Rug tap");
}

TEST_F(Tappables, ADragIsNoTapAndIsToldOnlyAfterAHold) {
    // The wait before the move decides the case: after 0.1 s no hold has begun and the drag goes
    // untold, after 0.2 s it has, so the drag and the let-go are told as well.
    for (auto [seconds, expected] : {std::pair{0.1, "Sofa"}, {0.2, "Sofa hold drag let-go"}}) {
        Press(middle);
        Advance(seconds);
        Move(aside);
        Advance(0.2);
        Release(aside);
        Advance(0.4);
        EXPECT_EQ(TakeLog(), expected);
    }
}

TEST_F(Tappables, AnObjectThatMovesFromUnderAFingerThatStaysTakesItsTap) {
    const Ref<GameObject> sofa = GameObject::Find("Sofa");
    Press(middle);
    sofa->GetTransform()->SetPosition(Vec3(5, 0, 0));
    Release(middle);
    EXPECT_EQ(TakeLog(), "Sofa tap") << "the finger lifted where it pressed";

    sofa->GetTransform()->SetPosition(Vec3(0));
    Advance(0.4);
    Press(middle);
    Move(middle + Vec2(EventSystem::Current().DragThreshold() * 0.5f, 0));
    sofa->GetTransform()->SetPosition(Vec3(5, 0, 0));
    Release(middle + Vec2(EventSystem::Current().DragThreshold() * 0.5f, 0));
    EXPECT_EQ(TakeLog(), "Sofa tap") << "a finger that moves less than a drag stays where it pressed";
}

TEST_F(Tappables, AnObjectPutAwayUnderTheFingerLeavesTheNextPressToAnother) {
    Press(middle);
    GameObject::Find("Sofa")->SetActive(false);
    Release(middle);
    Advance(0.4);
    Press(middle);
    Release(middle);
    // The log joins two presses: "Sofa" without a tap, as it was inactive at the release, then
    // "Rug tap".
    EXPECT_EQ(TakeLog(), "SofaRug tap") << "the rug, now in front, takes the first press after the sofa went";
}

TEST_F(Tappables, ASecondFingerEndsBothTheHoldAndTheTap) {
    Press(middle);
    Press(aside, 1);
    Release(aside, 1);
    // Longer than the 0.2 s that starts a hold for a single finger, so the missing hold is the
    // second finger's doing.
    Advance(0.3);
    Release(middle);
    EXPECT_EQ(TakeLog(), "Sofa");
}

TEST(SimpleCameraController, FollowsADragAndAPinchWithinItsLimits) {
    const Ref<GameObject> rig = Instantiate(Template::FromXml(R"(
        <Object tag="MainCamera" view="Camera SimpleCameraController" minBounds="-1" maxBounds="1" minSize="4.9" maxSize="9"/>)"));
    const float pixelsPerUnit = Screen::Size().y / 10;
    Press({100, 100});
    Move(Vec2(100) + Vec2(0.5f, 3) * pixelsPerUnit);
    // The camera moves against the finger: 0.5 units right gives x = -0.5, and 3 units up would
    // give y = -3, but minBounds stops it at -1.
    EXPECT_LT(glm::distance(rig->GetTransform()->Position(), Vec3(-0.5f, -1, 0)), 1e-4f);

    Press({300, 500}, 1);
    Move({700, 500}, 1);
    EXPECT_EQ(Camera::Main()->orthographicSize, 4.9f);
}

} // namespace
} // namespace velmora
