/*
 * Renders a score to two channels of samples. RenderScore mixes the notes, adds echo and then
 * reverberation to each channel, folds a loop's tail back to its start, and sets one loudness for
 * both. Folding comes after the effects so that their tails wrap too, and trimming comes after the
 * loudness because silence is judged at the final level. Both channels keep the same length
 * throughout, and later steps index one by the size of the other.
 */
#include "tools/pack/sound/Score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace velmora {

namespace {

constexpr float kStandardLoudness = 0.17f; // root mean square of the loudest stretch
constexpr float kLoudnessWindow = 0.1f;
constexpr float kHighestPeak = 0.85f;
constexpr float kSilence = 0.0008f;
constexpr float kClosingFade = 0.01f;
constexpr int kEchoRepeats = 5;

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * kSynthRate));
}

// Adds to what is there and lengthens the output with silence where needed: 50 samples at offset
// 80 make an output of 100 grow to 130.
void MixInto(Samples& output, const Samples& input, size_t offset, float gain) {
    output.resize(std::max(output.size(), offset + input.size()));
    for (size_t i = 0; i < input.size(); ++i) {
        output[offset + i] += input[i] * gain;
    }
}

StereoSamples MixNotes(const Score& score) {
    // Music repeats a few dozen notes hundreds of times.
    std::map<std::tuple<const Voice*, float, float>, Samples> rendered;
    StereoSamples mix;
    for (const ScoreNote& note : score.notes) {
        // Voices are told apart by address. Gain and pan are left out of the key because they are
        // applied while mixing, so the same note can be reused at another strength or place.
        auto [entry, isNew] = rendered.try_emplace({note.voice, note.note, note.length});
        if (isNew) {
            entry->second = RenderNote(*note.voice, note.note, note.length);
        }
        // Keeps the power equal across the stereo field: pan -1 gives angle 0 and sounds only on
        // the left, while pan 0 gives both sides about 0.707.
        const float angle = (note.pan + 1) * std::numbers::pi_v<float> / 4;
        MixInto(mix.left, entry->second, SampleCount(note.time), note.gain * std::cos(angle));
        MixInto(mix.right, entry->second, SampleCount(note.time), note.gain * std::sin(angle));
    }
    return mix;
}

void AddEcho(Samples& channel, const Score& score) {
    // The repeats are taken from a copy, or each would also repeat the ones before it. An echo of
    // 0.5 gives 0.5, 0.25, 0.125 and so on.
    const Samples dry = channel;
    for (int repeat = 1; repeat <= kEchoRepeats; ++repeat) {
        MixInto(channel, dry, repeat * SampleCount(score.echoTime), static_cast<float>(std::pow(score.echo, repeat)));
    }
}

/// Damped comb filters side by side, then all-pass filters in a row. `detune` makes the two channels differ.
void AddReverb(Samples& channel, const Score& score, size_t detune) {
    // In samples. The delays differ so that the filters' echoes do not fall together.
    constexpr std::array<size_t, 6> kCombDelays{1117, 1237, 1361, 1451, 1559, 1699};
    constexpr std::array<size_t, 3> kAllPassDelays{557, 347, 227};
    constexpr float kDamping = 0.4f;
    constexpr float kDiffusion = 0.5f;
    constexpr float kWetGain = 0.3f;

    // Makes space for the reverberation to ring out after the last note.
    channel.resize(channel.size() + SampleCount(score.room));
    Samples wet(channel.size());
    for (const size_t delay : kCombDelays) {
        Samples line(delay + detune);
        // Chosen so that a sound falls to a thousandth after `room` seconds: a line lasting a
        // tenth of that gets about 0.5, and ten rounds of it give 0.001. The room must be above 0.
        const float feedback = std::pow(0.001f, static_cast<float>(line.size()) / (kSynthRate * score.room));
        float damped = 0;
        for (size_t i = 0; i < channel.size(); ++i) {
            // The line is a ring: the slot holds what was written one delay ago, and must be read
            // before it is overwritten.
            float& slot = line[i % line.size()];
            wet[i] += slot;
            // Six tenths of the new value and four of the last: a low-pass filter, so high tones
            // die away sooner than low ones.
            damped = slot + (damped - slot) * kDamping;
            slot = channel[i] + damped * feedback;
        }
    }
    for (const size_t delay : kAllPassDelays) {
        Samples line(delay + detune);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % line.size()];
            const float delayed = slot;
            // The slot is written first because the output uses its new value. This spreads the
            // echoes in time without favouring any pitch.
            slot = wet[i] + delayed * kDiffusion;
            wet[i] = delayed - slot * kDiffusion;
        }
    }
    MixInto(channel, wet, 0, score.reverb * kWetGain);
}

