/*
 * Plays sections of a director's timeline, given by times or by marker clips, with the director in
 * manual mode so that this code moves its time. The overloads by marker end in the one by times,
 * which stores the section and shows its first frame. LateUpdate then steps the time, tells the
 * signals passed, and loops or pauses at the section's end. The time reached is kept between
 * frames and put back before each step, so a time set from elsewhere during play does not last.
 */
#include "engine/timeline/TimelineController.h"

#include "engine/core/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineClipModel.h"
#include "engine/timeline/TimelineUtils.h"

namespace velmora {

namespace {

/// A hair before the section's end, as a float, so that its last frame is not shown.
constexpr double kBeforeLastFrame = 0.001f;

} // namespace

// Looked up on first use and kept; while there is none, each call looks again.
PlayableDirector* TimelineController::Director() {
    if (!_director) {
        _director = GetComponent<PlayableDirector>();
    }
    return _director.Get();
}

void TimelineController::Awake() {
    PlayableDirector* director = Director();
    if (!director) {
        return;
    }
    director->Stop();
    director->SetTime(0);
    ResetStartEndTime();
    // In game time the director's own Update would move the time as well, on top of Advance.
    director->SetTimeUpdateMode(DirectorUpdateMode::Manual);
}

void TimelineController::Play(double startTime, double endTime, bool loop, bool stopBeforeLastFrame,
                              std::function<void()> onCompleteAction) {
    PlayableDirector* director = Director();
    if (!director) {
        Log::Error("{0} has no director to play", ObjectName());
        return;
    }
    _isLooping = loop;
    _playStartTime = startTime;
    // A section from 2 to 5 then ends at about 4.999, before a clip that starts at 5 can show.
    _playEndTime = stopBeforeLastFrame ? endTime - kBeforeLastFrame : endTime;
    _onPlayComplete = std::move(onCompleteAction);
    director->SetTime(_playStartTime);
    _lastDirectorTime = _playStartTime;
    // Comes before the director plays, so if it was paused, behaviours that do not work while
    // paused skip this first frame.
    Evaluate();
    if (!director->IsPlaying()) {
        director->Play();
    }
}

void TimelineController::Play(std::string_view markerName, bool loop, bool stopBeforeLastFrame, bool keepPlaying,
                              std::function<void()> onCompleteAction) {
    PlayableDirector* director = Director();
    if (!director) {
        return;
    }
    double start = 0;
    double end = 0;
    // Stops before the marker is looked up: an unknown name leaves the director at 0 and paused,
    // while with keepPlaying the current section simply goes on.
    if (!keepPlaying) {
        director->Stop();
    }
    if (!TryGetTimeAtMarker(markerName, start, end)) {
        return;
    }
    if (!keepPlaying) {
        // Runs through the time before the section, from the 0 that Stop went back to, before the
        // section itself starts.
        TimelineUtils::Scrub(*director, 0, start);
    }
    Play(start, end, loop, stopBeforeLastFrame, std::move(onCompleteAction));
    Log::Info("playing between {0}:{1} with looping set to {2}", markerName, start, loop);
}

void TimelineController::Play(std::string_view startMarkerName, std::string_view endMarkerName, bool loop,
                              bool stopBeforeLastFrame, bool keepPlaying, std::function<void()> onCompleteAction) {
    PlayableDirector* director = Director();
    if (!director) {
        return;
    }
    if (!keepPlaying) {
        director->Stop();
    }
    double start = 0;
    double startEnd = 0;
    double endStart = 0;
    double end = 0;
    // The section runs from the start of the first marker to the end of the second: markers at 1
    // to 2 and 4 to 6 play 1 to 6, and the two inner times go unused.
    if (!TryGetTimeAtMarker(startMarkerName, start, startEnd) || !TryGetTimeAtMarker(endMarkerName, endStart, end)) {
        return;
    }
    if (!keepPlaying) {
        TimelineUtils::Scrub(*director, 0, start);
    }
    Play(start, end, loop, stopBeforeLastFrame, std::move(onCompleteAction));
    Log::Info("playing between {0}:{1} and {2}:{3} with looping set to {4}", startMarkerName, start, endMarkerName, end,
              loop);
}

// The first clip of that name in track order wins. On failure both times are 0, and only a missing
// director or timeline is logged, not an unknown name.
bool TimelineController::TryGetTimeAtMarker(std::string_view markerName, double& startTime, double& endTime) {
    startTime = 0;
    endTime = 0;
    PlayableDirector* director = Director();
    if (!director || !director->GetTimeline()) {
        Log::Error("{0} found no valid timeline asset to look for the marker \"{1}\" in", ObjectName(), markerName);
        return false;
    }
    for (const Ptr<TrackAsset>& track : director->GetTimeline()->OutputTracks()) {
        if (!track.As<TimelineMarkerTrack>()) {
            continue;
        }
        for (const TimelineClip& clip : track->clips) {
            if (clip.asset && clip.displayName == markerName) {
                startTime = clip.start;
                endTime = clip.End();
                return true;
            }
        }
    }
    return false;
}

bool TimelineController::ScrubFromBeginningToMarker(std::string_view markerName) {
    double start = 0;
    double end = 0;
    if (!TryGetTimeAtMarker(markerName, start, end)) {
        return false;
    }
    // A marker was found, so there is a director and the pointer needs no check.
    TimelineUtils::Scrub(*Director(), 0, start);
    return true;
}

void TimelineController::Seek(double toTime) {
    if (PlayableDirector* director = Director()) {
        director->SetTime(toTime);
        Evaluate();
    }
}

void TimelineController::Evaluate() {
    if (PlayableDirector* director = Director()) {
        director->Evaluate();
    }
    _onEvaluate.Invoke();
}

// Lifts the section's end as well: the time runs on past it without pausing there or calling the
// action, until another Play sets a section.
void TimelineController::StopLooping() {
    _isLooping = false;
    ResetStartEndTime();
}

void TimelineController::ResetStartEndTime() {
    _playStartTime = 0;
    _playEndTime = std::numeric_limits<double>::max();
}

void TimelineController::LateUpdate() {
    Advance(Time::DeltaTime());
}

void TimelineController::Advance(double frameSeconds) {
    PlayableDirector* director = Director();
    if (!director) {
        return;
    }
    if (director->IsPlaying()) {
        director->SetTime(_lastDirectorTime);
        const double target = director->Time() + static_cast<float>(frameSeconds);
        if (_ensureAllFramesPlay) {
            // Hands over the controller's own Evaluate, so that its listeners are told during the
            // scrub too.
            TimelineUtils::Scrub(*director, director->Time(), target, [this] { Evaluate(); });
        } else {
            Seek(target);
        }
        TimelineUtils::TriggerSignals(*director, _lastDirectorTime, target);
        if (director->Time() >= _playEndTime) {
            // The overshoot is dropped, not carried into the next pass: in a loop from 2 to 5, a
            // step to 5.03 goes on from 2, not 2.03. The evaluation below then shows the corrected
            // time.
            director->SetTime(_playEndTime);
            if (_isLooping) {
                director->SetTime(_playStartTime);
            } else {
                director->Pause();
            }
            Evaluate();
            // Kept after the call, so a looping section runs its action at the end of each pass.
            if (_onPlayComplete) {
                // The action may start another section, which replaces this one.
                std::function<void()> action = _onPlayComplete;
                action();
            }
        }
    }
    // Read back from the director, since the action may have moved it. While paused this also
    // takes up a time set from outside, and play resumes from there.
    _lastDirectorTime = director->Time();
}

DESCRIBE(TimelineController) {
    OPTIONAL_FIELD(_ensureAllFramesPlay);
}

} // namespace velmora
