/*
 * Builds a small timeline from XML, plays it through a director and its controller, and checks
 * where time stops, which signals are heard and where a bound object stands. The fixture wires
 * these together before each test; a test then starts a section and advances the controller by
 * hand, so no real time passes. Signals reach the receiver bound to their track and collect in one
 * list, in the order they fire. The last tests do without the controller: one runs a director on
 * game time, the other reads faulty XML.
 */
#include "engine/timeline/TimelineController.h"

#include "engine/app/Application.h"
#include "engine/assets/Node.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineUtils.h"
#include "engine/timeline/TweenTrack.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::HasSubstr;

// The times expected below come from these numbers. The sections cover 0 to 1, 1 to 2 and 4 to 5,
// so the timeline lasts 5 seconds, with no section between 2 and 4. Bell falls on the start of the
// clip in Cues, and Pop on the start of the first tween clip, so that shared times are covered as
// well.
constexpr std::string_view kTimeline = R"(
<Timeline>
  <MarkerTrack name="Sections">
    <Clip name="Intro" start="0" duration="1"/>
    <Clip name="Loop" start="1" duration="1"/>
    <Clip name="Finale" start="4" duration="1"/>
  </MarkerTrack>
  <Track name="Cues">
    <Clip start="2.5" duration="0.5"/>
    <Signal time="0.5" name="Pop"/>
    <Signal time="1.5" name="Ding"/>
    <Signal time="2.5" name="Bell"/>
  </Track>
  <TweenTrack name="Fly">
    <Clip start="0.5" duration="0.5" startTransform="A" endTransform="B"/>
    <Clip start="2" duration="1" startTransform="B" endTransform="C" timingCurve="0: 0; 1 in: 1"/>
  </TweenTrack>
</Timeline>)";

// Bindings are looked up by track name and the tween's end points by reference name, so the
// strings in SetUp must match those in kTimeline.
class TimelineControllerTest : public testing::Test {
protected:
    void SetUp() override {
        Ref<GameObject> stage = GameObject::Create("Stage");
        _director = stage->AddComponent<PlayableDirector>();
        _director->SetTimeline(Timeline::FromNode(*Node::ParseXml(kTimeline, "test.xml")));
        _controller = stage->AddComponent<TimelineController>();
        _receiver = GameObject::Create("Receiver")->AddComponent<SignalReceiver>();
        _receiver->Notified() += [this](const std::string& signal) { _heard.push_back(signal); };
        _director->SetGenericBinding("Cues", _receiver);
        _flyer = GameObject::Create("Flyer");
        _director->SetGenericBinding("Fly", _flyer);
        // The points lie 10 apart, so half of the first tween clip puts the flyer at x = 5.
        for (auto [name, x] : {std::pair{"A", 0.f}, std::pair{"B", 10.f}, std::pair{"C", 20.f}}) {
            Ref<GameObject> point = GameObject::Create(name);
            point->GetTransform()->SetPosition({x, 0, 0});
            _director->SetReferenceValue(name, point);
        }
    }

    /// Frames of a sixtieth of a second, for this long.
    void Run(double seconds) {
        // Rounding keeps a product that lands just under a whole number from losing a frame to the
        // cast.
        for (int frame = 0; frame < static_cast<int>(std::round(seconds * 60)); ++frame) {
            _controller->Advance(1.0 / 60);
        }
    }

    Ref<PlayableDirector> _director;
    Ref<TimelineController> _controller;
    Ref<SignalReceiver> _receiver;
    Ref<GameObject> _flyer;
    std::vector<std::string> _heard;
};

TEST_F(TimelineControllerTest, TheControllerTakesTheDirectorOffTheClock) {
    EXPECT_EQ(_director->TimeUpdateMode(), DirectorUpdateMode::Manual);
    EXPECT_FALSE(_director->IsPlaying());
    // Until Play sets a range there is no end to stop at, which the largest double stands for.
    EXPECT_EQ(_controller->PlayEndTime(), std::numeric_limits<double>::max());
}

TEST_F(TimelineControllerTest, AShortScrubEvaluatesEverySixtiethOfASecond) {
    std::vector<double> times;
    TimelineUtils::Scrub(*_director, 2.0, 2.04, [&] { times.push_back(_director->Time()); });
    ASSERT_EQ(times.size(), 6u);
    // The start is evaluated three times before time moves. A third step would reach 2.05, past
    // the target, so the scrub finishes on 2.04 itself.
    const std::vector<double> expected{2.0, 2.0, 2.0, 2.0 + 1.0 / 60, 2.0 + 2.0 / 60, 2.04};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(times[i], expected[i], 1e-9) << i;
    }
}

