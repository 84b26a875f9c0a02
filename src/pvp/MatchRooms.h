#pragma once

#include "config/player/PlayerExpansions.h"
#include "home/rooms/FeatureRooms.h"
#include "pvp/match/MatchCells.h"

namespace velmora {

/// The rooms of a match and of a tournament's round, which both keep the home in their room until it is finished,
/// may keep it from other rooms and hide the HUD while they run, and whose cells cost the event's own currency, which
/// a tap on a cell that it does not buy says and the room's count of cells to buy reads. `Manager` is the event's
/// manager, `InRoom` whether the player is in the event's room now, and `IsOwn` whether a room is of the event's kind.
template <class Manager, bool (Manager::*InRoom)() const, bool (*IsOwn)(int64_t)>
struct MatchRooms {
    static std::optional<int64_t> StartRoom() {
        const Manager& manager = Manager::Instance();
        const int64_t room = manager.State()->expansionId;
        if ((manager.*InRoom)() && !UserRooms().IsExpansionDone(room)) {
            return room;
        }
        return std::nullopt;
    }

    static bool MaySwitchTo(int64_t expansionId) {
        Manager& manager = Manager::Instance();
        if (manager.CanSwitchToExpansion(expansionId)) {
            return true;
        }
        manager.OnSwitchToExpansionPrevented(expansionId);
        return false;
    }

    static void Keep(int64_t expansionId) { Manager::Instance().State()->expansionId = expansionId; }
    static void Forget() { Manager::Instance().State()->expansionId = 0; }
    static bool HUDMayShow() { return Manager::Instance().CanShowHUDOrCTA(); }
    static bool InRoomNow() { return (Manager::Instance().*InRoom)(); }
    static bool CellOptional(const CellMessage& cell) { return !MatchCells::IsRequired(cell); }
    /// Only the room that the player plays now has the currency to spend; the copies of other days count nothing.
    static int CellsCanBeCompleted(int64_t expansionId) {
        const Manager& manager = Manager::Instance();
        return manager.State()->expansionId == expansionId ? manager.NumCellsCanBeCompleted() : 0;
    }
    static bool LacksCurrency(const CellMessage& cell) { return Manager::Instance().Currency() < cell.cost; }
    static int CurrencyBalance() { return Manager::Instance().Currency(); }

    static constexpr FeatureRooms::Entry WithCellCurrencyIcon(std::string (*icon)(const CellMessage& cell)) {
        return {.startRoom = &StartRoom,
                .maySwitchTo = &MaySwitchTo,
                .owns = IsOwn,
                .keep = &Keep,
                .forget = &Forget,
                .hudMayShow = &HUDMayShow,
                .againstOthers = true,
                .hidesBlueprint = &InRoomNow,
                .cellCurrencyIcon = icon,
                .cellsCanBeCompleted = &CellsCanBeCompleted,
                .lacksCurrency = &LacksCurrency,
                .currencyBalance = &CurrencyBalance,
                .cellOptional = &CellOptional};
    }
};

} // namespace velmora
