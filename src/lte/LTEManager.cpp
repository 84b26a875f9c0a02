#include "lte/LTEManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "game/levels/PuzzleManager.h"
#include "lte/LTE.h"
#include "messages/puzzle/PuzzleMessage.h"

namespace velmora {

namespace {

Global<LTEManager> instance;

} // namespace

LTEManager& LTEManager::Instance() {
    return *instance;
}

Ptr<LTE> LTEManager::ActiveLTE() const {
    return nullptr;
}

Ptr<LTE> LTEManager::GetLTE(int64_t /*id*/) const {
    return nullptr;
}

Ptr<LTE> LTEManager::LTEForExpansion(int64_t) const {
    return nullptr;
}

void LTEManager::AddUserLTE(const Ptr<LTE>&, bool) {}

std::vector<Ptr<UserLTEReplacementMessage>> LTEManager::GetPart1Replacements() const {
    return {};
}

Ptr<LTE> GetLTE(const PuzzleMessage& puzzle) {
    return puzzle.lteID >= 1 ? LTEManager::Instance().GetLTE(puzzle.lteID) : nullptr;
}

Ptr<LTE> LTEManager::GetLTEOnHUD() const {
    if (const Ptr<LTE> own = App::User().GetLTE(); own && !own->IsExpired()) {
        return own;
    }
    return ActiveLTE();
}

Ptr<LTE> LTEManager::GetLTEOfPuzzleAtHome(bool checkHomeLTE) const {
    if (checkHomeLTE) {
        if (const Ptr<LTE> own = App::User().GetLTE(); own && !own->IsExpired()) {
            return own;
        }
    }
    // TODO(leaderboards): else the LTE of the first active leaderboard event that has one.
    return ActiveLTE();
}

Ptr<PuzzleMessage> LTEManager::GetPuzzleAtHome(bool checkHomeLTE) const {
    const Ptr<PuzzleMessage> puzzle = PuzzleManager::Instance().GetPuzzle();
    if (puzzle) {
        const Ptr<LTE> lte = GetLTEOfPuzzleAtHome(checkHomeLTE);
        puzzle->lteID = lte ? lte->id : 0;
    }
    return puzzle;
}

Ptr<LTE> LTEManager::TicketLTE() const {
    const Ptr<PuzzleMessage> puzzle = GetPuzzleAtHome(true);
    return puzzle ? velmora::GetLTE(*puzzle) : nullptr;
}

std::string LTEManager::TicketImagePath() const {
    // TODO(lte): the currency picture of the ticket event.
    return {};
}

// TODO(lte): remind of a limited-time room or furniture event that starts within a day, and show the expired room, as
// the events' popups (EventPopups).
// TODO(lte): at a win, the event's user record counts the level, and the levels won without a ticket.

// TODO(lte): the "lte" rows of running events and those that ended within a day, then the "lte_unlock" row, in the
// analytics rows (AnalyticsRows); the rooms of active events count there even when they are not loaded.

// TODO(lte): RepeatedLTEManager::UpdateContextLTEs, then LTEManager::ApplyReplacementsToContext, after each rebuild of
// the content; and LTEUnlockManager::Reset with the caches (ContextSteps).

} // namespace velmora
