/*
 * Synthesises one note of a voice as mono samples. RenderNote gives each layer its own renderer,
 * which adds its sound onto a shared buffer. Sample by sample, the oscillator's output passes
 * through random grains, an optional filter and the envelope. Oscillator phase, filter memory,
 * grain level and noise carry over from one sample to the next, so samples must be made in order
 * and a renderer serves one note.
 */
#include "tools/pack/sound/Voice.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

#include <random>

namespace velmora {

namespace {

constexpr float kSampleTime = 1.0f / kSynthRate;
// exp(-6.908) is about 0.001, which is 60 dB down.
constexpr float kSixtyDecibels = 6.908f; // as an exponent
constexpr float kHighestFrequency = 15000;
constexpr float kClosingFade = 0.008f;
constexpr float kGrainFall = 0.996f;
constexpr float kConcertPitch = 440;
constexpr float kConcertPitchNote = 69;

// 12 semitones give 2, and -12 give 0.5.
float IntervalRatio(float semitones) {
    return std::exp2(semitones / 12);
}

float Fall(float time, float duration) {
    return std::exp(-kSixtyDecibels * time / duration);
}

// An S-curve from 0 to 1: a quarter of the way it is at 0.16, halfway at 0.5. A zero duration
// returns 1 before the division.
float Rise(float time, float duration) {
    if (time >= duration) {
        return 1;
    }
    const float part = time / duration;
    return part * part * (3 - 2 * part);
}

/// White noise in -1..1 that does not depend on the standard library's distributions.
class Noise {
public:
    explicit Noise(unsigned seed) : _engine(seed) {}

    float Next() { return 2 * static_cast<float>(_engine()) / static_cast<float>(std::minstd_rand::max()) - 1; }

private:
    std::minstd_rand _engine;
};

/// A state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    float Process(const VoiceLayer& layer, float cutoff, float input) {
        // The tangent grows without bound as the cutoff nears half the sample rate, hence the cap.
        const float tuning = std::tan(kPi * std::min(cutoff, kHighestFrequency) * kSampleTime);
        const float damping = 1 / layer.resonance;
        const float high = (input - (damping + tuning) * _band - _low) / (1 + tuning * (tuning + damping));
        const float band = tuning * high + _band;
        const float low = tuning * band + _low;
        _band = tuning * high + band;
        _low = tuning * band + low;
        // The band output peaks at the resonance, so multiplying by the damping brings it back to
        // 1 at the cutoff.
        return layer.filter == FilterKind::Low ? low : layer.filter == FilterKind::Band ? band * damping : high;
    }

private:
    float _band = 0;
    float _low = 0;
};

/// Rounds off a waveform's jump at phase 0, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
    // `step` is the phase covered by one sample. Just before the wrap the correction nears 1 and
    // at phase 0 it is -1, so the saw passes through 0 on both sides instead of jumping from 1 to
    // -1.
    if (phase < step) {
        const float part = phase / step;
        return 2 * part - part * part - 1;
    }
    if (phase > 1 - step) {
        const float part = (phase - 1) / step;
        return part * part + 2 * part + 1;
    }
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - EdgeCorrection(phase, step);
}

/// A string plucked near its end: harmonics that die the sooner the higher they are.
float Pluck(float phase, float step, float age) {
    constexpr int kHarmonics = 9;
    constexpr float kPluckPoint = 0.22f;
    constexpr float kDamping = 14;
    float sum = 0;
    // Harmonics at or above the highest frequency are left out: a 4000 Hz note keeps its third at
    // 12000 and loses its fourth at 16000.
    for (float harmonic = 1; harmonic <= kHarmonics && harmonic * step < kHighestFrequency * kSampleTime; ++harmonic) {
        const float strength = std::sin(kPi * harmonic * kPluckPoint) / harmonic;
        // The first harmonic does not die here; only the layer's envelope ends it.
        sum += strength * std::exp(-kDamping * (harmonic - 1) * age / 2) * std::sin(2 * kPi * harmonic * phase);
    }
    return sum;
}

// Plays one layer of one note. With a decay its life is attack plus decay, whatever the note's
// length; otherwise it is the length plus the release. It keeps a reference to the layer, which
// must outlive it.
class LayerRenderer {
public:
    LayerRenderer(const VoiceLayer& layer, const Voice& voice, float note, float length, unsigned seed)
        : _layer(layer),
          _frequency(kConcertPitch * IntervalRatio(note - kConcertPitchNote) * layer.ratio),
          _cutoff(layer.cutoff * IntervalRatio(note - voice.note)),
          _length(length),
          _life(layer.decay > 0 ? layer.attack + layer.decay : length + layer.release),
          _noise(seed) {}

