#pragma once

#include "app/App.h"
#include "driver/Driver.h"
#include "home/HomeController.h"
#include "mastery/MasteryManager.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/UserStateMessage.h"

namespace velmora::test {

/// Takes the player at home to level 60 with 300 wins, as one who has just reached the masteries: the home's popups
/// of the level before are answered first, so that what the masteries bring comes next.
inline void ReachTheMasteries(Driver& driver) {
    UserStateMessage& saved = *App::State()->user;
    saved.level = 59;
    HomeController::Instance()->Refresh(true, false);
    driver.Advance(1);
    driver.Run("popups");
    saved.level = 60;
    saved.totalGamesWon = 300;
    MasteryManager::Instance().Refresh();
}

} // namespace velmora::test
