#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <vector>

namespace velmora {

class ExpansionMessage;
class LTE;

/// One listed room of a limited-time event.
struct LTEExpansionCombo {
    Ptr<LTE> lte;
    Ptr<ExpansionMessage> expansion;
    /// 1 to 3.
    int part = 0;

    /// False when either side lacks its event or its room.
    bool Equals(const LTEExpansionCombo& other) const;
};

/// Where an event's rooms fall in the list while an unlock weekend runs.
enum class LTEGroup : int32_t { OldCompleted = 0, NewCompleted = 1, Incomplete = 2 };

/// Which rooms of the limited-time events the events' tab of the list of rooms shows, in which order, and which one it
/// selects.
namespace LTERoomList {

struct Listing {
    std::vector<LTEExpansionCombo> rooms;
    /// An index into `rooms`, or -1.
    int selected = -1;
    /// An unlock weekend is to come: its cell follows the rooms and is the one selected.
    bool unlockComingSoon = false;
};

/// The running and coming events' rooms as far as the player has got, the finished and bought rooms of past events that
/// the player owns, and at most two unfinished ones of theirs; a room listed once, for its latest event.
Listing Build();

LTEGroup GetLTEGroup(const LTE& lte);
int64_t SecondaryCompare(const LTE& lte);
/// By the event's start, its id, then the part.
bool RegularLTEOrder(const LTEExpansionCombo& a, const LTEExpansionCombo& b);
/// By the group, the weekend's order within it, then the regular order.
bool LTEUnlockOrder(const LTEExpansionCombo& a, const LTEExpansionCombo& b);

} // namespace LTERoomList

} // namespace velmora