    void AddTo(Samples& output) {
        // A tone this high is dropped without lengthening the output. Noise has no pitch, so it is
        // exempt.
        if (_layer.wave != Waveform::Noise && _frequency > kHighestFrequency) {
            return;
        }
        const auto first = static_cast<size_t>(_layer.delay * kSynthRate);
        const auto count = static_cast<size_t>(_life * kSynthRate);
        output.resize(std::max(output.size(), first + count));
        for (size_t i = 0; i < count; ++i) {
            const float time = static_cast<float>(i) * kSampleTime;
            float sample = Oscillate(time) * Grain();
            if (_layer.filter != FilterKind::None) {
                sample = _filter.Process(_layer, _cutoff * IntervalRatio(_layer.sweep * time / _life), sample);
            }
            output[first + i] += sample * Envelope(time) * _layer.gain;
        }
    }

private:
    float Wobble(float time) const { return std::sin(2 * kPi * _layer.rate * time); }

    float Oscillate(float time) {
        const float offset = _layer.bend * std::exp(-time / _layer.bendTime) +
                             _layer.slide * std::min(time / _length, 1.0f) + _layer.vibrato * Wobble(time);
        const float step = _frequency * IntervalRatio(offset) * kSampleTime;
        // Phase is summed step by step because the frequency moves; computing it from the time
        // would make it jump.
        _cycles += step;
        double cycles = _cycles;
        if (_layer.fm != 0) {
            // The depth is in radians, so it is divided by 2 pi to count in cycles.
            cycles += _layer.fm * Fall(time, _layer.fmDecay) * std::sin(2 * kPi * _layer.fmRatio * _cycles) / (2 * kPi);
        }
        const auto phase = static_cast<float>(cycles - std::floor(cycles));
        switch (_layer.wave) {
        case Waveform::Sine: return std::sin(2 * kPi * phase);
        case Waveform::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Waveform::Saw: return Saw(phase, step);
        // Two saws half a cycle apart: at phase 0.25 this is -0.5 - 0.5 = -1, at 0.75 it is 1.
        // Both edges get the correction.
        case Waveform::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
        case Waveform::Pluck: return Pluck(phase, step, time / _life);
        case Waveform::Noise: return _noise.Next();
        }
        return 0;
    }

    float Grain() {
        if (_layer.grains <= 0) {
            return 1;
        }
        // The chance per sample makes `grains` bursts a second on average. Between bursts the
        // level halves about every 173 samples.
        const bool startsGrain = (_noise.Next() + 1) / 2 < _layer.grains * kSampleTime;
        _grain = startsGrain ? std::abs(_noise.Next()) : _grain * kGrainFall;
        return _grain;
    }

    float Envelope(float time) const {
        float level = Rise(time, _layer.attack) * Rise(time, _layer.swell * _length) * Rise(_life - time, kClosingFade);
        if (_layer.decay > 0) {
            level *= Fall(std::max(time - _layer.attack, 0.0f), _layer.decay);
        } else {
            // Stays at 1 until the release begins. With length 0.3 and release 0.06 the life is
            // 0.36, and at 0.33 the level is 0.5.
            level *= Rise(_life - time, _layer.release);
        }
        return level * (1 - _layer.tremolo * (1 + Wobble(time)) / 2);
    }

    const VoiceLayer& _layer;
    float _frequency;
    float _cutoff;
    float _length;
    float _life;
    Noise _noise;
    Filter _filter;
    double _cycles = 0;
    float _grain = 1;
};

} // namespace

Samples RenderNote(const Voice& voice, float note, float length) {
    constexpr unsigned kSeedStride = 7919;
    Samples samples;
    auto seed = static_cast<unsigned>(std::abs(note));
    for (const VoiceLayer& layer : voice.layers) {
        // Gives layers different noise, yet the same on every run: note 72 seeds its first layer
        // with 7991 and the second with 15910.
        seed += kSeedStride;
        LayerRenderer(layer, voice, note, length, seed).AddTo(samples);
    }
    return samples;
}

} // namespace velmora
