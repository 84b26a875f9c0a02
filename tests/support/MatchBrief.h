#pragma once

#include "app/App.h"
#include "config/player/Tutorials.h"
#include "driver/Driver.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/UserStateMessage.h"
#include "pvp/match/views/PVPRequirementsView.h"

namespace velmora::test {

/// Opens the match's brief as a player who has not read its explanation meets it: the search's brief or, `reminding`,
/// the one over a match under way.
inline void OpenTheBriefUnread(Driver& driver, bool reminding) {
    App::State()->user->tutorials[int(Tutorials::PVPReqView)] = false;
    PVPRequirementsView::Present(reminding);
    driver.WaitFor("PVPRequirementsView");
    driver.Advance(1);
}

} // namespace velmora::test
