#pragma once

#include "engine/core/Math.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class Animator;

/// The blast of a bomb in the Collapse rulesets, in one of three sizes.
class BoardAnimationCollapseBomb : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationCollapseBomb, BoardAnimationBasic)

public:
    /// Throws std::out_of_range unless the type is SquareBomb, Bomb or LargeBomb.
    static void CreateAndRegister(Vec3 position, float delay, SpecialTileType type);

    /// For the clip, at the moment from which the board need not wait.
    void NonBlockingAnimationOk();

private:
    Routine Run() override;

    Ref<GameObject> _pfxContainer;
    Ref<Animator> _animator;
    float _delay = 0;
    std::string _sfxFileName;
    std::string _hapticFileName;
};

} // namespace velmora
