#pragma once

#include "config/player/PlayerPart.h"

#include <vector>

namespace velmora {

class CellMessage;
class ExpansionMessage;
class PlayerExpansions;

/// The player's choices in the rooms' cells, with the phase of the room that they are in and the markers that the
/// cells show. An option of 0 means that the cell is open.
class PlayerCells : public PlayerPart {
public:
    explicit PlayerCells(AppUser& owner) : PlayerPart(owner) {}

    int GetCellOption(int64_t cellID, int defaultOption = 0) const;
    /// Stores option 0 as 1.
    void SetCellOption(int64_t cellID, int option, bool checkCompletion);
    void InternalSetCellOption(int64_t cellID, int option, bool checkCompletion);
    void RemoveCell(int64_t cellID);
    /// Changes the choice in a completed cell.
    bool UpdateCellOption(int64_t id, int option);
    OrderedMap<int64_t, int> ExpansionCellChoices(int64_t expansionId) const;
    /// An override is read in place of a room's saved options, and is never saved.
    bool IsOverridingCellOptionsForExpansion(int64_t expansionId) const;
    void SetCellOptionsOverrideForExpansion(int64_t expansionId, std::vector<int> cellOptions);
    void ClearCellOptionsOverrideForExpansion(int64_t expansionId);
    /// From 0 to 1.
    float PercentOfExpansionDone(int64_t id) const;
    void FixUserExpansion(int64_t id);
    /// Whether the cell is open, in a room that the player holds.
    bool IsCursed(int64_t id) const;
    bool CanCompleteCell(int64_t id, bool ignoreCost) const;
    /// `ignoreCost` waives coins, but no event's currency.
    bool CompleteCell(int64_t id, bool ignoreCost, int option);
    int GetPhase(const Ptr<ExpansionMessage>& expansion) const;
    /// The active room's phase as of the last RefreshPhase.
    int Phase();
    /// 0 stands for the current career room. An event's room that the player is in goes before either.
    void RefreshPhase(int64_t expansionId = 0);
    /// The phase that a cell is judged by: a furniture workshop's cell by its own room's phase, which no other room
    /// leads; any other cell by `Phase`.
    int PhaseOf(const CellMessage& cell);
    bool IsPhaseJustDone(const Ptr<ExpansionMessage>& expansion, int phase) const;
    bool CanShowCTAOnCell(const Ptr<CellMessage>& cell, int numOfCta);
    bool CanShowTapAreaOnCell(const Ptr<CellMessage>& cell, int numOfCta);
    bool CanShowCTA(const Ptr<CellMessage>& cell, int numOfCTA);

private:
    PlayerExpansions& Rooms() const;
    void DropCachesOfReplacedUser();

    /// The player to whom `_phase` belongs.
    Ref<UserStateMessage> _cachedUser;
    int _phase = 0;
    OrderedMap<int64_t, std::vector<int>> _cellOptionsOverride;
};

/// The player's cells, which the player's facade owns; reaching them needs this header alone.
PlayerCells& UserCells();

} // namespace velmora
