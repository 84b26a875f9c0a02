/*
 * Packs two silent clips into a content folder, starts the game on it and moves the clock to see
 * which clips sound when. The manager is driven through its flythrough calls, while the result is
 * read from the audio nodes and not from the manager. The times are chosen to fall just before and
 * just after each expected start.
 */
#include "app/control/VoiceoverManager.h"

#include "engine/assets/Package.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Transform.h"
#include "services/audio/AudioController.h"
#include "support/TestEngine.h"

namespace velmora {
namespace {

using test::Advance;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kClipSeconds = 0.5f;

/// The game's content holds no recording of a voice; these two stand in for an outro's.
class VoiceoverTest : public testing::Test {
protected:
    void SetUp() override {
        // The frame count is cut to a whole number before it is multiplied by the frame size, so
        // the clip never ends inside a frame.
        const Bytes silence(static_cast<size_t>(kClipSeconds * Mixer::kSampleRate) * Mixer::kBytesPerFrame, 0);
        LaunchOptions options = test::DefaultOptions();
        options.contentFolder = options.dataFolder / "content";
        const Bytes resources =
            Package::Encode({{.kind = "sound", .path = "sound/sfx/voiceovers/vo_outro_3", .bytes = silence},
                             {.kind = "sound", .path = "sound/sfx/voiceovers/vo_outro_4", .bytes = silence}});
        // The package has to be on disk before Restart, which starts the game with this content
        // folder.
        ASSERT_TRUE(Files::WriteUnflushed(options.contentFolder / Package::kResourcesFile, resources));
        test::Restart(options);
        test::StepFrames();
    }

    /// The clips sounding now.
    static std::vector<std::string> Speaking() {
        std::vector<std::string> clips;
        for (const Ref<AudioNode>& node : AudioController::Instance().GetComponentsInChildren<AudioNode>()) {
            // A node may be present without sounding, so only the playing ones count.
            if (node->IsPlaying()) {
                clips.push_back(node->FileName());
            }
        }
        return clips;
    }

    static VoiceoverManager& Voices() { return VoiceoverManager::Instance(); }
};

TEST_F(VoiceoverTest, AnOutrosClipsFollowOneAnotherAfterALeadInAndPausesBetween) {
    Voices().PlayVoiceOverForFlythrough(VoiceoverManager::VoiceEvent::OutroFlythrough, {3, 4});
    // Silence at 0.9 s and sound at 1.1 s put the lead-in at about one second.
    Advance(0.9);
    EXPECT_THAT(Speaking(), IsEmpty());
    Advance(0.2);
    EXPECT_THAT(Speaking(), ElementsAre("sound/sfx/voiceovers/vo_outro_3.wav"));
    // The first ends half a second in; the second follows it 2.5 s later.
    Advance(kClipSeconds + 2.2);
    // This is 3.8 s in, just short of the second clip's start at about 4 s; the next step lands at
    // 4.2 s, within its half second.
    EXPECT_THAT(Speaking(), IsEmpty());
    Advance(0.4);
    EXPECT_THAT(Speaking(), ElementsAre("sound/sfx/voiceovers/vo_outro_4.wav"));
}

TEST_F(VoiceoverTest, TheStorysNextStepStopsTheClipAndThoseThatWouldFollowIt) {
    Voices().PlayVoiceOverForFlythrough(VoiceoverManager::VoiceEvent::OutroFlythrough, {3, 4});
    Advance(1.1);
    ASSERT_THAT(Speaking(), ElementsAre("sound/sfx/voiceovers/vo_outro_3.wav"));
    Voices().FlythroughEnded();
    test::StepFrames();
    EXPECT_THAT(Speaking(), IsEmpty());
    // The second clip would have started at about 4 s, so waiting to 6 s shows that it was
    // cancelled and not merely late.
    Advance(5);
    EXPECT_THAT(Speaking(), IsEmpty());

    Voices().PlayVoiceOver(VoiceoverManager::VoiceEvent::YouWin, "", 0);
    Voices().PlayVoiceOverForFlythrough(VoiceoverManager::VoiceEvent::IntroFlythrough, {});
    Advance(2);
    EXPECT_THAT(Speaking(), IsEmpty()) << "the other voice events are silent, and an empty list plays nothing";
}

} // namespace
} // namespace velmora
