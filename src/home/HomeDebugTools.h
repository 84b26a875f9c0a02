#pragma once

#include "core/collections/HubPart.h"
#include "engine/scene/Routine.h"

#include <cstdint>

namespace velmora {

class HomeController;

/// The home's side of the debug tools: the cells' icons, a cell's options and drag views opened at will, and a jump
/// into any room.
class HomeDebugTools : public HubPart<HomeController> {
public:
    explicit HomeDebugTools(HomeController& home) : HubPart(home) {}

    /// The home's debug tools, while the game scene has a home; null elsewhere.
    static HomeDebugTools* AtHome();

    /// Shows every cell's icon, or only those due.
    void DebugShowCTAsToggle();
    /// Opens the cell whose id the player's debug cell id holds, as a tap on it would, and clears the id.
    void DebugShowCellMaterialView();
    /// The same once the room being built is shown, and the list of options left over the room before it has gone.
    Routine DebugShowCellMaterialViewOnceLoaded();
    /// Gives the player the room if need be, waits for its content and shows it as a revisit.
    Routine DebugEnterExpansion(int64_t expansionId);
    /// Opens each cell's drag-to-complete view in turn.
    void DebugShowAllDecurseViews();
    void DebugTakeScreenshot() {}
    void DebugTakeScreenshotsAndUpload() {}

    bool DebugShowCTAs = false;

private:
    Routine DebugShowAllDecurseViewsRoutine();
};

} // namespace velmora
