#pragma once

#include "engine/core/Curve.h"
#include "engine/timeline/TimelineClipModel.h"

namespace velmora {

class Transform;

class TweenBehaviour : public TimelineBehaviour<TweenBehaviour> {};

/// Moves the bound transform from one named object's position to another's, along a timing curve.
class TweenAsset : public TimelineAsset<TweenBehaviour> {
public:
    ExposedReference<Transform> startTransform;
    ExposedReference<Transform> endTransform;
    Curve timingCurve = Curve::Linear(0, 0, 1, 1);
};

/// Picks the clip that the playhead is in; between clips, holds the end of the last one finished, and before them all
/// the start of the first.
class TweenMixerBehaviour : public TrackMixer {
public:
    void ProcessFrame(const Frame& frame) override;

private:
    static void ApplyTween(Transform& bound, const TweenAsset& clip, const TweenBehaviour* behaviour, float value);
};

/// In content, `<TweenTrack>` with clips `startTransform="A" endTransform="B" timingCurve="0: 0; 1: 1"`, the two names
/// being the director's references.
class TweenTrack : public TimelineTrack<TweenBehaviour> {
public:
    Ptr<PlayableAsset> ReadClip(const Node& clip) override;
    Ptr<TrackMixer> GenerateMixer(PlayableDirector& director, int inputCount) override;
};

/// The choice that both tween mixers make among the clips: the first one that the playhead is in, at its progress; or
/// the last finished one at 1; or the earliest one at 0. Calls `apply` with the input and the value, or not at all.
/// Logs "Tween clip is null!" for a clip of another kind.
template <class Asset>
void MixTweenClips(const TrackMixer::Frame& frame, const std::function<void(const TrackMixer::Input&, float)>& apply,
                   const std::function<float(const Asset&, float)>& curve) {
    const TrackMixer::Input* latestFinished = nullptr;
    const TrackMixer::Input* earliest = nullptr;
    double latestEnd = 0;
    for (const TrackMixer::Input& input : *frame.inputs) {
        const auto* asset = dynamic_cast<const Asset*>(input.clip->asset.Get());
        if (!asset) {
            Log::Error("Tween clip is null!");
            continue;
        }
        if (input.weight > 0) {
            const auto* behaviour =
                dynamic_cast<const TimelineBehaviour<typename Asset::Behaviour>*>(input.behaviour.Get());
            apply(input, curve(*asset, behaviour ? behaviour->Lerp : 0.f));
            return;
        }
        const double end = input.clip->End();
        if (end > latestEnd && end <= frame.time) {
            latestEnd = end;
            latestFinished = &input;
        }
        if (!earliest || input.clip->start < earliest->clip->start) {
            earliest = &input;
        }
    }
    if (latestFinished) {
        apply(*latestFinished, 1);
    } else if (earliest) {
        apply(*earliest, 0);
    }
}

} // namespace velmora
