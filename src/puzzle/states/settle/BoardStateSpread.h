#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Lets the moss grow once a move: a thin patch of thick moss thickens, and each kind creeps onto one neighbouring
/// cell, unless the player cleared some of that kind in the move.
class BoardStateSpread : public BoardStateBehaviour {
public:
    struct SpreadFromTo {
        Ref<Slot> From;
        Ref<Slot> To;
    };

    void EnterState() override;
    void UpdateState() override;

    static bool CanSpreadFromTo(const Ref<Slot>& fromSlot, const Ref<Slot>& toSlot);

private:
    void FindSpreadablePlusToGrow();
    void GetLayerOneSpreadPlusTile();
    void AttemptToAddSpreadable();
    int GetSpreadableSourceCount() const;
    void GetSpreadableSlots();
    void GetSpreadablePlusSlots();
    void SelectAndApplySpread();
    void GrowAndSpreadForSpreadablePlus();
    void GrowSpreadablePlus();
    void StartAnimationFromSpreadable(const Ref<Slot>& spreadingSlot, const Ref<Slot>& destinationSlot);
    void MakeSpreadingHappen(const Ref<Slot>& destinationSlot, float delay);
    void MakeSpreadingPlusHappen(const Ref<Slot>& destinationSlot);
    void ApplySpreadPlusAnimation(const Ref<Slot>& spreadingSlot, const Ref<Slot>& destinationSlot);
    /// Pairs each reachable cell with the first source that reaches it.
    void PairTargets(bool thickMoss, std::vector<SpreadFromTo>& all, std::vector<SpreadFromTo>& preferred);

    std::vector<SpreadFromTo> _slotsSpreadFromToPreferred;
    std::vector<SpreadFromTo> _slotsSpreadFromTo;
    std::vector<SpreadFromTo> _slotsSpreadPlusFromToPreferred;
    std::vector<SpreadFromTo> _slotsSpreadPlusFromTo;
    SlotSet _visitedSlots;
    SlotList _layerOneSpreadPlus;
    SlotList _highPriLayerOneSpreadPlus;
    SpreadFromTo _spreadFromTo;
    SpreadFromTo _spreadPlusFromTo;
};

} // namespace velmora
