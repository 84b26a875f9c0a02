#pragma once

#include "core/routines/CachedValue.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class CellMessage;
class LTE;
class LTEMessage;
class UserLTEMessage;
class PuzzleMessage;
class UserLTEReplacementMessage;

/// Runs the limited-time rooms.
class LTEManager {
public:
    static constexpr int MinLevel = 21;
    static constexpr char kCurrencyBlue[] = "blue";
    static constexpr char kCurrencyGreen[] = "silver";
    static constexpr char kCurrencyPink[] = "pink";
    static constexpr char kCurrencyPurple[] = "purple";
    static constexpr char kCurrencySilver[] = "silver";
    static constexpr int upcomingEventTimeWindow = 259'200;
    static constexpr int upcomingEventTimeWindowDIY = 345'600;
    static constexpr char DefaultRoomImage[] = "art/roomGeneric.png";

    static LTEManager& Instance();
    static bool IsLteExpansion(int64_t id);

    /// The player's records by event id; an old save's are first worked out from the rooms it entered.
    OrderedMap<int64_t, Ptr<UserLTEMessage>>& UserLTEs() const;
    void InitializeUserLtes() const;

    /// One event for each record whose definition the content has and supports, built at most once a frame.
    std::vector<Ptr<LTE>> LTEs() const;
    std::vector<Ptr<LTE>> LTERooms() const;
    std::vector<Ptr<LTE>> DIYs() const;
    std::vector<Ptr<LTE>> ActiveLTEs() const;
    int LTEsParticipated() const { return int(LTEs().size()); }

    Ptr<LTE> ActiveLTE() const;
    /// The running event of limited-time rooms, and the running and coming furniture events; absent when none is.
    Ptr<LTE> ActiveLTERoom() const;
    Ptr<LTE> ActiveDIY() const;
    Ptr<LTE> UpcomingLTERoom() const;
    Ptr<LTE> UpcomingDIY() const;
    int NumCellsCanBeCompleted() const;

    Ptr<LTE> GetLTE(int64_t id) const;
    Ptr<LTE> LTEForExpansion(int64_t expansionId) const;
    Ptr<LTEMessage> GetLTEMessage(int64_t id) const;
    static bool IsSupported(const Ptr<LTEMessage>& message);
    bool IsPurchased(const Ptr<LTE>& lte) const;
    bool DeprecatedIsEligibleForLTERoom(const LTEMessage& message) const;

    /// The next definition that may start on or after `maxEndTimeOfStartedEvents` (0 for any time).
    Ptr<LTEMessage> FindUpcoming(int64_t maxEndTimeOfStartedEvents) const;
    static int64_t FindMaxEndTime(const std::vector<Ptr<LTE>>& startedLTEs);
    bool CanStart(const Ptr<LTEMessage>& message) const;
    /// A player's first event of a kind must have more than a day left.
    static bool CanBeFirstLTE(const LTE& upcoming);
    Ptr<LTE> FindNextLTERoom() const;
    Ptr<LTE> FindNextDIY() const;
    Ptr<LTE> FindNextEvent() const;
    /// Starts the next event of that kind when it may start now; null otherwise.
    Ptr<LTE> StartNextLTERoom();
    Ptr<LTE> StartNextDIY();
    /// Makes the event's record unless it has one, with the price of each part fixed when `starting`.
    void AddUserLTE(const Ptr<LTE>& episode, bool starting);
    std::string GetComingSoonText(int64_t timeLeft) const;

    int LastUpcomingLTEReminder() const;
    void SetLastUpcomingLTEReminder(int time);
    int LastCurrentLTEReminder() const;
    void SetLastCurrentLTEReminder(int time);

    /// Starts the event's room again when it is due to; answers whether it did. Asked whenever the player is about
    /// to enter one of the event's rooms.
    bool ResetExpansionIfNeeded(const Ptr<LTE>& lte, int64_t roomId);
    bool ResetPart1ExpansionIfNeeded(const Ptr<LTE>& lte, int64_t roomId);
    bool ResetPart2ExpansionIfNeeded(const Ptr<LTE>& lte, int64_t roomId);
    void ResetExpansion(const Ptr<LTE>& lte, int64_t roomId, int part);

    /// The rooms that stand in for events' first parts, once the entries of ended events are dropped.
    std::vector<Ptr<UserLTEReplacementMessage>> GetPart1Replacements() const;
    Ptr<UserLTEReplacementMessage> GetPart1Replacement(int64_t lteId) const;
    /// Gives the event another first room, in the definition and in the player's saved entries.
    void SetPart1Replacement(LTEMessage& message, int64_t replacementExpansionId) const;
    /// Writes the saved replacements into the content's definitions; run after each rebuild of the content.
    void ApplyReplacementsToContext() const;

    /// A room that may stand in for one of the event's: a room of an earlier event not played yet, else an old
    /// unfinished room to be reset, else a fresh copy of an old room; 0 when there is none.
    int64_t GetRandomBackupExpansion(const Ptr<LTE>& lte) const;
    /// Every room of a supported definition that starts before `beforeTime`, in content order, repeats kept.
    std::vector<int64_t> GetAllPriorLTEExpansionIDs(int64_t beforeTime) const;
    std::vector<int64_t> IncompleteLTEExpansionIDs() const;
    /// For each base room of the player's events that passes the filter, the latest start of an event that used it.
    OrderedMap<int64_t, int> GetLatestLTEStartTimes(const std::function<bool(int64_t)>& expansionFilter) const;

    Ptr<LTE> GetLTEOnHUD() const;
    Ptr<LTE> GetLTEOfPuzzleAtHome(bool checkHomeLTE) const;
    /// The next level from home, carrying the limited-time event that it would count for.
    Ptr<PuzzleMessage> GetPuzzleAtHome(bool checkHomeLTE) const;
    Ptr<LTE> TicketLTE() const;
    bool UseTickets() const { return TicketLTE() != nullptr; }
    /// The picture of the tickets of the home's next level, or empty.
    std::string TicketImagePath() const;

    /// Server seconds at which the last round of downloads for an event's rooms began.
    int64_t LastLoadTime = 0;

private:
    Ptr<LTE> FindNextOfKind(bool diy) const;
    Ptr<LTE> StartNextOfKind(bool diy);
    Ptr<LTE> GetActive(const std::vector<Ptr<LTE>>& list) const;

    mutable CachedValue<std::optional<std::vector<Ptr<LTE>>>> _cachedLTEs;
};

/// The limited-time event that the level belongs to, if any.
Ptr<LTE> GetLTE(const PuzzleMessage& puzzle);
/// The limited-time event that runs the cell's room, if any.
Ptr<LTE> GetLTE(const CellMessage& cell);

} // namespace velmora
