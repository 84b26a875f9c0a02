/*
 * Charges elapsed time to a state only when it is left, so at output the state still current
 * counts towards the total but not yet in its own line.
 */
#include "puzzle/states/BoardStateProfiler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace velmora {

void BoardStateProfiler::StartProfiling() {
    *this = {};
    _profiling = true;
    _startTime = Time::Now();
}

void BoardStateProfiler::TransitionToState(BoardStateName nextState) {
    if (!_profiling || _currentState == nextState) {
        return;
    }
    if (_currentState) {
        _states[*_currentState] += Time::Now() - _currentStateStartTime;
    }
    // The first transition after a start has no earlier state to charge.
    _currentState = nextState;
    _currentStateStartTime = Time::Now();
}

void BoardStateProfiler::OutputSummary() const {
    for (const auto& [name, seconds] : _states) {
        Log::Info("{0} {1:F2}", name, seconds);
    }
    Log::Info("Total: {0:F2}", Time::Now() - _startTime);
}

} // namespace velmora
