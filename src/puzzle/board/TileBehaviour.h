#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Animator;
class TileSkewBehaviour;

/// The view of a tile: it moves to the tile's destination, lands, and shows the hint. The kind's picture is its first
/// child. It is enabled only while the tile is not idle.
class TileBehaviour : public Component {
    DESCRIBED(TileBehaviour, Component)

public:
    Ptr<Tile> tile;
    /// The height of the cell that a new view drops into from outside the board. It grows to full size on the way.
    std::optional<float> entranceY;
    Signal<TileState> stateChangeEvent;

    void OnStateChanged();
    void MoveTowardsDestination();
    void GrowWhileEntering();
    void JumpToDestination();
    /// Lands the tile, which makes it idle.
    void Bounce();
    void ShowHint(bool showHint);
    /// Pushes the picture away from a blow at that world position.
    void StartHammerDisplacementFrom(Vec3 origin);

private:
    void Start() override;
    void LateUpdate() override;

    void Arrive(Vec3 cameFrom);
    void ShowHintParticle(bool showHint);
    void StartHintAnimation(Animator& animator) const;
    std::vector<Ref<TileSkewBehaviour>> Skews() const;

    TileState _previousState = TileState::Idle;
    Ref<GameObject> _tileHint;
};

} // namespace velmora
