#pragma once

#include "engine/core/Curve.h"
#include "engine/timeline/TweenTrack.h"

namespace velmora {

class TweenControllerBehaviour : public TimelineBehaviour<TweenControllerBehaviour> {};

/// Sets a tween controller's clip time from a timeline, through a timing curve.
class TweenControllerAsset : public TimelineAsset<TweenControllerBehaviour> {
public:
    /// Kept from the content; playback reads the curve alone.
    float start = 0;
    float end = 1;
    /// Without one, the clip time follows the clip's progress.
    std::optional<Curve> timingCurve;

    float Timing(float lerp) const { return timingCurve ? timingCurve->Evaluate(lerp) : lerp; }
};

class TweenControllerMixerBehaviour : public TrackMixer {
public:
    void ProcessFrame(const Frame& frame) override;
};

/// In content, `<TweenControllerTrack>`, bound to an object with a TweenController; clips take `timingCurve`.
class TweenControllerTrack : public TimelineTrack<TweenControllerBehaviour> {
public:
    Ptr<PlayableAsset> ReadClip(const Node& clip) override;
    Ptr<TrackMixer> GenerateMixer(PlayableDirector& director, int inputCount) override;
};

} // namespace velmora
