#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Adds up the game time that the board spends in each state, for inspection.
class BoardStateProfiler {
public:
    void StartProfiling();
    void StopProfiling() { _profiling = false; }
    void TransitionToState(BoardStateName nextState);
    /// Logs a line for each state that has been left, and the total.
    void OutputSummary() const;

private:
    bool _profiling = false;
    std::optional<BoardStateName> _currentState;
    float _currentStateStartTime = 0;
    float _startTime = 0;
    OrderedMap<BoardStateName, float> _states;
};

} // namespace velmora
