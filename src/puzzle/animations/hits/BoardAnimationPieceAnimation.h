#pragma once

#include "engine/core/Math.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class Animator;
class Renderer;

NAMED_ENUM(PieceAnimationType, None, Match, CrossTrigger, CrossHit, PlusTrigger, RainbowTrigger, RainbowHit,
           RocketTrigger, JumboTrigger);

/// A stand-in for a piece that shows how it was hit or set off.
class BoardAnimationPieceAnimation : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationPieceAnimation, BoardAnimationBasic)

public:
    /// Does nothing for None.
    static void CreateAndRegister(PieceAnimationType type, Vec3 position, float delay, TileColor color, bool isJumbo,
                                  bool blockingAnimation);

    /// For the clip, at the moment from which the board need not wait.
    void NonBlockingAnimationOk();

private:
    void Configure(PieceAnimationType type, float delay, TileColor color, bool isJumbo);
    Routine Run() override;

    Ref<Renderer> _tileRenderer;
    /// A glow drawn over the piece.
    Ref<Renderer> _tileAddRenderer;
    Ref<Animator> _animator;
    float _delay = 0;
    std::string _hitParticleName;
};

} // namespace velmora
