#pragma once

#include "puzzle/states/falling/FallRules.h"
#include "puzzle/states/input/BoardStateTakingMoves.h"

namespace velmora {

/// Lets tiles fall into empty slots and new ones come in, until the board is at rest. Some rulesets match tiles and
/// take the player's moves meanwhile. The state decides where a tile goes; its view decides when it has got there.
class BoardStateFalling : public BoardStateTakingMoves {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

private:
    using NextSlotForTileInSlot = Ref<Slot> (FallRules::*)(int x, int y) const;

    FallRules Rules() const { return {Controller(), _enablePortal}; }
    void ResetPortals();
    bool HasMatchAtRest();
    bool TakeMoveWhileFalling();

    /// These answer whether anything moved, or is still on its way.
    bool UpdateFall();
    bool UpdateIcecreamFall();
    bool UpdateBoard(NextSlotForTileInSlot nextSlotDel, bool throughPortal = false);
    bool UpdateTileLandingTime();
    bool IsWaitingForEffects();
    bool HasSlotLeftToFill() const;
    bool IsHeldByPartner(const Slot& slot, NextSlotForTileInSlot nextSlotDel) const;
    void RecordPortalExit(Tile& tile, const Ref<Slot>& outlet);

    void FindEntrances();
    void DeriveEntrances();
    bool UpdateEntrances();
    std::optional<int> EntryColumn(const Ref<Slot>& entrance) const;
    Ptr<Tile> AddNewTile(const Ref<Slot>& entrance, int column);
    Ptr<Tile> AddIngredient(const Ref<Slot>& entrance, int column, const Ptr<TileMessage>& message);
    Ptr<Tile> AddPiece(const Ref<Slot>& entrance, int column, const Ptr<TileMessage>& message,
                       bool followsAnyTileBelow);
    void CountPickups(const Tile& tile);

    /// The move for which the portals' records are kept.
    int _movesMade = -1;
    int _nextIdForPortal = 1;
    /// Off for the rest of the move once a tile has come out of one outlet twice.
    bool _enablePortal = true;
    /// The ids of the tiles that have come out of each outlet.
    OrderedMap<Ref<Slot>, std::set<int>> _portals;
    int _fallUpdateCount = 0;
    SlotSet _matchCheckedSlots;
    float _fallStartTime = 0;
};

} // namespace velmora
