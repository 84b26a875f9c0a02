#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// Shows nothing: it holds its place in a list for a time, and then runs an action if it has one.
class BoardAnimationDelayedAction : public BoardAnimationBasic {
public:
    static Ref<BoardAnimationDelayedAction> Create(float delay, const Action<>& action = {});

    void Cancel();

private:
    Routine Run() override;

    float _delay = 0;
    Action<> _action;
};

} // namespace velmora
