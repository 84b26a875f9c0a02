#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/Timeline.h"

namespace velmora {

NAMED_ENUM(DirectorUpdateMode, GameTime, Manual);
NAMED_ENUM(PlayState, Paused, Playing);

/// What a track is bound to as a T: itself, or the first T on a bound scene object; null when it is neither.
template <class T>
T* BoundAs(Object* bound) {
    if (auto* object = dynamic_cast<GameObject*>(bound)) {
        return object->GetComponent<T>().Get();
    }
    return dynamic_cast<T*>(bound);
}

/// A track's object, by the track's name.
struct DirectorBinding {
    DESCRIBED_RECORD(DirectorBinding)
    std::string track;
    Ref<Object> target;
};

/// An object that clips name, by the name they give it.
struct ExposedReferenceEntry {
    DESCRIBED_RECORD(ExposedReferenceEntry)
    std::string name;
    Ref<Object> target;
};

/// The handlers that answer one signal.
struct SignalReaction {
    DESCRIBED_RECORD(SignalReaction)
    std::string signal;
    BoundEvent<> react;
};

/// Plays a timeline on the objects that its tracks are bound to. In the manual mode only Evaluate moves what the
/// tracks drive, and time stands still unless its owner sets it; with game time the director moves on by itself, tells
/// the signals that it passes, and holds at the end.
class PlayableDirector : public Component {
    DESCRIBED(PlayableDirector, Component)

public:
    const Ptr<Timeline>& GetTimeline() const { return _timeline; }
    /// Throws the graph away; it is built again when next needed.
    void SetTimeline(Ptr<Timeline> timeline);
    double Time() const { return _time; }
    void SetTime(double time) { _time = time; }
    double Duration() const { return _timeline ? _timeline->Duration() : 0; }
    DirectorUpdateMode TimeUpdateMode() const { return _timeUpdateMode; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { _timeUpdateMode = mode; }
    PlayState State() const { return _state; }
    bool IsPlaying() const { return _state == PlayState::Playing; }

    void Play();
    void Pause();
    /// Pauses, goes back to the start and throws the graph away.
    void Stop();
    /// Applies every track at the current time, without telling signals.
    void Evaluate();

    /// What a track drives and signals tell; may be absent.
    Object* GetGenericBinding(const TrackAsset& track) const;
    void SetGenericBinding(std::string_view track, const Ref<Object>& target);
    /// The exposed reference of that name; absent when none is set.
    Object* GetReferenceValue(std::string_view name) const;
    void SetReferenceValue(std::string_view name, const Ref<Object>& target);

    void Update() override;

private:
    struct TrackState {
        Ptr<TrackAsset> track;
        Ptr<TrackMixer> mixer;
        std::vector<TrackMixer::Input> inputs;
    };

    void BuildGraph();

    Ptr<Timeline> _timeline;
    double _time = 0;
    DirectorUpdateMode _timeUpdateMode = DirectorUpdateMode::GameTime;
    PlayState _state = PlayState::Paused;
    bool _playOnAwake = false;
    std::vector<DirectorBinding> _bindings;
    std::vector<ExposedReferenceEntry> _references;
    std::vector<TrackState> _graph;
    bool _graphBuilt = false;

public:
    void Awake() override;
};

/// Answers the signals of the tracks bound to it: each reaction lists handlers, as an event does.
class SignalReceiver : public Component {
    DESCRIBED(SignalReceiver, Component)

public:
    /// Runs the reactions to the emitter's signal, then tells the code that listens.
    void OnNotify(const SignalEmitter& emitter);
    Signal<std::string>& Notified() { return _notified; }

private:
    std::vector<SignalReaction> _reactions;
    Signal<std::string> _notified;
};

} // namespace velmora
