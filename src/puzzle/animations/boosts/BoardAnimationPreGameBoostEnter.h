#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class Animator;
class Boost;
class Image;
class ParticleSystem;

/// Boosts that come from outside the board arriving on it: their pictures pop up in the middle of the screen, fly on
/// arcs to where each boost will act, land, and only then are the boosts applied, with a short shake.
class BoardAnimationPreGameBoostEnter : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationPreGameBoostEnter, BoardAnimationBasic)

public:
    static constexpr float kFlightTime = 0.25f;

    /// Registered blocking.
    static void CreateAndRegister(std::vector<Ptr<Boost>> boosts);

    /// Sorts the boosts by item id and shows their pictures.
    void Configure(std::vector<Ptr<Boost>> boosts);
    void PlayBoostSpawningSFX();
    void PlayBoostLandingSFX();

private:
    Routine Run() override;

    Ref<Animator> _animator;
    std::vector<Ref<Image>> _boostTileImages;
    std::vector<Ptr<Boost>> _boosts;
};

/// Fits four particle borders around the visible board, each time it is switched on.
class BoostBorderParticleBehaviour : public Component {
    DESCRIBED(BoostBorderParticleBehaviour, Component)

private:
    void OnEnable() override;

    Ref<ParticleSystem> _left;
    Ref<ParticleSystem> _right;
    Ref<ParticleSystem> _top;
    Ref<ParticleSystem> _bottom;
};

} // namespace velmora
