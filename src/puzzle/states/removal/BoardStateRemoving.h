#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

using MatchList = std::vector<Ptr<Match>>;
/// The matches of one pass that reach each slot.
using MatchesBySlot = OrderedMap<Ref<Slot>, MatchList>;

/// Applies the pending matches pass by pass, until the specials that they set off add no more, and then creates the
/// specials that were earned. It never waits.
class BoardStateRemoving : public BoardStateBehaviour {
public:
    void EnterState() override;
    void ExitState() override;

private:
    void RemoveMatchesAndApplySpecialTiles();
    void RunPass(const MatchList& matches);
    void QueueSpecialTiles(const Match& match);
    void UpdateAdjacentSlot(const Ref<Slot>& slot, const Ptr<Match>& match, float delay);
    void UpdateSlotsInMatch(const MatchesBySlot& matchesBySlot);
    Ptr<Match> AddSingleSlotMatch(const Ref<Slot>& slot, float delay);
    void ResetSpecialMatchDisabled();
    void PraiseRainbowCharges();

    std::vector<Ptr<SpecialTileDescriptor>> _specialTilesToCreate;
    /// The moves made when the last removal ended.
    int _moves = 0;
};

/// Holds the board until the removal's blocking animations are over.
class BoardStatePostRemovalAnimations : public BoardStateBehaviour {
public:
    void EnterState() override { UpdateState(); }
    void UpdateState() override;
};

} // namespace velmora
