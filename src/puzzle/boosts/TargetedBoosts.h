#pragma once

#include "puzzle/boosts/Boost.h"

namespace velmora {

// The boosts that act where the player taps, or at once: blasters, type destroyer, hammer, reshuffle, extra moves and
// the two rainbow chargers.

/// Row, column and cross blasters: any cell will do. `Strike` makes the board animation.
template <class Strike>
class BoostBlaster : public Boost {
public:
    explicit BoostBlaster(Ptr<PuzzleItemMessage> item) : Boost(std::move(item), UseMethod::SelectTarget) {}
    bool AttemptToUse(const Ref<Slot>& slot, BoardController* boardController) override;
};

struct BoardAnimationBoostRowBlaster;
struct BoardAnimationBoostColumnBlaster;
struct BoardAnimationBoostCrossBlaster;
using BoostRowBlaster = BoostBlaster<BoardAnimationBoostRowBlaster>;
using BoostColumnBlaster = BoostBlaster<BoardAnimationBoostColumnBlaster>;
using BoostCrossBlaster = BoostBlaster<BoardAnimationBoostCrossBlaster>;

class BoostTypeDestroyer : public Boost {
public:
    explicit BoostTypeDestroyer(Ptr<PuzzleItemMessage> item) : Boost(std::move(item), UseMethod::SelectTarget) {}
    bool AttemptToUse(const Ref<Slot>& slot, BoardController* boardController) override;
};

/// The hammer.
class BoostTileRemover : public Boost {
public:
    explicit BoostTileRemover(Ptr<PuzzleItemMessage> item) : Boost(std::move(item), UseMethod::SelectTarget) {}
    bool AttemptToUse(const Ref<Slot>& slot, BoardController* boardController) override;
};

/// Spent on whichever cell is tapped; the Idle state does the shuffling.
class BoostReshuffle : public Boost {
public:
    explicit BoostReshuffle(Ptr<PuzzleItemMessage> item) : Boost(std::move(item), UseMethod::SelectTarget) {}
    bool AttemptToUse(const Ref<Slot>& slot, BoardController* boardController) override;
};

/// Used in the level, after a lost level, or before the level. Its callers offer it only when a unit is there.
class BoostExtraMoves : public Boost, public PreGameBoost {
public:
    explicit BoostExtraMoves(Ptr<PuzzleItemMessage> item) : Boost(std::move(item), UseMethod::Instant) {}
    bool AttemptToUse(const Ref<Slot>& slot, BoardController* boardController) override;
    std::vector<Ptr<Sprite>> Images() override;
    std::vector<Vec3> TargetScreenPoints() override;
    bool InitializeTargets() override { return true; }
};

class BoostChargeRainbowCharger : public Boost {
public:
    explicit BoostChargeRainbowCharger(Ptr<PuzzleItemMessage> item) : Boost(std::move(item), UseMethod::Instant) {}
    bool AttemptToUse(const Ref<Slot>& slot, BoardController* boardController) override;
};

class BoostPreChargeRainbowCharger : public Boost, public PreGameBoost {
public:
    explicit BoostPreChargeRainbowCharger(Ptr<PuzzleItemMessage> item) : Boost(std::move(item), UseMethod::GameStart) {}
    bool AttemptToUse(const Ref<Slot>& slot, BoardController* boardController) override;
    std::vector<Ptr<Sprite>> Images() override;
    std::vector<Vec3> TargetScreenPoints() override;
    bool InitializeTargets() override { return true; }
};

} // namespace velmora
