#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/board/Tile.h"

namespace velmora {

class Animator;

/// The explosion of a bomb in the Avalanche ruleset. A single bomb is only shown; two combined deal their own damage.
class BoardAnimationAvalancheBomb : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationAvalancheBomb, BoardAnimationBasic)

public:
    /// How long the slots that were hit stay empty.
    static constexpr float kRefillDelay = 1;
    static constexpr float kComboRefillDelay = 0.5f;

    /// Seconds until the blast reaches the ring of cells that lies `layer` from the bomb.
    static float ImpactDelay(int layer);
    static float ComboImpactDelay(int layer);

    static BoardAnimations Create(const Ref<Slot>& startingSlot);
    static BoardAnimations CreateCombo(const Ref<Slot>& startingSlot);

    /// For the combination's clip: queues the hits.
    void RunCombo();

private:
    static Ref<BoardAnimationAvalancheBomb> CreateOn(const Ref<Slot>& slot, const std::string& path);

    Routine Run() override;
    void OnDestroy() override;
    void ReleaseOrigin();

    Ref<Animator> _animator;
    Ref<Slot> _origin;
    Ptr<Tile> _originTile;
    bool _holdsOrigin = false;
};

} // namespace velmora
