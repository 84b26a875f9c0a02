#pragma once

#include "engine/core/Ref.h"

namespace velmora {

/// Times in seconds: how long before playback starts, and how far into the clip.
struct AudioOptions {
    float delay = 0;
    float startTime = 0;
};

/// A sound that is playing.
class IAudioNode : public Interface {
public:
    virtual void Stop() = 0;
};

/// Plays sound effects, for callers that need no more of the audio controller.
class IAudioController : public Interface {
public:
    virtual Ref<IAudioNode> PlaySFX(const std::string& filename, float volume, float delay) = 0;
};

} // namespace velmora
