#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/animations/FallStateHolds.h"

namespace velmora {

class Animator;

/// The sight of two rainbows clearing the board at once. The damage is its creator's.
class BoardAnimationSpecialSwapTwoTypeDestroyers : public BoardAnimationBasic {
public:
    static constexpr float animationDuration = 2.1f;

    static Ref<BoardAnimationSpecialSwapTwoTypeDestroyers> Create(const Ref<Slot>& startSlot, const Ref<Slot>& endSlot);

private:
    Routine Run() override;
};

/// Two rainbows that fly to the board's centre and blow up, ring by ring as their clip says; super rainbows twice.
/// The board neither settles nor takes a move while the blast is still to come.
class DoubleRainbowBlast : public BoardAnimationBasic,
                           public IPreventFallStateMoveAnimation,
                           public IPreventFallStateExitAnimation {
    DESCRIBED(DoubleRainbowBlast, BoardAnimationBasic)

protected:
    static Ref<DoubleRainbowBlast> Place(const std::string& path, const Ref<Slot>& startSlot, const Ref<Slot>& endSlot);

    /// Ends when the flight is to begin.
    virtual Routine Prelude() = 0;

    Ref<Animator> _animator;
    bool _isSuper = false;

private:
    Routine Run() override;
    Routine FlyToCenter();
    /// For the clip. Ring 1 includes the centre.
    void DamageLayer(int targetLayer);

    /// The damage source of each blast.
    std::vector<Ptr<Tile>> _triggeringTiles;
    std::map<int, int> _layerProcessingCount;
    int _destroyCount = 0;
};

class BoardAnimationSpecialSwapTwoTypeDestroyersArctic : public DoubleRainbowBlast {
    DESCRIBED(BoardAnimationSpecialSwapTwoTypeDestroyersArctic, DoubleRainbowBlast)

public:
    static Ref<DoubleRainbowBlast> Create(const Ref<Slot>& startSlot, const Ref<Slot>& endSlot);

private:
    Routine Prelude() override;
    /// For the clip.
    void StartShake();
};

class BoardAnimationSpecialSwapTwoTypeDestroyersAvalanche : public DoubleRainbowBlast {
    DESCRIBED(BoardAnimationSpecialSwapTwoTypeDestroyersAvalanche, DoubleRainbowBlast)

public:
    static Ref<DoubleRainbowBlast> Create(const Ref<Slot>& startSlot, const Ref<Slot>& endSlot);

private:
    Routine Prelude() override;
    Routine PlayBuildUp();
    void PlaySound(const char* part, std::string_view haptic = {}) const;
};

} // namespace velmora
