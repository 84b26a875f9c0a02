#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

class ISpecialSwap;

/// Turns an accepted tap into a match: the tapped group, a special alone, or the combination of a group of specials.
class BoardStateTapping : public BoardStateBehaviour {
public:
    void EnterState() override { ProcessTap(); }
    void UpdateState() override;

private:
    void ProcessTap();
    void PlanSpecial(const Ref<Slot>& slot, Match& match) const;
    /// Answers whether the tap became a combination.
    bool ProcessSpecialCombo(const Ref<Slot>& slot, const Ptr<Match>& match);
    void CountMove(const Ptr<Match>& match, const Ptr<ISpecialSwap>& combination);
};

} // namespace velmora
