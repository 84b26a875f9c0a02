#pragma once

#include "engine/animation/StateBehaviour.h"

namespace velmora {

class CellCTABehaviour;

/// The icon's first state: hidden for a short, random moment, so that a room's icons do not all pop up at once.
class CellCTAStartStateMachineBehaviour : public StateBehaviour {
    DESCRIBED(CellCTAStartStateMachineBehaviour, StateBehaviour)

public:
    static constexpr float kShortestDelay = 0.1f;
    static constexpr float kLongestDelay = 0.6f;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    float _startTime = 0;
    float _randomTimeOffset = 0;
    CellCTABehaviour* _cta = nullptr;
};

/// The icon at rest: its bounce starts over.
class CellCTAIdleStateMachineBehaviour : public StateBehaviour {
    DESCRIBED(CellCTAIdleStateMachineBehaviour, StateBehaviour)

public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

} // namespace velmora
