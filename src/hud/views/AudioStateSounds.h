#pragma once

#include "engine/animation/StateBehaviour.h"

namespace velmora {

/// Plays one sound as its animator state begins and another as it ends; an empty name plays nothing.
class AudioPlaySFXOnStateChange : public StateBehaviour {
    DESCRIBED(AudioPlaySFXOnStateChange, StateBehaviour)
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    std::string enterStateClipName;
    std::string exitStateClipName;
};

/// Plays its sound the first time its animator state begins, and never again for this animator.
class AudioPlaySFXStateMachineBehavior : public StateBehaviour {
    DESCRIBED(AudioPlaySFXStateMachineBehavior, StateBehaviour)
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    std::string clipName;
};

} // namespace velmora
