#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class LTE;
class PuzzleMessage;
class UserLTEReplacementMessage;

/// Runs the limited-time rooms.
// TODO(lte): the events; none is running yet.
class LTEManager {
public:
    static LTEManager& Instance();

    Ptr<LTE> ActiveLTE() const;
    /// The running event of limited-time rooms, and the running and coming furniture events; absent when none is.
    Ptr<LTE> ActiveLTERoom() const;
    Ptr<LTE> ActiveDIY() const;
    Ptr<LTE> UpcomingDIY() const;
    /// Starts the event's room again when it is due to; answers whether it did.
    bool ResetExpansionIfNeeded(const Ptr<LTE>& lte, int64_t roomId);
    Ptr<LTE> GetLTE(int64_t id) const;
    Ptr<LTE> LTEForExpansion(int64_t expansionId) const;
    void AddUserLTE(const Ptr<LTE>& episode, bool starting);
    std::vector<Ptr<UserLTEReplacementMessage>> GetPart1Replacements() const;

    Ptr<LTE> GetLTEOnHUD() const;
    Ptr<LTE> GetLTEOfPuzzleAtHome(bool checkHomeLTE) const;
    /// The next level from home, carrying the limited-time event that it would count for.
    Ptr<PuzzleMessage> GetPuzzleAtHome(bool checkHomeLTE) const;
    Ptr<LTE> TicketLTE() const;
    bool UseTickets() const { return TicketLTE() != nullptr; }
    /// The picture of the tickets of the home's next level, or empty.
    std::string TicketImagePath() const;
};

/// The limited-time event that the level belongs to, if any.
Ptr<LTE> GetLTE(const PuzzleMessage& puzzle);

} // namespace velmora
