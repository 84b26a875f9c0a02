#pragma once

#include "puzzle/states/input/BoardStateTakingMoves.h"

namespace velmora {

class TileSwapBlockedBehaviour;

/// Closes the move that has just ended, and waits for the next, showing a hint meanwhile.
class BoardStateIdle : public BoardStateTakingMoves {
public:
    /// Seconds of real time.
    static constexpr float DELAY_UNTIL_HINT = 5;

    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

private:
    void OnSwapAttempted() override { EndBlockedAnimation(); }
    void OnSwapRefused(const Ref<Slot>& slot1, const Ref<Slot>& slot2) override;
    void EndBlockedAnimation();

    void CloseMove();
    void ResolveStartingBoard();
    bool ReshuffleIfStuck();
    void CountScarceMoves();
    void PrepareForMove();
    bool SettleInterruptedFall();
    void DoOncePerVisit();
    /// In automatic play, the suggested move, once the board is at rest.
    void PlayForThePlayer();
    void UpdateColorChangers(bool immediate);
    void UpdateFireworkControls();
    void RefreshCollapseSymbols();
    void UpdateAvalancheComboGlow();

    void ScheduleHint();
    void ShowHint();
    void ShowHintOn(const Ref<Slot>& slot);
    Ref<GameObject> AddHintMarker(const Ref<Slot>& slot, const std::string& path);
    void HideHint();
    void ClearSuggestedMatch();
    SlotSet AllSlotsInSuggestedMatch() const;
    void OnTutorialFinish() { ScheduleHint(); }

    /// The game time at which the hint is due.
    std::optional<float> _showHintTime;
    std::vector<Ref<GameObject>> _hintParticles;
    bool _checkedForBadRecipes = false;
    bool _boostViewsEnabled = false;
    bool _addedPreGameBoosts = false;
    Ref<TileSwapBlockedBehaviour> _blockedAnimation;
};

} // namespace velmora
