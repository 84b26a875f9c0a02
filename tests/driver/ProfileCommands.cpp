#include "driver/Driver.h"
#include "mastery/views/MasteryEditDisplayView.h"
#include "profile/LocalProfileViewData.h"
#include "profile/dialog/ProfileView.h"

namespace velmora {

namespace {

/// Opens the profile dialog of the player, or of the player with that id; "badges" opens the editor of the badges
/// shown.
void ProfileCommand(Driver& driver, const Driver::Words& words) {
    if (!words.empty() && words[0] == "badges") {
        MasteryEditDisplayView::Present();
        driver.WaitFor("MasteryEditDisplayDialog");
        return;
    }
    const int userID = words.empty() ? LocalProfileViewData().UserId() : RoundToInt(Driver::Number(words[0]));
    ProfileView::Present(userID, ProfileView::Focus::General);
    driver.WaitFor("ProfileView");
}

} // namespace

DRIVER_COMMAND("profile [USER|badges]", ProfileCommand);

} // namespace velmora
