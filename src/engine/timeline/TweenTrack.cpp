/*
 * Moves a bound transform between two other transforms as the timeline plays. ReadClip turns
 * content into an asset that holds only the names of the two ends; each frame the mixer lets
 * MixTweenClips choose one clip and a progress, then ApplyTween resolves the names and sets the
 * position.
 */
#include "engine/timeline/TweenTrack.h"

#include "engine/assets/Node.h"
#include "engine/scene/GameObject.h"

namespace velmora {

Ptr<PlayableAsset> TweenTrack::ReadClip(const Node& clip) {
    // The name, start and duration are permitted but not read here.
    clip.AllowOnly("name start duration startTransform endTransform timingCurve");
    Ptr<TweenAsset> asset = New<TweenAsset>();
    asset->startTransform.exposedName = clip.Require("startTransform");
    asset->endTransform.exposedName = clip.Require("endTransform");
    // Without the attribute the asset keeps its linear curve from 0 to 1.
    if (clip.Has("timingCurve")) {
        asset->timingCurve = clip.Get<Curve>("timingCurve");
    }
    return asset;
}

Ptr<TrackMixer> TweenTrack::GenerateMixer(PlayableDirector& /*director*/, int /*inputCount*/) {
    return New<TweenMixerBehaviour>();
}

void TweenMixerBehaviour::ProcessFrame(const Frame& frame) {
    Transform* bound = BoundAs<Transform>(frame.boundObject);
    if (!bound) {
        Log::Error("Transform was null");
        return;
    }
    MixTweenClips<TweenAsset>(
        frame,
        [&](const Input& input, float value) {
            // The static_cast holds because MixTweenClips passes on only inputs whose asset it has
            // already cast to TweenAsset.
            ApplyTween(*bound, static_cast<const TweenAsset&>(*input.clip->asset),
                       dynamic_cast<const TweenBehaviour*>(input.behaviour.Get()), value);
        },
        [](const TweenAsset& asset, float lerp) { return asset.timingCurve.Evaluate(lerp); });
}

void TweenMixerBehaviour::ApplyTween(Transform& bound, const TweenAsset& clip, const TweenBehaviour* behaviour,
                                     float value) {
    const PlayableDirector* resolver = behaviour ? behaviour->Resolver : nullptr;
    const Transform* from = clip.startTransform.Resolve(resolver);
    const Transform* to = clip.endTransform.Resolve(resolver);
    // An end that does not resolve leaves the transform where it is, without a log entry.
    if (!from || !to) {
        return;
    }
    // The weighted clip's progress has been through the curve once already; this is its second pass.
    const float f = Clamp01(clip.timingCurve.Evaluate(value));
    // Only the position changes. Since f is clamped to 0..1, a curve that overshoots cannot carry
    // the object past either end: ends at x = 2 and x = 6 with f = 0.25 give x = 3.
    bound.SetPosition(from->Position() + (to->Position() - from->Position()) * f);
}

TIMELINE_TRACK("TweenTrack", TweenTrack);

} // namespace velmora
