#pragma once

#include "engine/core/Signal.h"
#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

struct DelayedDamageSlot;
struct DelayedMatchTile;

/// Decides what is removed next: delayed hits that have come due, or else the matches on the board. It never waits.
class BoardStateMatching : public BoardStateBehaviour {
public:
    /// Carries the number of the match in its cascade, from the second on.
    static Signal<int>& OnConsecutiveMatch();
    /// The sounds rise with the step, which counts from 1.
    static void PlayMatchSound(int step);

    void EnterState() override;

private:
    void AddDelayedDamage(const DelayedDamageSlot& damage);
    void AddDelayedMatch(const DelayedMatchTile& entry);
    void OnStateEnterCollapse();
    void SearchBoard();
    void FindSpecialTile(Match& match) const;
    bool CanCreate(const SpecialTileDescriptor& special) const;
    void CountConsecutiveMatch();
    bool IsBoardStillChanging() const;
};

} // namespace velmora
