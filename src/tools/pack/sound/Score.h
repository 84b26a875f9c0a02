#pragma once

#include "tools/pack/sound/Voice.h"

namespace velmora {

struct ScoreNote {
    const Voice* voice = nullptr;
    float time = 0;
    float note = 0;
    float length = 0;
    float gain = 1;
    float pan = 0; // -1 is left, 1 is right
};

/// Everything that makes one sound: its notes, the room they ring in and how loud it ends up. Times are seconds.
struct Score {
    std::vector<ScoreNote> notes;
    float loop = 0; // the exact length of a sound that repeats; what rings past it is heard at its start
    float reverb = 0.1f;
    float room = 0.9f; // how long the reverberation lasts
    float echo = 0;
    float echoTime = 0.15f;
    float level = 1; // against the standard loudness
};

struct StereoSamples {
    Samples left;
    Samples right;
};

/// Mixes the score, evens its loudness with every other sound's and trims the silence at its end.
StereoSamples RenderScore(const Score& score);

} // namespace velmora