TEST_F(TimelineControllerTest, ALongScrubStopsAtClipEndsAndSignalsInTheDirectionOfTravel) {
    std::vector<double> times;
    TimelineUtils::Scrub(*_director, 0, 3, [&] { times.push_back(_director->Time()); });
    // Going forward, a clip is visited 0.0001 before its end, so the ends at 1, 2 and 3 give
    // 0.9999, 1.9999 and 2.9999. Signals are visited at their exact times, and the target comes
    // last.
    const std::vector<double> forward{0.5, 0.9999, 1.5, 1.9999, 2.5, 2.9999, 3};
    ASSERT_EQ(times.size(), forward.size());
    for (size_t i = 0; i < forward.size(); ++i) {
        EXPECT_NEAR(times[i], forward[i], 1e-9) << i;
    }
    // Going back, the starts of clips take the place of their ends. Bell and its clip share 2.5,
    // which is listed once.
    EXPECT_EQ(TimelineUtils::GetUsefulClipAndSignalTimes(_director.Get(), 3, 0),
              (std::vector<double>{2.5, 2, 1.5, 1, 0.5, 0}));
    EXPECT_TRUE(TimelineUtils::GetUsefulClipAndSignalTimes(nullptr, 0, 3).empty());
    EXPECT_TRUE(test::Logged("No director is assigned"));
}

TEST_F(TimelineControllerTest, ASignalFiresAfterTheEarlierTimeAndUpToTheLater) {
    TimelineUtils::TriggerSignals(*_director, 0.5, 1.5);
    EXPECT_EQ(_heard, (std::vector<std::string>{"Ding"}));
    // The order of the two times does not matter: the range is still above 1.5 and up to 2.5, so
    // Bell fires and Ding does not.
    TimelineUtils::TriggerSignals(*_director, 2.5, 1.5);
    EXPECT_EQ(_heard, (std::vector<std::string>{"Ding", "Bell"}));

    // While a scene is baked, signals are only named.
    Application::SetPlaying(false);
    TimelineUtils::TriggerSignals(*_director, 0, 1);
    Application::SetPlaying(true);
    EXPECT_EQ(_heard.size(), 2u);
    EXPECT_TRUE(test::Logged("Emitting signal Pop"));
}

TEST_F(TimelineControllerTest, AJumpFiresEachSignalOnce) {
    _controller->Play(0, 10, false, false);
    // One step of three seconds passes all three signals, and they must still arrive in time
    // order. The next step starts at 3, so it finds none left.
    _controller->Advance(3);
    EXPECT_EQ(_heard, (std::vector<std::string>{"Pop", "Ding", "Bell"}));
    _controller->Advance(3);
    EXPECT_EQ(_heard.size(), 3u);

    // A loop hears its signals once a lap.
    _heard.clear();
    _controller->Play(0, 2, true, false);
    // Four seconds make two laps of 0 to 2; Bell at 2.5 lies outside the range.
    Run(4);
    EXPECT_EQ(_heard, (std::vector<std::string>{"Pop", "Ding", "Pop", "Ding"}));
}

TEST_F(TimelineControllerTest, ALoopingSectionCompletesAtEachWrapAndPlaysOn) {
    int completed = 0;
    _controller->Play("Loop", true, false, false, [&] { ++completed; });
    EXPECT_TRUE(test::Logged("playing between Loop:1 with looping set to True"));
    Run(0.5);
    EXPECT_EQ(completed, 0);
    // Together with the half second before, this is 3.5 seconds from time 1, which reaches the
    // section's end three times and leaves the director halfway through a lap.
    Run(3);
    EXPECT_EQ(completed, 3);
    EXPECT_TRUE(_director->IsPlaying());
    EXPECT_GE(_director->Time(), 1);
    EXPECT_LT(_director->Time(), 2);

    // This releases the section's end as well as the loop: from about 1.5, three more seconds run
    // past 2 into Finale without another completion.
    _controller->StopLooping();
    Run(3);
    EXPECT_EQ(completed, 3);
    EXPECT_GT(_director->Time(), 4);
}

