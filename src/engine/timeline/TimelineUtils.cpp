/*
 * Moves a director through time in small jumps with an evaluation at each, and separately notifies
 * signal receivers for a span of time. Scrub walks 1/60 s frames when the distance is one second
 * or less; beyond that it visits only the stops that GetUsefulClipAndSignalTimes collects from the
 * timeline. Both ways finish on the target time itself. TriggerSignals stands apart: Scrub does
 * not call it, and it leaves the director's time alone.
 */
#include "engine/timeline/TimelineUtils.h"

#include "engine/app/Application.h"
#include "engine/timeline/PlayableDirector.h"

namespace velmora::TimelineUtils {

namespace {

// In seconds. A clip that ends at 2 is visited at 1.9999, while the playhead is still inside it.
constexpr double kBeforeClipEnd = 0.0001;

// The time is set first because the evaluation, whether the director's own or the override, takes
// no time argument.
void SetAndEvaluate(PlayableDirector& director, double time, const std::function<void()>& evaluateOverride) {
    director.SetTime(time);
    if (evaluateOverride) {
        evaluateOverride();
    } else {
        director.Evaluate();
    }
}

} // namespace

void Scrub(PlayableDirector& director, double fromTime, double toTime, const std::function<void()>& evaluateOverride) {
    // From 0 to 5, with a clip ending at 2 and a signal at 3, this evaluates 1.9999, 3 and 5.
    // Without a timeline the list is empty and only toTime is evaluated.
    if (std::abs(fromTime - toTime) > 1) {
        for (double time : GetUsefulClipAndSignalTimes(&director, fromTime, toTime)) {
            SetAndEvaluate(director, time, evaluateOverride);
        }
        SetAndEvaluate(director, toTime, evaluateOverride);
        return;
    }
    const bool forward = fromTime < toTime;
    SetAndEvaluate(director, fromTime, evaluateOverride);
    double boundary = std::ceil(fromTime * DefaultFPS) / DefaultFPS;
    // A short forward move must not overshoot: from 0.501 to 0.51 the next frame is 31/60, about
    // 0.5167, so the boundary drops to 0.51 and no steps remain.
    if ((forward && toTime < boundary) || (!forward && toTime > boundary)) {
        boundary = toTime;
    }
    SetAndEvaluate(director, boundary, evaluateOverride);
    // Narrowing to float drops the noise of double arithmetic, which could turn 5 steps into 6.
    // From 0.51 to 0.6 the boundary is 31/60, so the loop covers 31/60 to 35/60, and the call
    // after it lands on 0.6.
    const auto steps = static_cast<int>(std::ceil(static_cast<float>(std::abs(toTime - boundary) * DefaultFPS)));
    const double step = (boundary < toTime ? 1.0 : -1.0) / DefaultFPS;
    for (int k = 0; k < steps; ++k) {
        const double time = std::clamp(boundary + k * step, std::min(fromTime, toTime), std::max(fromTime, toTime));
        SetAndEvaluate(director, time, evaluateOverride);
    }
    SetAndEvaluate(director, toTime, evaluateOverride);
}

void TriggerSignals(PlayableDirector& director, double fromTime, double toTime) {
    if (!director.GetTimeline()) {
        Log::Error("{0} plays no timeline, so it has no signals to trigger", director.ObjectName());
        return;
    }
    // The direction of travel is dropped here, so moving from 3 to 2 notifies the same signals as
    // 2 to 3, in the same order: by track, then as the markers are stored.
    const double low = static_cast<float>(std::min(fromTime, toTime));
    const double high = static_cast<float>(std::max(fromTime, toTime));
    for (const Ptr<TrackAsset>& track : director.GetTimeline()->OutputTracks()) {
        auto* receiver = BoundAs<SignalReceiver>(director.GetGenericBinding(*track));
        if (!receiver) {
            continue;
        }
        for (const SignalEmitter& emitter : track->markers) {
            // The range excludes its start and includes its end, so consecutive calls for 1 to 2
            // and 2 to 3 notify a signal at 2 once, in the first call.
            if (emitter.signal.empty() || emitter.time <= low || emitter.time > high) {
                continue;
            }
            // While a scene is baked nothing answers; the signal is only named.
            if (Application::IsPlaying()) {
                receiver->OnNotify(emitter);
            } else {
                Log::Info("Emitting signal {0}", emitter.signal);
            }
        }
    }
}

std::vector<double> GetUsefulClipAndSignalTimes(const PlayableDirector* director, double rangeStart, double rangeEnd) {
    std::vector<double> times;
    if (!director) {
        Log::Error("No director is assigned, so there are no times to scrub through");
        return times;
    }
    if (!director->GetTimeline()) {
        Log::Error("{0} has no valid timeline to scrub through", director->ObjectName());
        return times;
    }
    const bool forward = rangeStart < rangeEnd;
    const double low = std::min(rangeStart, rangeEnd);
    const double high = std::max(rangeStart, rangeEnd);
    auto take = [&](double time) {
        // Duplicates are matched by exact equality: two clips that end together give one stop, but
        // going forwards a signal at that same end adds another, 0.0001 later.
        if (time >= low && time <= high && std::ranges::find(times, time) == times.end()) {
            times.push_back(time);
        }
    };
    for (const Ptr<TrackAsset>& track : director->GetTimeline()->OutputTracks()) {
        for (const TimelineClip& clip : track->clips) {
            take(forward ? clip.End() - kBeforeClipEnd : clip.start);
        }
        for (const SignalEmitter& marker : track->markers) {
            take(marker.time);
        }
    }
    if (forward) {
        std::ranges::sort(times);
    } else {
        std::ranges::sort(times, std::greater<>());
    }
    return times;
}

} // namespace velmora::TimelineUtils
