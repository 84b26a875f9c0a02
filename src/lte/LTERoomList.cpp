/*
 * Builds the events' tab in one pass over the manager's events, then a sort, then a selection.
 * Build walks the events from last to first with the coming one appended, asks HighestPart how
 * many parts each may show, and drops rooms that are unknown, already listed or barred for a past
 * event. Selection comes last because it is an index into the sorted rows. Build calls UserRooms,
 * LTEManager and LTEUnlockManager afresh, so the listing is a snapshot that must be rebuilt after
 * progress changes.
 */
#include "lte/LTERoomList.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerExpansions.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockManager.h"
#include "lte/PlayerLTE.h"
#include "messages/content/ExpansionMessage.h"

#include <algorithm>
#include <set>

namespace velmora {

namespace {

/// Past events leave at most this many of their unfinished, unbought rooms in the list.
constexpr int kMaxUnfinishedPastRooms = 2;

/// The highest part of the event to list: a running event shows its parts as far as the player has got.
int HighestPart(const LTE& lte, bool upcoming) {
    if (upcoming) {
        return 1;
    }
    const int total = lte.TotalParts();
    // Events that are not running offer all their parts here; Build then thins them by ownership.
    // For a running event with 3 parts, finishing part 1 gives 2, and finishing part 2 as well
    // gives 3.
    if (!lte.IsActive() || total < 2) {
        return total;
    }
    if (!UserRooms().IsExpansionDone(lte.expansionId)) {
        return 1;
    }
    if (total == 3 && UserRooms().IsExpansionDone(lte.part2ExpansionId)) {
        return 3;
    }
    return 2;
}

Ptr<ExpansionMessage> RoomOfPart(const LTE& lte, int part) {
    switch (part) {
    case 1: return lte.Expansion();
    case 2: return lte.Expansion2();
    case 3: return lte.Expansion3();
    default: return nullptr;
    }
}

} // namespace

bool LTEExpansionCombo::Equals(const LTEExpansionCombo& other) const {
    if (!lte || !expansion || !other.lte || !other.expansion) {
        return false;
    }
    return lte->Equals(*other.lte) && expansion->id == other.expansion->id && part == other.part;
}

namespace LTERoomList {

// An event that is not an unlock event falls into OldCompleted whether or not it is finished. The
// enum's numbers are the sort order, so unfinished unlocked events end up last.
LTEGroup GetLTEGroup(const LTE& lte) {
    if (!lte.IsUnlockEvent()) {
        return LTEGroup::OldCompleted;
    }
    return lte.IsCompleted() ? LTEGroup::NewCompleted : LTEGroup::Incomplete;
}

// Completion order and unlock order are separate counts, so the result may only be compared
// between events of the same group. OldCompleted ties at 0 and falls through to the regular order.
int64_t SecondaryCompare(const LTE& lte) {
    switch (GetLTEGroup(lte)) {
    case LTEGroup::NewCompleted: return LTEUnlockManager::GetCompletionOrder(lte);
    case LTEGroup::Incomplete: return LTEUnlockManager::GetUnlockOrder(lte);
    case LTEGroup::OldCompleted: return 0;
    }
    return 0;
}

// Both combos must hold an event; Build lists none without one.
bool RegularLTEOrder(const LTEExpansionCombo& a, const LTEExpansionCombo& b) {
    if (a.lte->startTime != b.lte->startTime) {
        return a.lte->startTime < b.lte->startTime;
    }
    if (a.lte->id != b.lte->id) {
        return a.lte->id < b.lte->id;
    }
    return a.part < b.part;
}

bool LTEUnlockOrder(const LTEExpansionCombo& a, const LTEExpansionCombo& b) {
    const LTEGroup groupA = GetLTEGroup(*a.lte);
    const LTEGroup groupB = GetLTEGroup(*b.lte);
    if (groupA != groupB) {
        return groupA < groupB;
    }
    const int64_t orderA = SecondaryCompare(*a.lte);
    const int64_t orderB = SecondaryCompare(*b.lte);
    if (orderA != orderB) {
        return orderA < orderB;
    }
    return RegularLTEOrder(a, b);
}

Listing Build() {
    LTEManager& manager = LTEManager::Instance();
    const Ptr<LTE> upcoming = manager.UpcomingLTERoom();
    // This is a copy, so the coming event can be appended without touching the manager's list.
    // Being last, it is the first that the backward walk meets.
    std::vector<Ptr<LTE>> events = manager.LTERooms();
    if (upcoming) {
        events.push_back(upcoming);
    }
    Ptr<LTE> current = PlayerLTE();
    // A furniture event does not belong to this tab, so the running or coming room event stands in
    // for it.
    if (current && current->IsDIY()) {
        current = nullptr;
    }
    if (!current) {
        current = manager.ActiveLTERoom() ? manager.ActiveLTERoom() : upcoming;
    }

    Listing listing;
    std::set<int64_t> listedRooms;
    int unfinishedPastRooms = 0;
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        const Ptr<LTE>& lte = *event;
        if (!lte) {
            continue;
        }
        // The position is checked too, so that an equal event elsewhere in the list is not taken
        // for the appended one.
        const bool isUpcoming = upcoming && lte->Equals(*upcoming) && event == events.rbegin();
        const bool isPast = !lte->IsActive() && !isUpcoming;
        for (int part = HighestPart(*lte, isUpcoming); part >= 1; --part) {
            const Ptr<ExpansionMessage> room = RoomOfPart(*lte, part);
            if (!room || !App::Context()->GetExpansion(room->id) || listedRooms.contains(room->id)) {
                continue;
            }
            if (isPast) {
                if (!UserRooms().HasExpansion(room->id)) {
                    continue;
                }
                // Bought or finished rooms do not use up the allowance. Parts are walked
                // downwards, so an event with three owned, unfinished parts lists 3 and 2 and
                // skips 1.
                if (!lte->IsPurchased() && !UserRooms().IsExpansionDone(room->id)) {
                    if (unfinishedPastRooms >= kMaxUnfinishedPastRooms) {
                        continue;
                    }
                    ++unfinishedPastRooms;
                }
            }
            if (!current && !isUpcoming) {
                current = lte;
            }
            listedRooms.insert(room->id);
            listing.rooms.push_back({lte, room, part});
        }
    }

