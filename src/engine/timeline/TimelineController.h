#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <functional>
#include <limits>

namespace velmora {

class PlayableDirector;

/// Takes the director beside it off the clock and moves it itself once a frame, so that it can play a named section,
/// loop it or stop at its end with an action, and pass through every frame and signal that a large step of time would
/// skip.
class TimelineController : public Component {
    DESCRIBED(TimelineController, Component)

public:
    /// Found on the same object on first use; may be absent.
    PlayableDirector* Director();

    void Play(double startTime, double endTime, bool loop, bool stopBeforeLastFrame,
              std::function<void()> onCompleteAction = nullptr);
    /// Plays one marker's section. Unless `keepPlaying`, first stops and scrubs from the start to it.
    void Play(std::string_view markerName, bool loop, bool stopBeforeLastFrame, bool keepPlaying,
              std::function<void()> onCompleteAction = nullptr);
    /// Plays from the start of one marker to the end of another.
    void Play(std::string_view startMarkerName, std::string_view endMarkerName, bool loop, bool stopBeforeLastFrame,
              bool keepPlaying, std::function<void()> onCompleteAction = nullptr);

    bool TryGetTimeAtMarker(std::string_view markerName, double& startTime, double& endTime);
    bool ScrubFromBeginningToMarker(std::string_view markerName);
    void Seek(double toTime);
    /// Evaluates the director, then tells OnEvaluate.
    void Evaluate();
    /// Plays on through the section's end without wrapping or pausing.
    void StopLooping();
    void ResetStartEndTime();

    Signal<>& OnEvaluate() { return _onEvaluate; }
    bool IsLooping() const { return _isLooping; }
    double PlayStartTime() const { return _playStartTime; }
    double PlayEndTime() const { return _playEndTime; }
    void SetEnsureAllFramesPlay(bool ensure) { _ensureAllFramesPlay = ensure; }

    void Awake() override;
    /// Moves the director on, after every other component's frame.
    void LateUpdate() override;
    /// The same with a given step, for a frame of that length.
    void Advance(double frameSeconds);

private:
    Signal<> _onEvaluate;
    bool _ensureAllFramesPlay = true;
    Ref<PlayableDirector> _director;
    double _playStartTime = 0;
    double _playEndTime = std::numeric_limits<double>::max();
    std::function<void()> _onPlayComplete;
    bool _isLooping = false;
    double _lastDirectorTime = 0;
};

} // namespace velmora
