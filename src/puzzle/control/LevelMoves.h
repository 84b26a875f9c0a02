#pragma once

#include "core/collections/HubPart.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class GameController;

/// The running level's moves: whether the player may move now, which taps and swaps the level takes, the moves that
/// are left, and the turn that each move begins.
class LevelMoves : public HubPart<GameController> {
public:
    explicit LevelMoves(GameController& level) : HubPart(level) {}

    /// The running level's moves, which reaching needs this header alone; throws when there is no game scene.
    static LevelMoves& OfLevel();

    /// Both may use the boost that is waiting for a slot.
    bool CanCurrentlyMakeMoves();
    bool IsBoostSlotSelectionPending();
    bool CanStillMakeMoves() const;
    int MovesLeft() const;
    int MovesLeftAtWin() const;
    /// Begins the next turn, and warns when few moves are left.
    void UpdateMovesMade();
    void AddMovesToGame(int amount);

    bool InTutorial() const;
    bool ValidTap(const Ref<Slot>& slot) const;
    bool ValidMove(const SlotList& slotsSwapped) const;
    bool CanCreateSpecialTile(SpecialTileType type) const;
    bool ValidBoostSlotSelectedForTutorial(const Ref<Slot>& slot) const;

    /// For the debug controls.
    void Lose();
    void UseAllMoves();
    void LowMoves();

private:
    void SetMovesLeftForDebugging(int moves);
};

} // namespace velmora
