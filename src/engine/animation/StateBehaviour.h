#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/types/TypeInfo.h"

namespace velmora {

class Animator;

/// Code attached to a state of an animator controller. Every animator has its own instances. A subclass is a
/// described type, so that a controller can name it and set its fields.
class StateBehaviour : public Described {
    DESCRIBED(StateBehaviour, Described)

public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// In each step after the one that entered the state; the two below follow it.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateMove(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateIK(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// Only on the way to a state: not when the animator is switched off, reset or destroyed.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

} // namespace velmora
