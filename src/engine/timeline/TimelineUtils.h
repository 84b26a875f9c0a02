#pragma once

#include <functional>
#include <vector>

namespace velmora {

class PlayableDirector;

/// Moving a director through time without skipping what lies between.
namespace TimelineUtils {

/// The step of scrubbing, in frames a second.
inline constexpr int DefaultFPS = 60;

/// Evaluates at every 1/60 s frame between the two times, or, over more than a second, at every useful time between
/// them; then at `toTime`. Without an override each step evaluates the director.
void Scrub(PlayableDirector& director, double fromTime, double toTime,
           const std::function<void()>& evaluateOverride = nullptr);
/// Tells the bound receivers of every signal after the earlier time and up to the later one.
void TriggerSignals(PlayableDirector& director, double fromTime, double toTime);
/// Just before each clip's end going forwards (its start going back) and each signal's time, inside the range, in
/// the direction of travel, each once.
std::vector<double> GetUsefulClipAndSignalTimes(const PlayableDirector* director, double rangeStart, double rangeEnd);

} // namespace TimelineUtils

} // namespace velmora
