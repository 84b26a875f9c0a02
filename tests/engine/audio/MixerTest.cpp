/*
 * Mixes short buffers and checks the left channel against levels worked out from the clip: 16384 /
 * 32768 is 0.5 and 8192 / 32768 is 0.25.
 */
#include "engine/audio/Mixer.h"

namespace velmora {
namespace {

using testing::Each;
using testing::ElementsAre;

/// Two frames: half and a quarter of full scale, on the left only.
constexpr int16_t kClip[] = {16384, 0, 8192, 0};
const ByteView kSamples(reinterpret_cast<const uint8_t*>(kClip), sizeof(kClip));

std::vector<float> MixLeft(Mixer& mixer, size_t frames) {
    // Filled with 1, so silence reads as 0 only when Mix writes it.
    std::vector<float> both(frames * Mixer::kChannels, 1);
    mixer.Mix(both);
    std::vector<float> left;
    for (size_t frame = 0; frame < frames; ++frame) {
        left.push_back(both[frame * Mixer::kChannels]);
    }
    return left;
}

TEST(Mixer, AVoiceWaitsAcrossBuffersAndPlaysOnce) {
    Mixer mixer;
    mixer.Start({.samples = kSamples, .delay = 3, .volume = 0.5f});
    EXPECT_THAT(MixLeft(mixer, 2), Each(0));
    // One frame of the wait of 3 is left, then 0.5 and 0.25 come at half volume.
    EXPECT_THAT(MixLeft(mixer, 4), ElementsAre(0, 0.25f, 0.125f, 0));
}

TEST(Mixer, ALoopHasNoGapAndStopsWithoutAClick) {
    Mixer mixer;
    const Mixer::VoiceId voice = mixer.Start({.samples = kSamples, .loop = true});
    EXPECT_THAT(MixLeft(mixer, 4), ElementsAre(0.5f, 0.25f, 0.5f, 0.25f));
    mixer.Stop(voice);
    // The loop is back at 0.5 here, so the stop has to fade from there to 0.
    const std::vector<float> ending = MixLeft(mixer, 500);
    EXPECT_NEAR(ending.front(), 0.5f, 0.01);
    EXPECT_EQ(ending.back(), 0);
}

TEST(Mixer, APileOfSoundsStaysInRange) {
    Mixer mixer;
    for (int i = 0; i < 3; ++i) {
        mixer.Start({.samples = kSamples});
    }
    const std::vector<float> mixed = MixLeft(mixer, 2);
    // Three voices sum to 1.5 and 0.75 before they are brought into range.
    EXPECT_LE(mixed[0], 1);
    EXPECT_GT(mixed[0], mixed[1]);
}

} // namespace
} // namespace velmora
