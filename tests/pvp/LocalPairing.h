#pragma once

#include "driver/Driver.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"

namespace velmora::test {

/// The day's match as a player at home gets it from the local backend: once the day's room is known and the home's
/// popups are answered, a search whose pairing is pushed over the socket. Answers whether the match is active.
inline bool PairByTheLocalBackend(Driver& driver) {
    driver.WaitUntil([] { return PVPManager::Instance().ScheduledExpansion() != nullptr; }, "the day's match room");
    driver.Run("popups");
    driver.Run("match request");
    driver.Run("match wait");
    return IsActive(PVPManager::Instance().CurrentMatch());
}

} // namespace velmora::test