// With a length of 100, sample 230 is added to sample 30. A shorter channel is filled up with
// silence. The length is a divisor and must not be 0.
void FoldIntoLoop(Samples& channel, size_t length) {
    for (size_t i = length; i < channel.size(); ++i) {
        channel[i % length] += channel[i];
    }
    channel.resize(length);
}

// Both channels get the same gain, which keeps the panning.
void Normalise(StereoSamples& mix, float level) {
    const size_t window = SampleCount(kLoudnessWindow);
    const auto power = [&mix](size_t i) {
        return (static_cast<double>(mix.left[i]) * mix.left[i] + static_cast<double>(mix.right[i]) * mix.right[i]) / 2;
    };
    double energy = 0;
    double loudest = 0;
    float peak = 0;
    for (size_t i = 0; i < mix.left.size(); ++i) {
        // A running sum over the window: the newest sample enters and the one that has just left
        // it is taken away.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, energy);
        peak = std::max({peak, std::abs(mix.left[i]), std::abs(mix.right[i])});
    }
    // Pure silence has no loudness to divide by.
    if (peak == 0) {
        return;
    }
    const auto loudness = static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
    // The smaller gain wins. At level 1, loudness 0.05 asks for 3.4, but a peak of 0.5 allows only
    // 1.7.
    const float gain = std::min(level * kStandardLoudness / loudness, kHighestPeak / peak);
    for (size_t i = 0; i < mix.left.size(); ++i) {
        mix.left[i] *= gain;
        mix.right[i] *= gain;
    }
}

void TrimTail(StereoSamples& mix) {
    size_t length = mix.left.size();
    // The tail ends where either channel is still audible, so both are cut at the same sample.
    while (length > 0 && std::abs(mix.left[length - 1]) < kSilence && std::abs(mix.right[length - 1]) < kSilence) {
        --length;
    }
    const size_t fade = SampleCount(kClosingFade);
    for (Samples* channel : {&mix.left, &mix.right}) {
        // The fade lies after the last audible sample and is filled with zeros where the mix was
        // shorter. A fade of four samples would be scaled by 0.75, 0.5, 0.25 and 0.
        channel->resize(length + fade);
        for (size_t i = 0; i < fade; ++i) {
            (*channel)[length + i] *= 1 - static_cast<float>(i + 1) / static_cast<float>(fade);
        }
    }
}

} // namespace

StereoSamples RenderScore(const Score& score) {
    constexpr size_t kRightDetune = 23;
    StereoSamples mix = MixNotes(score);
    for (Samples* channel : {&mix.left, &mix.right}) {
        if (score.echo > 0) {
            AddEcho(*channel, score);
        }
        if (score.reverb > 0) {
            AddReverb(*channel, score, channel == &mix.right ? kRightDetune : 0);
        }
        if (score.loop > 0) {
            FoldIntoLoop(*channel, SampleCount(score.loop));
        }
    }
    Normalise(mix, score.level);
    // A loop must keep its exact length to repeat in time.
    if (score.loop <= 0) {
        TrimTail(mix);
    }
    return mix;
}

} // namespace velmora
