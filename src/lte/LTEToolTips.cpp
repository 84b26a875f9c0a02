#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HomePopups.h"
#include "lte/LTE.h"
#include "lte/LTEGates.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "messages/content/ExpansionMessage.h"

// The tips under the HUD's currencies that tell, the first time the player is in an event's room, what its tickets
// are for.

namespace velmora {

namespace {

/// The text for the player's event: its furniture's gloves, tickets that drop into the levels, or tickets won.
std::string ToolTipText() {
    const Ptr<LTE> lte = PlayerLTE();
    if (!lte) {
        return "";
    }
    if (lte->IsDIY()) {
        return Localize("DIY:TOOLTIP_HELP:GLOVES");
    }
    return Localize(lte->IsDropCurrency() ? "LTE_DROP:TOOLTIP_HELP" : "LTE:TOOLTIP_HELP");
}

bool ShowToolTip(bool (*isRoom)(int64_t), Tutorials tutorial, std::string text) {
    HUDTutorialGuide* const guide = HUDTutorialGuide::AtHome();
    const int64_t room = LTEExpansionID();
    if (guide && room > 0 && isRoom(room) && !HasCompletedTutorial(tutorial)) {
        guide->ShowToolTip(std::move(text), LTEManager::Instance().TicketImagePath(), tutorial);
        return true;
    }
    return false;
}

bool ShowLTEToolTip() {
    return LTEGates::IsLTERoom() && ShowToolTip(&ExpansionMessage::IsLTERoom, Tutorials::LTEToolTip, ToolTipText());
}

bool ShowDIYToolTip() {
    return LTEGates::IsDIY() &&
           ShowToolTip(&ExpansionMessage::IsDIY, Tutorials::DIYToolTip, Localize("DIY:TOOLTIP_HELP:GLOVES"));
}

CONTRIBUTE(HomePopups, 100, "lte tooltip", {.stage = HomePopups::Stage::Tooltip, .show = &ShowLTEToolTip});
CONTRIBUTE(HomePopups, 110, "diy tooltip", {.stage = HomePopups::Stage::Tooltip, .show = &ShowDIYToolTip});

} // namespace

} // namespace velmora
