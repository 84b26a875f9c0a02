#pragma once

#include "engine/timeline/PlayableDirector.h"

namespace velmora {

/// The small clip model that the custom tracks share, T being a clip's behaviour: the clip's asset learns its place on
/// the track, and the behaviour follows the clip's progress from 0 to 1.
template <class T>
class TimelineAsset : public PlayableAsset {
public:
    using Behaviour = T;

    /// Written by the track when it builds its mixer.
    double StartTime = 0;
    double DurationInTrack = 0;

    Ptr<T> CreatePlayable(PlayableDirector& director) {
        Ptr<T> behaviour = New<T>();
        behaviour->Clip = this;
        behaviour->Resolver = &director;
        return behaviour;
    }
};

template <class T>
class TimelineBehaviour : public ClipBehaviour {
public:
    TimelineAsset<T>* Clip = nullptr;
    /// Where the clip's exposed references are looked up.
    PlayableDirector* Resolver = nullptr;
    /// The progress through the clip, this frame and the one before.
    float Lerp = 0;
    float LastLerp = 0;
    bool HasProcessed = false;

    /// Whether the clip works while its director is not playing.
    virtual bool ProcessInEditor() { return true; }
    /// Whether the clip works once until time goes back.
    virtual bool ProcessOnce() { return false; }
    /// Answers whether the frame counts as processed.
    virtual bool ProcessFrameInternal(const Frame& /*frame*/) { return true; }

    void ProcessFrame(const Frame& frame) override {
        if (!Clip || (frame.director && !frame.director->IsPlaying() && !ProcessInEditor())) {
            return;
        }
        Resolver = frame.director;
        LastLerp = Lerp;
        Lerp = Clip->DurationInTrack > 0 ? static_cast<float>(frame.localTime / Clip->DurationInTrack) : 0.f;
        if (LastLerp > Lerp) {
            HasProcessed = false;
        } else if (HasProcessed && ProcessOnce()) {
            return;
        }
        if (ProcessFrameInternal(frame)) {
            HasProcessed = true;
        }
    }
};

/// A track of TimelineAsset<T> clips.
template <class T>
class TimelineTrack : public TrackAsset {
public:
    Ptr<ClipBehaviour> CreateClipBehaviour(const TimelineClip& clip, PlayableDirector& director) override {
        auto* asset = dynamic_cast<TimelineAsset<T>*>(clip.asset.Get());
        return asset ? Ptr<ClipBehaviour>(asset->CreatePlayable(director)) : nullptr;
    }

    Ptr<TrackMixer> CreateTrackMixer(PlayableDirector& director, int inputCount) override {
        for (const TimelineClip& clip : clips) {
            if (auto* asset = dynamic_cast<TimelineAsset<T>*>(clip.asset.Get())) {
                asset->StartTime = clip.start;
                asset->DurationInTrack = clip.duration;
            }
        }
        return GenerateMixer(director, inputCount);
    }

    /// None by default: the clips' behaviours do the work.
    virtual Ptr<TrackMixer> GenerateMixer(PlayableDirector& /*director*/, int /*inputCount*/) { return nullptr; }
};

/// A name that a clip gives an object, looked up through the director.
template <class T>
struct ExposedReference {
    std::string exposedName;

    /// The named object as a T, or the first T on it; null when the director names nothing so.
    T* Resolve(const PlayableDirector* resolver) const {
        return resolver ? BoundAs<T>(resolver->GetReferenceValue(exposedName)) : nullptr;
    }
};

class TimelineMarkerBehaviour : public TimelineBehaviour<TimelineMarkerBehaviour> {};

/// A named section of a timeline: the clip's name is the marker's.
class TimelineMarkerAsset : public TimelineAsset<TimelineMarkerBehaviour> {};

/// The sections that a TimelineController plays by name. In content, `<MarkerTrack>`.
class TimelineMarkerTrack : public TimelineTrack<TimelineMarkerBehaviour> {
public:
    Ptr<PlayableAsset> ReadClip(const Node& clip) override;
};

} // namespace velmora
