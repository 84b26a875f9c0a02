#include "core/collections/Contributions.h"
#include "hud/menu/HomeTabs.h"

// The team's tab of the bottom menu, which opens nothing yet and so never shows.

namespace velmora {
namespace {

bool Shows() {
    return false;
}

} // namespace

// TODO(teams): the tab's tap opens the team's own screen over the home.
CONTRIBUTE(HomeTabs, 500, "teams", {.templatePath = "features/teams/TeamsMenuTab", .shows = &Shows});

} // namespace velmora