    const bool weekend = LTEUnlockManager::IsLTEUnlockActive();
    std::ranges::stable_sort(listing.rooms, weekend ? &LTEUnlockOrder : &RegularLTEOrder);

    const auto indexOf = [&](auto&& test) {
        const auto found = std::ranges::find_if(listing.rooms, test);
        return found == listing.rooms.end() ? -1 : int(found - listing.rooms.begin());
    };
    if (weekend) {
        const int64_t lastVisited = LTEUnlockManager::LastVisitedLTEExpansion();
        // Without an unfinished last room, the first running event's row is selected; if nothing
        // matches, the index stays -1.
        if (lastVisited < 1 || UserRooms().IsExpansionDone(lastVisited)) {
            listing.selected = indexOf([](const LTEExpansionCombo& combo) { return combo.lte->IsActive(); });
        } else {
            listing.selected =
                indexOf([&](const LTEExpansionCombo& combo) { return combo.lte->expansionId == lastVisited; });
        }
    } else if (current && !LTEUnlockManager::IsLTEUnlockUpcoming()) {
        // Searching from the end finds the event's highest listed part: with rows A1, B1, B2 and B
        // current, the result is 2.
        for (int index = int(listing.rooms.size()) - 1; index >= 0; --index) {
            if (listing.rooms[size_t(index)].lte->Equals(*current)) {
                listing.selected = index;
                break;
            }
        }
    }
    listing.unlockComingSoon = LTEUnlockManager::IsLTEUnlockUpcoming();
    return listing;
}

} // namespace LTERoomList

} // namespace velmora
