#pragma once

#include "engine/core/Math.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// The blast of a board bomb. The board waits for its first half.
class BoardAnimationBoardBomb : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationBoardBomb, BoardAnimationBasic)

public:
    static void CreateAndRegister(Vec3 position);

    void NonBlockingAnimationOk();

private:
    Routine Run() override;
};

} // namespace velmora
