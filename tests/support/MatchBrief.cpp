/*
 * Clears the tutorial's saved mark before presenting the brief, then waits for the view and
 * advances a little further.
 */
#include "support/MatchBrief.h"

#include "app/App.h"
#include "config/player/Tutorials.h"
#include "pvp/match/views/PVPRequirementsView.h"
#include "support/SaveAccess.h"

namespace velmora::test {

void OpenTheBriefUnread(Driver& driver, bool reminding) {
    SetSavedTutorial(Tutorials::PVPReqView, false);
    PVPRequirementsView::Present(reminding);
    driver.WaitFor("PVPRequirementsView");
    driver.Advance(1);
}

} // namespace velmora::test
