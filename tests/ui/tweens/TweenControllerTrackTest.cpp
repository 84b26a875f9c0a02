/*
 * Drives a TweenController from a timeline instead of letting it play. A track is bound by its
 * name to an object, and evaluating the director at a chosen time writes the clip time into that
 * object's controller, which the test reads back. It also checks that a track whose binding has
 * been removed reports this and carries on.
 */
#include "ui/tweens/TweenControllerTrack.h"

#include "engine/assets/Node.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "support/TestEngine.h"
#include "ui/tweens/TweenController.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(TweenControllerTrackTest, ATimelineSetsTheControllersClipTimeThroughItsCurve) {
    Ref<GameObject> stage = GameObject::Create("Stage");
    Ref<PlayableDirector> director = stage->AddComponent<PlayableDirector>();
    director->SetTimeline(Timeline::FromNode(*Node::ParseXml(R"(<Timeline>
      <TweenControllerTrack name="Glow">
        <Clip start="1" duration="2" timingCurve="0: 0; 1: 0.5"/>
        <Clip start="4" duration="1"/>
      </TweenControllerTrack></Timeline>)",
                                                             "glow.xml")));
    Ref<TweenController> glow = GameObject::Create("Glow")->AddComponent<TweenController>();
    director->SetGenericBinding("Glow", glow->GetGameObject());
    // Setting the time alone changes nothing on the controller; Evaluate carries it through the
    // track.
    const auto clipTime = [&](double time) {
        director->SetTime(time);
        director->Evaluate();
        return glow->ClipTime();
    };
    // Before the first clip the value is 0. At 2 the first clip, from 1 to 3, is halfway, and its
    // curve from 0 to 0.5 gives 0.25. At 3.5, in the gap after it, the value is 1 and not the
    // curve's last 0.5.
    EXPECT_FLOAT_EQ(clipTime(0.5), 0);
    EXPECT_FLOAT_EQ(clipTime(2), 0.25f);
    EXPECT_FLOAT_EQ(clipTime(3.5), 1);
    // Without a curve, the clip time follows the clip's progress.
    EXPECT_FLOAT_EQ(clipTime(4.5), 0.5f);

    director->SetGenericBinding("Glow", nullptr);
    director->Evaluate();
    EXPECT_TRUE(test::Logged("Controller was null"));
}

} // namespace
} // namespace velmora
