#include "core/collections/Contributions.h"
#include "hud/menu/HomeTabs.h"
#include "profile/ProfileTab.h"

// The player's own tab of the bottom menu and of the list of rooms, which no layout shows yet.

namespace velmora {
namespace {

bool Shows() {
    return false;
}

} // namespace

CONTRIBUTE(
    HomeTabs, 300, "profile",
    {.templatePath = "features/profile/ProfileMenuTab", .state = kProfileTab, .shows = &Shows, .listsDown = true});

} // namespace velmora
