#pragma once

#include "engine/audio/Mixer.h"
#include "engine/core/NamedEnum.h"

#include <vector>

namespace velmora {

constexpr int kSynthRate = Mixer::kSampleRate;

/// One channel of sound at `kSynthRate`.
using Samples = std::vector<float>;

NAMED_ENUM(Waveform, Sine, Triangle, Saw, Square, Pluck, Noise);
NAMED_ENUM(FilterKind, None, Low, Band, High);

/// One oscillator with its envelope and filter. Times are in seconds and intervals in semitones.
struct VoiceLayer {
    Waveform wave = Waveform::Sine;
    float ratio = 1; // of the note's frequency
    float gain = 1;
    float delay = 0;

    float attack = 0.003f;
    float swell = 0; // the part of the note's length over which it grows from silence
    float decay = 0; // time to die away; without one the layer is held for the note's length
    float release = 0.06f;

    float bend = 0; // starts this far from the note and settles on it
    float bendTime = 0.03f;
    float slide = 0; // leaves the note by this much over its length
    float vibrato = 0;
    float tremolo = 0;
    float rate = 5.5f; // of vibrato and tremolo, in hertz

    float fm = 0; // depth of the frequency modulation that makes a tone metallic
    float fmRatio = 1;
    float fmDecay = 0.4f;
    float grains = 0; // breaks the layer into this many random bursts a second

    FilterKind filter = FilterKind::None;
    float cutoff = 1000; // hertz at the voice's own note; it follows the note played
    float sweep = 0;     // how far the cutoff moves over the layer's life
    float resonance = 0.7f;
};

/// An instrument or a kind of noise: layers that sound together.
struct Voice {
    std::vector<VoiceLayer> layers;
    float note = 72;     // its own pitch, as a MIDI number
    float length = 0.3f; // how long a note is held when the score does not say
};

/// Renders one note of the voice. It starts and ends in silence, and is the same on every run.
Samples RenderNote(const Voice& voice, float note, float length);

} // namespace velmora
