/*
 * Lets a timeline set the clip time of a TweenController. ReadClip turns a content node into an
 * asset, and the mixer evaluates that asset's timing and writes the value to the bound controller.
 */
#include "ui/tweens/TweenControllerTrack.h"

#include "engine/assets/Node.h"
#include "engine/scene/GameObject.h"
#include "ui/tweens/TweenController.h"

namespace velmora {

namespace {

TweenController* ControllerOf(Object* bound) {
    return BoundAs<TweenController>(bound);
}

} // namespace

Ptr<PlayableAsset> TweenControllerTrack::ReadClip(const Node& clip) {
    // The names `name`, `start` and `duration` are allowed here but not read in this method.
    clip.AllowOnly("name start duration from to timingCurve");
    Ptr<TweenControllerAsset> asset = New<TweenControllerAsset>();
    asset->start = clip.Get<float>("from", 0);
    asset->end = clip.Get<float>("to", 1);
    if (clip.Has("timingCurve")) {
        asset->timingCurve = clip.Get<Curve>("timingCurve");
    }
    return asset;
}

Ptr<TrackMixer> TweenControllerTrack::GenerateMixer(PlayableDirector& /*director*/, int /*inputCount*/) {
    return New<TweenControllerMixerBehaviour>();
}

void TweenControllerMixerBehaviour::ProcessFrame(const Frame& frame) {
    TweenController* controller = ControllerOf(frame.boundObject);
    if (!controller) {
        Log::Error("Controller was null");
        return;
    }
    // SetClipTime clamps, so a curve that overshoots to 1.1 gives 1. Without a curve, progress 0.5
    // gives 0.5 whatever `from` and `to` say.
    MixTweenClips<TweenControllerAsset>(
        frame, [&](const Input&, float value) { controller->SetClipTime(value); },
        [](const TweenControllerAsset& asset, float lerp) { return asset.Timing(lerp); });
}

TIMELINE_TRACK("TweenControllerTrack", TweenControllerTrack);

} // namespace velmora
