/*
 * Answers the home's popups at level 59 first, then saves level 60 and the wins and refreshes the
 * mastery manager.
 */
#include "support/Masteries.h"

#include "home/HomeRoom.h"
#include "mastery/MasteryManager.h"
#include "support/SaveAccess.h"

namespace velmora::test {

void ReachTheMasteries(Driver& driver) {
    SetSavedLevel(59);
    RefreshHome(true, false);
    driver.Advance(1);
    driver.Run("popups");
    SetSavedLevel(60);
    SetSavedGamesWon(300);
    MasteryManager::Instance().Refresh();
}

} // namespace velmora::test
