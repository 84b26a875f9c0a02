#pragma once

#include "app/App.h"
#include "config/player/AppUser.h"
#include "home/rooms/FeatureRooms.h"
#include "pvp/match/MatchCells.h"

namespace velmora {

/// The rooms of a match and of a tournament's round, which both keep the home in their room until it is finished,
/// may keep it from other rooms and hide the HUD while they run. `Manager` is the event's manager, `InRoom` whether
/// the player is in the event's room now, and `IsOwn` whether a room is of the event's kind.
template <class Manager, bool (Manager::*InRoom)() const, bool (*IsOwn)(int64_t)>
struct MatchRooms {
    static std::optional<int64_t> StartRoom() {
        const Manager& manager = Manager::Instance();
        const int64_t room = manager.State()->expansionId;
        if ((manager.*InRoom)() && !App::User().IsExpansionDone(room)) {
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
                .cellOptional = &CellOptional};
    }
};

} // namespace velmora
