/*
 * Tests the Animator on a small object built from controller XML, by stepping frames or time and
 * comparing what was written down. Clip events and StateDiarist behaviours write into the same
 * ClipDiary, so one string shows the order of events and state changes together. Taking the notes
 * empties the diary, and each expectation covers only what happened since the one before.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "support/TestEngine.h"

namespace velmora {
namespace {

using test::Advance;
using test::StepFrames;
using testing::HasSubstr;

/// Writes down what clips and states tell it, and can act on a note.
class ClipDiary : public Component {
    DESCRIBED(ClipDiary, Component)

public:
    // The note is written before its reaction runs, so whatever the reaction causes is noted after
    // it, and a reaction that throws still leaves its own note.
    void Note(const std::string& text) {
        notes.push_back(text);
        if (reactions.contains(text)) {
            reactions[text]();
        }
    }
    // Copies the level that the tracks have just written, so appliedLevel shows that this call
    // came after the write and not before it.
    void OnAnimationApplied() override { appliedLevel = level; }
    std::string Take() { return Join(std::exchange(notes, {}), " "); }

    std::vector<std::string> notes;
    std::map<std::string, std::function<void()>> reactions;
    float level = 0;
    float appliedLevel = 0;
};

DESCRIBE(ClipDiary) {
    FIELD(level);
    HANDLER(Note);
}

class StateDiarist : public StateBehaviour {
    DESCRIBED(StateDiarist, StateBehaviour)

public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override { Note(animator, "+"); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override { Note(animator, "-"); }

    std::string label;
    int updates = 0;

private:
    // Needs a ClipDiary on the animator's own object, which Animated provides.
    void Note(Animator& animator, const char* sign) const { animator.GetComponent<ClipDiary>()->Note(sign + label); }
};

DESCRIBE(StateDiarist) {
    FIELD(label);
}

// The animator and the diary share the root object, where an event's call finds Note. The panel
// lies two levels down, so that tracks can name it by its bare name or by its path.
Ptr<Template> Animated(std::string_view controller) {
    return Template::FromXml(Concat(R"(<Object view="ClipDiary"><c:Animator><Controller>)", controller,
                                    R"(</Controller></c:Animator><Object name="Frame">
                                         <Object name="Panel"><c:SpriteRenderer/></Object></Object></Object>)"));
}

class AnimatorTest : public testing::Test {
protected:
    // Each call makes a new object with an empty diary and no reactions, so a loop over cases must
    // set its reactions after this and not before.
    void Make(std::string_view controller) {
        object = Instantiate(Animated(controller));
        animator = object->GetComponent<Animator>();
        diary = object->GetComponent<ClipDiary>();
        panel = object->GetTransform()->Find("Frame/Panel");
    }

    Ref<GameObject> object;
    Ref<Animator> animator;
    Ptr<ClipDiary> diary;
    Ref<Transform> panel;
};

// A round trip: Hidden waits for Show, Show runs 0.5 s into Idle, Idle waits for Hide, and Hide
// runs 0.5 s back to Hidden. The order of the states matters to tests that pick a behaviour by its
// index.
constexpr std::string_view kShowAndHide = R"(
    <State name="Hidden"><Behaviour type="StateDiarist" label="Hidden"/></State>
    <State name="Show" on="Show" length="0.5" next="Idle"><Behaviour type="StateDiarist" label="Show"/></State>
    <State name="Idle" tag="Rest"><Behaviour type="StateDiarist" label="Idle"/><Go to="Hide" on="Hide"/></State>
    <State name="Hide" length="0.5" next="Hidden"><Behaviour type="StateDiarist" label="Hide"/></State>)";

TEST_F(AnimatorTest, EveryEventFiresOnceAndInOrderAtAnySpeed) {
    for (const float speed : {1.f, 7.f, 1000.f}) {
        // The events of A stand out of order on purpose: c is written first but comes last, while
        // a and b share a time and keep their written order. Pass takes no time at all, yet its
        // event must still fire.
        Make(R"(
            <State name="A" next="Pass"><Event at="0.3" call="Note" arg="c"/><Event at="0" call="Note" arg="a"/>
              <Event at="0" call="Note" arg="b"/></State>
            <State name="Pass" next="Loop"><Event call="Note" arg="d"/></State>
            <State name="Loop" loop="true"><Event call="Note" arg="("/><Event at="0.2" call="Note" arg="]"/>
              <Go to="End" when="Passes >= 3" wait="true"/></State>
            <State name="End"><Event at="1" call="Note" arg="z"/></State>)");
        // Each "]" counts one pass, so the loop runs three times before its condition holds.
        diary->reactions["]"] = [this] { animator->SetInteger("Passes", animator->GetInteger("Passes") + 1); };
        animator->SetSpeed(speed);
        // At speed 1 the clips last 0.3 + 3 * 0.2 + 1 = 1.9 s, which 3 s covers. At speed 1000 a
        // single frame has to run through all of them.
        Advance(speed < 1000 ? 3 : test::kFrame);
        EXPECT_EQ(diary->Take(), "a b c d ( ] ( ] ( ] z") << "at speed " << speed;
    }
}

TEST_F(AnimatorTest, AnEventMayDoAnythingToItsAnimatorInALongStep) {
    const auto other = AnimatorController::FromNode(
        *Node::ParseXml(R"(<Animator><Event call="Note" arg="other"/></Animator>)", "test"));
    // Each action runs inside the note "a", with b due at the same moment and c 0.1 s later.
    // Destroying at once silences both, while Destroy waits long enough for both to fire.
    // Deactivating, disabling, a new controller or a trigger lets b through but not c. Only the
    // nested Advance(0) enters Away before b is noted.
    const struct {
        std::function<void()> action;
        const char* notes;
    } cases[] = {
        {[this] { DestroyImmediate(object); }, "a"},
        {[this] { Destroy(object); }, "a b c"},
        {[this] { object->SetActive(false); }, "a b"},
        {[this] { animator->SetEnabled(false); }, "a b"},
        {[&] { animator->SetController(other); }, "a b other"},
        {[this] { animator->SetTrigger("Leave"); }, "a b away"},
        {[this] { animator->Play("Away"), animator->Advance(0); }, "a away b"},
    };
    for (const auto& [action, notes] : cases) {
        Make(R"(<State name="A"><Event at="0.1" call="Note" arg="a"/><Event at="0.1" call="Note" arg="b"/>
                  <Event at="0.2" call="Note" arg="c"/></State>
                <State name="Away" on="Leave"><Event call="Note" arg="away"/></State>)");
        diary->reactions["a"] = action;
        // At this speed the first frame covers a, b and c in one step; the other two frames would
        // show a note that came late or twice.
        animator->SetSpeed(1000);
        StepFrames(3);
        EXPECT_EQ(diary->Take(), notes);
    }
}

TEST_F(AnimatorTest, AHandlerThatThrowsCostsNoOtherEvent) {
    Make(R"(<Event call="Note" arg="a"/><Event call="Note" arg="b"/>)");
    diary->reactions["a"] = [] { throw std::runtime_error("broken"); };
    StepFrames(2);
    EXPECT_EQ(diary->Take(), "a b");
    // One exception after two frames also shows that the broken event is not tried again.
    EXPECT_EQ(test::TakeExceptions().size(), 1U);
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatUsesIt) {
    Make(kShowAndHide);
    animator->SetTrigger("Show");
    // Hidden has no use for Hide, so the trigger stays set through Show and is taken as soon as
    // Idle is entered.
    animator->SetTrigger(Animator::StringToHash("Hide"));
    EXPECT_TRUE(animator->IsInState("Hidden"));
    // Show lasts 0.5 s, so it is still playing here. The next second ends it, passes through Idle
    // without a stop and plays Hide to its end, 1 s after the start.
    Advance(0.4);
    EXPECT_EQ(diary->Take(), "+Hidden -Hidden +Show");
    Advance(1);
    EXPECT_EQ(diary->Take(), "-Show +Idle -Idle +Hide -Hide +Hidden");
    // Taking the transition used the trigger up.
    EXPECT_FALSE(animator->GetBool("Hide"));

    animator->SetTrigger("Show");
    animator->ResetTrigger("Show");
    StepFrames(2);
    EXPECT_EQ(diary->Take(), "");
}

TEST_F(AnimatorTest, RequestsTakeEffectInAStepOfNoTimeEvenWhileDisabled) {
    Make(kShowAndHide);
    animator->SetEnabled(false);
    const std::vector<Ptr<StateDiarist>> behaviours = animator->GetBehaviours<StateDiarist>();
    ASSERT_EQ(behaviours.size(), 4U);
    animator->CrossFade("Idle", 0);
    animator->Advance(0);
    // There is no "+Hidden": the request came before the first step, so the first state was never
    // entered.
    EXPECT_EQ(diary->Take(), "+Idle");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsTag("Rest"));
    EXPECT_FALSE(animator->IsInTransition());

    StepFrames(2);
    animator->SetEnabled(true);
    StepFrames(3);
    // Index 2 is Idle. Only the three frames after enabling count; neither the step of no time nor
    // the two disabled frames updated the state.
    EXPECT_EQ(behaviours[2]->updates, 3);
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingStartsAfresh) {
    Make(kShowAndHide);
    animator->SetTrigger("Show");
    // 15 frames are 0.25 s, half of the 0.5 s that Show lasts. The second spent disabled must not
    // add to it.
    StepFrames(15);
    animator->SetEnabled(false);
    Advance(1);
    animator->SetEnabled(true);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4);

    // The round that keeps the state comes first, because the second one needs the animator still
    // in Show to prove that it starts afresh.
    for (const bool keep : {true, false}) {
        animator->SetKeepStateOnDisable(keep);
        animator->SetBool("Flag", true);
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(animator->CurrentStateName(), keep ? "Show" : "Hidden");
        EXPECT_EQ(animator->GetBool("Flag"), keep);
    }
}

TEST_F(AnimatorTest, AClipSwitchesItsAnimatorOffAndPlaysAgainWhenEnabled) {
    Make(R"(<State name="Burst" end="disable"><Event at="0.5" call="Note" arg="end"/></State>)");
    EXPECT_EQ(animator->CurrentClipLength(), 0.5f);
    for (int round = 0; round < 2; ++round) {
        animator->SetEnabled(true);
        // The event at 0.5 s gives the clip its length, 30 frames. After 29 it still plays, and
        // the next one fires the event and switches the animator off. The second round passes only
        // if enabling starts the clip from its beginning.
        StepFrames(29);
        EXPECT_TRUE(animator->Enabled());
        StepFrames();
        EXPECT_FALSE(animator->Enabled());
        EXPECT_EQ(diary->Take(), "end");
    }
}

TEST_F(AnimatorTest, LayersRunSideBySideOnSharedParameters) {
    Make(R"(<Parameter name="Calm" value="true"/>
            <State name="Still" when="Calm"/><State name="Busy" when="!Calm"/>
            <Layer><State name="Low" when="Count &lt; 2"/><State name="High" when="Count >= 2; Calm"/></Layer>)");
    // Count has no Parameter line, unlike Calm, which needs one to start out true. Both layers
    // read the same Calm.
    animator->SetInteger("Count", 2);
    StepFrames();
    EXPECT_EQ(animator->CurrentStateName(0) + animator->CurrentStateName(1), "StillHigh");
    animator->SetBool("Calm", false);
    animator->SetInteger("Count", 1);
    StepFrames();
    EXPECT_EQ(animator->CurrentStateName(0) + animator->CurrentStateName(1), "BusyLow");
}

TEST_F(AnimatorTest, TracksWriteEveryKindOfField) {
    Make(R"(<Track target="Panel" field="scale" keys="0: 1; 1: 3"/>
            <Track target="Frame/Panel" field="pos.y" keys="0: *; 1 in: 12"/>
            <Track target="Panel" field="SpriteRenderer.color.a" keys="0: 1; 0.25: 0.5"/>
            <Track target="Panel" field="sprite" keys="0: fx/glow; 0.4: fx/star"/>
            <Track target="Panel" field="enabled" keys="0.4: false"/>
            <Track target="Panel" field="material._Alpha" keys="0: 0; 1: 1"/>
            <Track target="Frame" field="active" keys="0.75: false"/>
            <Track field="level" delay="0.25" keys="0: 0; 0.5: 10"/>)");
    // Must come before the first step: the key "*" stands for the value the field has when the
    // track starts, here a y of 4.
    panel->SetLocalPosition({7, 4, 0});
    // Halfway, y is 4 + 8 * 0.25 = 6, as "in" starts slowly. The level has had 0.25 s of its 0.5 s
    // after the delay and stands at 5. Alpha holds its last key, the sprite and enabled have
    // switched at 0.4, and active waits for 0.75.
    animator->Advance(0.5f);
    const Ref<SpriteRenderer> renderer = panel->GetComponent<SpriteRenderer>();
    EXPECT_EQ(panel->LocalScale(), Vec3(2));
    EXPECT_EQ(panel->LocalPosition(), Vec3(7, 6, 0));
    EXPECT_EQ(renderer->GetColor(), Color::White().WithAlpha(0.5f));
    EXPECT_EQ(renderer->GetSprite(), Assets::Load<Sprite>("fx/star"));
    EXPECT_FALSE(renderer->Enabled());
    EXPECT_EQ(renderer->Properties().GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(diary->appliedLevel, 5);
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy());

    // Far beyond the last key, so every track ends on its final value, such as a scale of 3.
    animator->Advance(9);
    EXPECT_FALSE(panel->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(panel->LocalScale(), Vec3(3));
    panel->SetLocalScale(Vec3(1));
    animator->Advance(1);
    EXPECT_EQ(panel->LocalScale(), Vec3(1)) << "a finished clip leaves its fields to the code";
}

TEST_F(AnimatorTest, AnInterruptedStateLeavesNothingHalfway) {
    Make(R"(<State name="Grow"><Track target="Panel" field="scale" keys="0: 0; 1: 2"/></State>
            <State name="Wiggle" loop="true"><Track target="Panel" field="angle" keys="0: 20; 1: 40"/>
              <Track target="Panel" field="pos.x" relative="true" keys="0: 0; 1: 2"/></State>
            <State name="Rest"/>)");
    animator->Advance(0.25f);
    animator->Play("Wiggle");
    animator->Advance(0.25f);
    // Grow was left at a quarter of its way, and its field jumps to the last key, 2, instead of
    // staying in between.
    EXPECT_EQ(panel->LocalScale(), Vec3(2));
    panel->SetLocalPosition(panel->LocalPosition() + Vec3(10, 0, 0));
    // Wiggle is now 2.5 s in, halfway through a pass, where its relative track adds 1 to the 10
    // that the code moved the panel by.
    animator->Advance(2.25f);
    EXPECT_EQ(panel->LocalPosition().x, 11);

    animator->Play("Rest");
    animator->Advance(0);
    // Leaving a loop takes its offset away but keeps the code's own move, and the angle returns to
    // what it was before the loop, not to a key.
    EXPECT_EQ(panel->LocalPosition().x, 10);
    EXPECT_EQ(panel->Angle(), 0);
}

TEST_F(AnimatorTest, AFadeBlendsFromWhereTheFieldsStood) {
    Make(R"(<State name="Low"><Track field="level" keys="2"/></State>
            <State name="High" on="Rise" fade="1"><Track field="level" keys="10"/></State>)");
    animator->Advance(0);
    animator->SetTrigger("Rise");
    animator->Advance(0.25f);
    // A quarter of the fade from 2 to 10: 2 + 8 * 0.25 = 4.
    EXPECT_EQ(diary->level, 4);
    EXPECT_TRUE(animator->IsInTransition());
    animator->Advance(5);
    EXPECT_EQ(diary->level, 10);
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, StatesThatTakeNoTimeCannotHangAFrame) {
    // Neither state has any length, so following them would never use up the step; the animator
    // has to break off and log it.
    Make(R"(<State name="A" next="B"/><State name="B" next="A"/>)");
    StepFrames();
    EXPECT_TRUE(test::Logged("circles through states"));
}

// While the window holds its picture nothing on it needs to move: a loop that nothing waits on holds its pose, and goes
// on from it once the frames are drawn again. Whatever else an animator does goes on meanwhile.
TEST_F(AnimatorTest, WhileTheFramesAreHeldOnlyALoopThatNothingWaitsOnHoldsItsPose) {
    // The scale grows by 0.2 in 36 frames, on average less than 0.006 a frame. The margin of 0.02
    // below thus allows one frame's move, but not a jump over the frames that were held.
    constexpr std::string_view kBreathing =
        R"(<Track target="Frame/Panel" field="scale" keys="0: 1; 0.6: 1.2; 1.2: 1"/>)";
    // A way out by trigger does not keep a loop moving, but an event or a behaviour does, and so
    // does a clip that is not a loop.
    const struct {
        std::string controller;
        bool holds;
    } cases[] = {
        {Concat(R"(<State name="Breathe" loop="true">)", kBreathing, "</State>"), true},
        {Concat(R"(<State name="Breathe" loop="true">)", kBreathing,
                R"(<Go to="Rest" on="Stop"/></State><State name="Rest"/>)"),
         true},
        {Concat(R"(<State name="Beat" loop="true">)", kBreathing,
                R"(<Event at="0.6" call="Note" arg="beat"/></State>)"),
         false},
        {Concat(R"(<State name="Breathe" loop="true">)", kBreathing,
                R"(<Behaviour type="StateDiarist" label="Breathe"/></State>)"),
         false},
        {Concat("<State name=\"Grow\">", kBreathing, "</State>"), false},
        // A second layer that has ended its clip and holds it waits on nothing either.
        {Concat(
             R"(<State name="Breathe" loop="true">)", kBreathing,
             R"(</State><Layer><State name="Opened" end="hold"><Event at="0.05" call="Note" arg="open"/></State></Layer>)"),
         true},
    };
    for (const auto& [controller, holds] : cases) {
        SCOPED_TRACE(controller);
        Make(controller);
        StepFrames(10);
        Graphics::HoldFrames(true);
        StepFrames();
        const float held = panel->LocalScale().x;
        StepFrames(10);
        // The frames compared, the 11th and the 21st, both lie in the growing first half, so an
        // equal scale means a held pose and not a loop that came round to the same size.
        EXPECT_EQ(panel->LocalScale().x == held, holds);
        Graphics::HoldFrames(false);
        if (holds) {
            StepFrames();
            EXPECT_NE(panel->LocalScale().x, held) << "it moves again in the first frame drawn";
            EXPECT_NEAR(panel->LocalScale().x, held, 0.02f) << "from where it stood";
        }
    }
    // A trigger set while the picture is held is taken in the next frame.
    Make(cases[1].controller);
    Graphics::HoldFrames(true);
    StepFrames();
    animator->SetTrigger("Stop");
    StepFrames();
    EXPECT_EQ(animator->CurrentStateName(), "Rest");
    // The hold belongs to Graphics and not to this object, so it has to be lifted by hand.
    Graphics::HoldFrames(false);
}

TEST_F(AnimatorTest, TheContentCheckNamesWhatAControllerGetsWrong) {
    // The last case names a type that exists but is a Component and no StateBehaviour.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Event call="Nope"/>)", "handles the event Nope"},
        {R"(<Event call="Note"/>)", "needs an arg"},
        {R"(<Event sound="sfx_nope"/>)", "unknown sound"},
        {R"(<Track target="Nope" field="scale" keys="1"/>)", "Nope"},
        {R"(<Track field="pos.w" keys="1"/>)", "pos.w"},
        {R"(<Track target="Panel" field="sprite" keys="fx/nope"/>)", "fx/nope"},
        {R"(<State name="A" next="Nope"/>)", "no state \"Nope\""},
        {R"(<State name="A" when="Count>2"/>)", "no condition"},
        {R"(<State name="A" behaviour="ClipDiary"/>)", "unknown state behaviour"},
    };
    for (const auto& [controller, complaint] : cases) {
        // The template is both read and checked inside the lambda, so a complaint counts whichever
        // of the two raises it.
        EXPECT_THAT([xml = controller] { Animated(xml)->CheckContent(); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
    // The same missing target as above passes once its track is marked optional.
    EXPECT_NO_THROW(Animated(R"(<Track target="Nope" field="scale" keys="1" optional="true"/>)")->CheckContent());
}

} // namespace
} // namespace velmora
