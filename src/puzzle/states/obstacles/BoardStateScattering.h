#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Bursts the pinatas that are full. Each of their pieces takes the place of a tile.
class BoardStateScattering : public BoardStateBehaviour {
public:
    void EnterState() override;
    void UpdateState() override;

private:
    void ScatterTilesFromPinatas();
    /// The likeliest targets first, and equals at random.
    SlotList GetReplaceableTiles() const;
};

} // namespace velmora
