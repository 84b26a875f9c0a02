#pragma once

#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

class TilePropertyChargeableCannon;

/// A watering can spraying its line. It holds the board until the spray lands, then hands the hits to the board.
class BoardAnimationChargeableCannon : public Object, public IBoardAnimation {
public:
    static constexpr const char* SfxBlasterActivate =
        "sound/sfx/sfx_chargeable_cannon_hit/sfx_chargeable_cannon_hit.wav";
    static constexpr const char* HapticBlasterActivate = "chargeable_cannon_hit";

    static Ptr<BoardAnimationChargeableCannon> Create(const Ptr<TilePropertyChargeableCannon>& cannon,
                                                      const Ref<Slot>& startingSlot, const Ptr<Match>& match);

    bool ShouldDestroy() const override { return _done; }
    void StartAnimation() override {}
    void Destroy() override {}

private:
    static Routine PlaySound();
    static Routine Fire(Ptr<BoardAnimationChargeableCannon> animation, Ref<Slot> slot, Ptr<Match> match);

    Ptr<TilePropertyChargeableCannon> _cannon;
    bool _done = false;
};

} // namespace velmora
