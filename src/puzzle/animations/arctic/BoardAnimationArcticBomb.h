#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/animations/arctic/SlotHolds.h"

namespace velmora {

class Animator;

/// The explosion of a bomb in the Arctic ruleset. A single bomb is only shown; two combined deal their own damage.
class BoardAnimationArcticBomb : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationArcticBomb, BoardAnimationBasic)

public:
    /// The rings of cells that a blast covers.
    static constexpr int kRadius = 2;
    static constexpr int kComboRadius = 4;
    static constexpr float kComboStartDelay = 1.4f;
    static constexpr float kComboTremorDuration = 2;
    /// How long the slots that were hit stay empty.
    static constexpr float kRefillDelay = 7.f / 6;
    static constexpr float kComboRefillDelay = 0.5f;

    /// Seconds until the blast reaches the ring of cells that lies `layer` from the bomb.
    static float ImpactDelay(int layer);
    static float ComboImpactDelay(int layer);

    /// Both answer the explosion and its tremor.
    static BoardAnimations Create(const Ref<Slot>& startingSlot, float delay);
    static BoardAnimations CreateCombo(const Ref<Slot>& startingSlot, const Ref<Slot>& otherSlot);

private:
    static Ref<BoardAnimationArcticBomb> Place(const std::string& path, const Ref<Slot>& slot);

    Routine Run() override;
    Routine RunSingle();
    Routine RunCombo();
    void OnDestroy() override;

    Ref<Animator> _animator;
    Ref<Slot> _origin;
    Ptr<Tile> _originTile;
    bool _isCombo = false;
    float _delay = 0;
    SlotHolds _holds;
};

} // namespace velmora
