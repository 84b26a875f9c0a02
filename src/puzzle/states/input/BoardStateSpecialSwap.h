#pragma once

#include "engine/core/Signal.h"
#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Applies the combination that two swapped specials make, and counts the move.
class BoardStateSpecialSwap : public BoardStateBehaviour {
public:
    static Signal<SpecialSwapType>& OnSpecialSwap();

    void EnterState() override;
    void UpdateState() override;

private:
    void IncludeSwappedSlots(const Ptr<Match>& match, SpecialSwapType type) const;
};

} // namespace velmora
