#pragma once

#include "app/backend/AnalyticsEntries.h"
#include "config/player/CellCurrencies.h"
#include "config/player/PlayerEvents.h"
#include "events/EventsService.h"
#include "home/HomeEvents.h"
#include "leaderboards/LeaderboardsService.h"
#include "messages/backend/EntryJson.h"
#include "messages/content/CellMessage.h"

#include <string>
#include <vector>

namespace velmora {

/// What a match and a tournament each give the rest of the game for their rooms alike: cells of the event's rooms paid
/// in its own currency, the cells' completion and changed options told to the manager, the schedule's entries of its
/// kind kept and forgotten, its rows of the analytics snapshot and its member of the social data. `Manager` is the
/// event's manager, `IsOwn` whether a room is of the event's kind, and `Process` the manager's reading of a schedule
/// entry into its event.
template <class Manager, bool (*IsOwn)(int64_t), auto Process>
struct MatchRoomHooks {
    static bool OwnsCell(const CellMessage& cell) { return IsOwn(cell.expansionID); }
    static bool CanAffordCell(const Ptr<CellMessage>& cell) { return Manager::Instance().CanCompleteCell(cell); }
    static void PayCell(const Ptr<CellMessage>& cell) { Manager::Instance().CompleteCell(cell); }
    static int Held(const CellMessage& /*cell*/) { return Manager::Instance().Currency(); }
    static std::string Account(const CellMessage& /*cell*/) { return Manager::Instance().CurrencyAccount(); }
    static void CellDone(const CellCompleted& completed) { Manager::Instance().CellCompleted(completed.cell); }
    static void OptionPlaced(const CellOptionPlaced& placed) {
        Manager::Instance().CellChanged(placed.cell, placed.option);
    }

    static void Scheduled(const EventSchedulerMessage& entry) {
        Manager& manager = Manager::Instance();
        KeepScheduled(manager.Events(), (manager.*Process)(entry));
    }

    static void ForgetSchedule() {
        Manager& manager = Manager::Instance();
        manager.Events().clear();
        manager.Reset();
    }

    static void AddRows(std::vector<Ptr<EntryJson>>& rows) {
        for (Ptr<EntryJson>& row : Manager::Instance().EncodeEntries()) {
            rows.push_back(std::move(row));
        }
    }

    /// The manager's record type must be complete where this is taken.
    static Ptr<Record> SocialData() { return Manager::Instance().SocialDataJson(); }

    static constexpr CellCurrencies::Entry CellCurrency() {
        return {.owns = &OwnsCell, .canAfford = &CanAffordCell, .pay = &PayCell, .held = &Held, .account = &Account};
    }
};

} // namespace velmora
