/*
 * Turns the Sound elements of the content into audio clips during the content build. A first pass,
 * in series, gathers the voices and sounds of every file, so a sound may play a voice that is
 * declared after it or in another file. The sounds are then rendered in parallel through the
 * build's cache and added in the order in which they were found.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Strings.h"
#include "tools/pack/ContentBuild.h"
#include "tools/pack/sound/SoundLibrary.h"

namespace velmora {

namespace {

/// Change it with the synthesiser, so that cached sounds are made again.
constexpr std::string_view kSynthVersion = "synth 1\n";
constexpr int kSoundStepOrder = 300;

std::string PathOf(const Node& sound) {
    if (sound.Has("path")) {
        return sound.Text("path");
    }
    const std::string& name = sound.Require("name");
    // A name with a slash, such as ui/click, becomes sound/sfx/ui/click.
    return ContainsText(name, "/") ? "sound/sfx/" + name : AudioClip::PathOf(name);
}

// Interleaves the channels as left, right, left, right in 16-bit samples: 1.0 becomes 32767 and
// -0.5 becomes -16384. Expects samples within -1..1 and a right channel no shorter than the left.
Bytes Encode(const StereoSamples& sound) {
    constexpr float kFullScale = std::numeric_limits<int16_t>::max();
    std::vector<int16_t> samples;
    samples.reserve(Mixer::kChannels * sound.left.size());
    for (size_t i = 0; i < sound.left.size(); ++i) {
        samples.push_back(static_cast<int16_t>(std::lround(sound.left[i] * kFullScale)));
        samples.push_back(static_cast<int16_t>(std::lround(sound.right[i] * kFullScale)));
    }
    const auto* first = reinterpret_cast<const uint8_t*>(samples.data());
    return {first, first + samples.size() * sizeof(int16_t)};
}

void BuildSounds(ContentBuild& build) {
    SoundLibrary library;
    std::vector<ContentEntry> sounds;
    for (const ContentEntry& file : build.Entries("Sounds")) {
        for (const Ptr<Node>& node : file.node->children) {
            build.Attempt([&] {
                if (node->name == "Voice") {
                    library.AddVoice(node);
                } else if (node->name == "Sound") {
                    sounds.push_back({PathOf(*node), SplitWords(node->Text("aliases")), file.bundle, node});
                } else {
                    node->Fail("<Sounds> holds only <Voice> and <Sound>");
                }
            });
        }
    }

    // One slot per sound, sized beforehand, so that each worker writes only its own element and
    // the vector never moves under the others.
    std::vector<Bytes> made(sounds.size());
    build.InParallel(sounds.size(), [&](size_t i) {
        const Score score = library.ReadScore(*sounds[i].node);
        made[i] = build.Cached(Concat(kSynthVersion, library.Fingerprint(*sounds[i].node)),
                               [&score] { return Encode(RenderScore(score)); });
    });
    for (size_t i = 0; i < sounds.size(); ++i) {
        build.Attempt([&] { build.Add(AudioClip::kKind, sounds[i], made[i]); });
    }
}

CONTENT_STEP(kSoundStepOrder, BuildSounds);

} // namespace

} // namespace velmora
