#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// Moves the visible window of a tall board from one row to another.
class BoardAnimationScroll : public BoardAnimationBasic {
public:
    static Ref<BoardAnimationScroll> Create(int initialTopVisibleRow, int finalTopVisibleRow, float delay,
                                            const Action<>& action);

private:
    Routine Run() override;

    int _initialTopVisibleRow = 0;
    int _finalTopVisibleRow = 0;
    float _delay = 0;
    Action<> _action;
};

} // namespace velmora
