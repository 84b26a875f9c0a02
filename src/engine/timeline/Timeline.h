#pragma once

#include "engine/assets/Asset.h"

#include <functional>

namespace velmora {

class Node;
class PlayableDirector;
class TrackAsset;

/// What a clip plays. Each kind of track reads its own clips' assets.
class PlayableAsset : public Object {};

/// A span of a track.
struct TimelineClip {
    double start = 0;
    double duration = 0;
    std::string displayName;
    /// May be absent.
    Ptr<PlayableAsset> asset;

    double End() const { return start + duration; }
};

/// A point on a track that tells the track's bound signal receiver something. `signal` is empty when the emitter names
/// no signal.
struct SignalEmitter {
    double time = 0;
    std::string signal;
};

/// The state that a track keeps for one of its clips, told of each frame in which the playhead is inside the clip.
class ClipBehaviour : public Object {
public:
    struct Frame {
        PlayableDirector* director = nullptr;
        /// The playhead's time inside the clip.
        double localTime = 0;
        /// What the track is bound to; may be absent.
        Object* playerData = nullptr;
    };

    virtual void ProcessFrame(const Frame& frame) = 0;
};

/// How the clips of a track are blended, frame by frame, into what the track drives.
class TrackMixer : public Object {
public:
    struct Input {
        const TimelineClip* clip = nullptr;
        /// 1 while the playhead is inside the clip, else 0.
        float weight = 0;
        /// The playhead's time inside the clip, from 0 to its duration.
        double localTime = 0;
        /// The state that the track made for the clip; may be absent.
        Ptr<ClipBehaviour> behaviour;
    };

    struct Frame {
        PlayableDirector* director = nullptr;
        /// The director's time.
        double time = 0;
        /// What the track is bound to; may be absent.
        Object* boundObject = nullptr;
        std::vector<Input>* inputs = nullptr;
    };

    virtual void ProcessFrame(const Frame& frame) = 0;
};

/// A row of clips and markers, bound by its name to an object through the director.
class TrackAsset : public Object {
public:
    /// Makes a track from its element; each kind of track registers itself under its element's name.
    using Maker = Ptr<TrackAsset> (*)();
    struct Registration {
        Registration(const char* element, Maker maker);
    };
    static Ptr<TrackAsset> Make(std::string_view element);

    /// Reads the name, the clips (`<Clip name start duration .../>`) and the signals (`<Signal time name/>`). Throws
    /// ContentError.
    virtual void Read(const Node& element);
    /// The asset of a clip from its element; none by default.
    virtual Ptr<PlayableAsset> ReadClip(const Node& clip);
    /// The state of one clip, made when the director builds its graph; none by default.
    virtual Ptr<ClipBehaviour> CreateClipBehaviour(const TimelineClip& clip, PlayableDirector& director);
    /// Absent when the track drives nothing.
    virtual Ptr<TrackMixer> CreateTrackMixer(PlayableDirector& director, int inputCount);

    std::string name;
    std::vector<TimelineClip> clips;
    std::vector<SignalEmitter> markers;
};

/// Tracks of clips and markers that a director plays. In content, `<Timeline>` (docs/content/timeline.md).
class Timeline : public Asset {
public:
    static constexpr std::string_view kKind = "timeline";
    static Ptr<Timeline> Load(const AssetSource& source);
    /// Throws ContentError.
    static Ptr<Timeline> FromNode(const Node& node);

    /// The end of the last clip or marker, unless the content gives a duration.
    double Duration() const;
    const std::vector<Ptr<TrackAsset>>& OutputTracks() const { return _tracks; }
    void AddTrack(Ptr<TrackAsset> track) { _tracks.push_back(std::move(track)); }
    void SetDuration(double duration) { _duration = duration; }

private:
    std::vector<Ptr<TrackAsset>> _tracks;
    std::optional<double> _duration;
};

#define TIMELINE_TRACK(element, Class)                                                                                 \
    static const ::velmora::TrackAsset::Registration VELMORA_JOIN(trackRegistration, __COUNTER__)(                     \
        element, []() -> ::velmora::Ptr<::velmora::TrackAsset> { return ::velmora::New<Class>(); })

} // namespace velmora
