#pragma once

#include "messages/events/ScheduleMessages.h"
#include "messages/lte/LTEMessages.h"
#include "tools/context/AuthoringRows.h"

#include <chrono>

// Writes the time-bound sections of the remote context. They depend on the day of the run.

namespace velmora {

/// A day has room for ten generated events.
int IdFromDate(std::chrono::sys_seconds date, int indexOnDay);
/// The Unix time at which that calendar day begins in Los Angeles.
int ShiftToPacificTime(std::chrono::sys_seconds date);

/// The current rows completed, with the legacy rows whose ids they do not take, by rising id.
Rows<LTEJson> GetLTEs(const Rows<LTEJson>& LTEs, const Rows<LTEJson>& legacyLTEs);
Rows<LTEMessage> ProcessLTEs(const Rows<LTEJson>& lteJsons);
/// The rows marked as rolling, of local dates and ids under a hundred, run in a loop as long as their span: each turn
/// has ids of its own (the authored id and a hundred for each turn since the schedule's first day), and the turns
/// around `today` are written, three behind it and one ahead, so that the events lie around any day as they lay around
/// the authored one. The others are kept as they are.
Rows<LTEJson> RollLTEs(const Rows<LTEJson>& rows, std::chrono::sys_days today);
/// The day on the device's calendar.
std::chrono::sys_days Today();
Rows<EventSchedulerMessage> ProcessEventSchedulers(const Rows<EventSchedulerJson>& rows, const Rows<LTEMessage>& ltes,
                                                   std::chrono::sys_days today);
/// Adds the recurring leaderboards, chests, streaks and races around `today`, unless there are no events at all.
void GenerateEvents(Rows<EventSchedulerMessage>& events, const Rows<LTEMessage>& ltes, std::chrono::sys_days today);

/// Whether the season pass's series, which runs its settings rows in turn, writes seasons of this row: such a row is as
/// ready as an authored season's, since the series always writes the season before, the running one and the next.
bool IsSeasonPassSeriesSeason(int infoId);

/// A week of head-to-head matches: its scheduler row's id, its season's number and its first day, a Monday.
struct PVPSeasonTurn {
    int id = 0;
    int pvpEventId = 0;
    std::chrono::sys_days start;
};
/// The seasons that begin from `from` up to `to`, each as long as a week. The same days give the same ids and numbers
/// wherever the schedule is written, so that the content's tables of a season and the backend's schedule agree.
std::vector<PVPSeasonTurn> PVPSeasonTurns(std::chrono::sys_days from, std::chrono::sys_days to);

/// A decorating tournament: its scheduler row's id, its own number, its rules version and its first day, a Wednesday.
struct GDTTournamentTurn {
    int id = 0;
    int gdtEventId = 0;
    int version = 1;
    std::chrono::sys_days start;
};
/// The tournaments that begin from `from` up to `to`, one every other week, the two rules versions by turns. Like the
/// seasons of the matches, the same days give the same ids wherever the schedule is written.
std::vector<GDTTournamentTurn> GDTTournamentTurns(std::chrono::sys_days from, std::chrono::sys_days to);
constexpr int kGDTTournamentDays = 7;

/// What the schedule is written from: the authored rows of events and of limited-time rooms.
class ScheduleTables : public Record {
    RECORD(ScheduleTables);

    Rows<EventSchedulerJson> eventSchedulers;
    Rows<LTEJson> productionLTEs;
    Rows<LTEJson> productionLTEsLegacy;
};

/// The whole schedule as it stands on `today`: the authored rows still due and the series generated around them.
Rows<EventSchedulerMessage> WriteSchedule(const ScheduleTables& tables, std::chrono::sys_days today);

/// The oldest version of the app that can show an event of this type.
std::string MinVersionOfEvent(const EventSchedulerJson& row);

} // namespace velmora