TEST_F(TimelineControllerTest, AOnceSectionCompletesOnceAndPausesAtItsEnd) {
    int completed = 0;
    // With two markers the range goes from the start of the first to the end of the second, here 0
    // to 2, and the log line gives those two times.
    _controller->Play("Intro", "Loop", false, false, false, [&] { ++completed; });
    EXPECT_TRUE(test::Logged("playing between Intro:0 and Loop:2 with looping set to False"));
    Run(3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(_director->IsPlaying());
    // The time is exact because it is set to the end, not left wherever the last frame fell.
    EXPECT_EQ(_director->Time(), 2);
}

TEST_F(TimelineControllerTest, StoppingBeforeTheLastFrameNeverShowsIt) {
    _controller->Play("Finale", false, true, false);
    // The end is moved 0.001 before the section's own end at 5.
    EXPECT_NEAR(_controller->PlayEndTime(), 4.999, 1e-6);
    Run(2);
    EXPECT_LT(_director->Time(), 5);
}

TEST_F(TimelineControllerTest, AMissingMarkerPlaysNothing) {
    _controller->Play(0, 10, false, false);
    // The last flag decides what a missing marker does to playback already under way: true lets it
    // go on, false pauses it.
    _controller->Play("Nowhere", false, false, true);
    EXPECT_TRUE(_director->IsPlaying());
    _controller->Play("Nowhere", false, false, false);
    EXPECT_FALSE(_director->IsPlaying());
    EXPECT_FALSE(_controller->ScrubFromBeginningToMarker("Nowhere"));
    // Both start at 1 to show that a failed lookup overwrites them with 0.
    double start = 1;
    double end = 1;
    EXPECT_FALSE(_controller->TryGetTimeAtMarker("Nowhere", start, end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
}

TEST_F(TimelineControllerTest, ATweenTrackHoldsTheLastFinishedClipAndStartsAtTheEarliest) {
    int evaluated = 0;
    _controller->OnEvaluate() += [&] { ++evaluated; };
    // Each call seeks, which evaluates the timeline once, so the count at the end must equal the
    // number of calls to x.
    const auto x = [&](double time) {
        _controller->Seek(time);
        return _flyer->GetTransform()->Position().x;
    };
    EXPECT_FLOAT_EQ(x(0.2), 0);
    EXPECT_FLOAT_EQ(x(0.75), 5);
    // 1.5 lies between the two tween clips, where the flyer stays at B.
    EXPECT_FLOAT_EQ(x(1.5), 10);
    // The timing curve shapes the clip's progress, and then that value again.
    const Curve curve = Curve::Parse("0: 0; 1 in: 1");
    EXPECT_NEAR(x(2.5), 10 + 10 * curve.Evaluate(curve.Evaluate(0.5f)), 1e-4);
    EXPECT_FLOAT_EQ(x(3.5), 20);
    EXPECT_EQ(evaluated, 5);
}

TEST_F(TimelineControllerTest, ADirectorOnItsOwnPlaysWithGameTimeTellsSignalsAndHoldsAtTheEnd) {
    Ref<GameObject> alone = GameObject::Create("Alone");
    Ref<PlayableDirector> director = alone->AddComponent<PlayableDirector>();
    director->SetTimeline(_director->GetTimeline());
    // The binding here is the receiver's game object, where the fixture gives the component
    // itself; signals arrive either way.
    director->SetGenericBinding("Cues", _receiver->GetGameObject());
    director->Play();
    // Six seconds outlast the five of the timeline, so the director must stop by itself. The
    // fixture's director shares the receiver but is in manual mode, so it adds no signals of its
    // own.
    test::Advance(6);
    EXPECT_EQ(_heard, (std::vector<std::string>{"Pop", "Ding", "Bell"}));
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(director->Time(), director->Duration());
    EXPECT_EQ(director->Duration(), 5);
}

TEST(TimelineContentTest, FaultsNameTheirLine) {
    // Each entry pairs XML that is well formed but has one fault in its content with words the
    // error must contain. A clip without a name is a fault only in a marker track; the plain track
    // in kTimeline has one.
    for (const auto& [xml, fault] : std::vector<std::pair<std::string, std::string>>{
             {"<Timeline>\n<Wobble/></Timeline>", "<Wobble> is no kind of track"},
             {"<Timeline><Track>\n<Clip start=\"-1\" duration=\"1\"/></Track></Timeline>", "\"start\" must be a time"},
             {"<Timeline><MarkerTrack><Clip start=\"0\" duration=\"1\"/></MarkerTrack></Timeline>",
              "needs the name of its section"},
             {"<Timeline><TweenTrack><Clip start=\"0\" duration=\"1\" startTransform=\"A\"/></TweenTrack></Timeline>",
              "endTransform"},
             {"<Timeline><Track><Signal time=\"1\"/></Track></Timeline>", "name"},
         }) {
        try {
            Timeline::FromNode(*Node::ParseXml(xml, "faulty.xml"));
            // Reached only when the faulty content is accepted; without it, such a case would pass
            // unnoticed.
            ADD_FAILURE() << xml;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(fault)) << xml;
            EXPECT_THAT(error.what(), HasSubstr("faulty.xml")) << xml;
        }
    }
}

} // namespace
} // namespace velmora
