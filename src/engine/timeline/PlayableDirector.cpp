/*
 * Turns a timeline's tracks into a graph of clip behaviours and mixers and runs it at the current
 * time. Play and Evaluate build the graph when there is none, and it stays until the timeline is
 * replaced or the director stops. An evaluation goes track by track: it weighs the clips, runs the
 * behaviours of those under the playhead, then the mixer, handing both the object bound to the
 * track's name. Signals are told by the game-time update, after the evaluation.
 */
#include "engine/timeline/PlayableDirector.h"

#include "engine/core/Time.h"
#include "engine/timeline/TimelineUtils.h"

namespace velmora {

namespace {

/// Replaces the target of the entry of that name, or adds one.
template <class Entry>
void SetByName(std::vector<Entry>& entries, std::string Entry::* key, std::string_view name,
               const Ref<Object>& target) {
    // Only the first entry of the name changes, which is also the one that the lookups return.
    for (Entry& entry : entries) {
        if (entry.*key == name) {
            entry.target = target;
            return;
        }
    }
    Entry& added = entries.emplace_back();
    added.*key = std::string(name);
    added.target = target;
}

} // namespace

void PlayableDirector::Awake() {
    if (_playOnAwake) {
        Play();
    }
}

void PlayableDirector::SetTimeline(Ptr<Timeline> timeline) {
    _timeline = std::move(timeline);
    _graph.clear();
    _graphBuilt = false;
}

// Goes on from the current time and does not rewind: at the end of the timeline, the next
// game-time update pauses again unless the time was set back.
void PlayableDirector::Play() {
    BuildGraph();
    _state = PlayState::Playing;
}

void PlayableDirector::Pause() {
    _state = PlayState::Paused;
}

void PlayableDirector::Stop() {
    _state = PlayState::Paused;
    _time = 0;
    _graph.clear();
    _graphBuilt = false;
}

void PlayableDirector::BuildGraph() {
    if (_graphBuilt) {
        return;
    }
    // Set before the tracks make their parts, so that a call back into BuildGraph from one of them
    // returns at once.
    _graphBuilt = true;
    _graph.clear();
    for (const Ptr<TrackAsset>& track : _timeline ? _timeline->OutputTracks() : std::vector<Ptr<TrackAsset>>()) {
        TrackState state{track, nullptr, {}};
        for (const TimelineClip& clip : track->clips) {
            // The input points into the track's own clip list, so clips must not be added or
            // removed while the graph stands.
            state.inputs.push_back({&clip, 0, 0, track->CreateClipBehaviour(clip, *this)});
        }
        state.mixer = track->CreateTrackMixer(*this, static_cast<int>(state.inputs.size()));
        _graph.push_back(std::move(state));
    }
}

void PlayableDirector::Evaluate() {
    BuildGraph();
    const double end = Duration();
    for (TrackState& state : _graph) {
        for (TrackMixer::Input& input : state.inputs) {
            const TimelineClip& clip = *input.clip;
            // A clip covers its start and not its end, except the clip that ends the timeline, so that its last
            // frame is shown.
            const bool inside =
                _time >= clip.start && (_time < clip.End() || (_time == clip.End() && clip.End() == end));
            // With clips at 0 to 2 and 2 to 5 in a timeline of 5 s, time 2 gives the weights 0 and
            // 1, and time 5 still gives the second clip 1.
            input.weight = inside ? 1.f : 0.f;
            input.localTime = std::clamp(_time - clip.start, 0.0, clip.duration);
        }
        // A second pass, so that the track's inputs all have their new weights before a behaviour
        // runs.
        for (TrackMixer::Input& input : state.inputs) {
            if (input.weight > 0 && input.behaviour) {
                input.behaviour->ProcessFrame({this, input.localTime, GetGenericBinding(*state.track)});
            }
        }
        // Runs with all weights at 0 too, so the mixer also hears of frames that lie between
        // clips.
        if (state.mixer) {
            state.mixer->ProcessFrame({this, _time, GetGenericBinding(*state.track), &state.inputs});
        }
    }
}

void PlayableDirector::Update() {
    if (_timeUpdateMode != DirectorUpdateMode::GameTime || !IsPlaying()) {
        return;
    }
    const double from = _time;
    // A step past the end is cut to it, so the last evaluation is at the end exactly: 4.9 plus 0.2
    // gives 5 in a timeline of 5 s.
    _time = std::min(_time + Time::DeltaTime(), Duration());
    Evaluate();
    TimelineUtils::TriggerSignals(*this, from, _time);
    if (_time >= Duration()) {
        Pause();
    }
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset& track) const {
    for (const DirectorBinding& binding : _bindings) {
        if (binding.track == track.name) {
            return binding.target.Get();
        }
    }
    return nullptr;
}

void PlayableDirector::SetGenericBinding(std::string_view track, const Ref<Object>& target) {
    SetByName(_bindings, &DirectorBinding::track, track, target);
}

Object* PlayableDirector::GetReferenceValue(std::string_view name) const {
    for (const ExposedReferenceEntry& reference : _references) {
        if (reference.name == name) {
            return reference.target.Get();
        }
    }
    return nullptr;
}

void PlayableDirector::SetReferenceValue(std::string_view name, const Ref<Object>& target) {
    SetByName(_references, &ExposedReferenceEntry::name, name, target);
}

void SignalReceiver::OnNotify(const SignalEmitter& emitter) {
    for (SignalReaction& reaction : _reactions) {
        if (reaction.signal == emitter.signal) {
            reaction.react.Invoke();
        }
    }
    // Told whether or not a reaction matched.
    _notified.Invoke(emitter.signal);
}

DESCRIBE(DirectorBinding) {
    FIELD(track);
    OPTIONAL_FIELD(target);
}

DESCRIBE(ExposedReferenceEntry) {
    FIELD(name);
    OPTIONAL_FIELD(target);
}

DESCRIBE(SignalReaction) {
    FIELD(signal);
    OPTIONAL_FIELD(react);
}

DESCRIBE(PlayableDirector) {
    NAMED_PROPERTY("timeline", GetTimeline, SetTimeline);
    NAMED_PROPERTY("timeUpdateMode", TimeUpdateMode, SetTimeUpdateMode);
    OPTIONAL_FIELD(_playOnAwake);
    OPTIONAL_FIELD(_bindings);
    OPTIONAL_FIELD(_references);
}

DESCRIBE(SignalReceiver) {
    OPTIONAL_FIELD(_reactions);
}

} // namespace velmora
