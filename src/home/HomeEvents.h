#pragma once

#include "core/events/Listeners.h"
#include "engine/core/Ptr.h"

namespace velmora {

class CellBehaviour;
class CellMessage;

// What the home raises for the features that listen (core/events/Listeners.h).

/// The player has placed an option on a cell that was completed already, and it is saved.
struct CellOptionPlaced {
    const Ptr<CellMessage>& cell;
    int option = 0;
};

/// A cell of the room shows another option: placed, swapped or chosen back.
struct CellChanged {};

/// The completion dialog of a room has closed.
struct RoomCompleteClosed {};

/// The home is in front again and presents the rewards that wait for the HUD.
struct RewardsQueuePresented {};

/// A cell's list of options has opened over the home, with the cell chosen.
struct CellOptionsOpened {
    CellBehaviour& cell;
};

/// A cell's drag dialog, by which the player buys it, has opened over the home.
struct DragDialogOpened {};

/// The list of a cell's options has laid out the cell's options, and shows them.
struct CellOptionListConfigured {
    CellBehaviour& cell;
};

/// The list of a cell's options has refreshed what it shows, as after an option was chosen.
struct CellOptionListRefreshed {};

/// The room artist has asked the list of a cell's options for the shadow values of the option that the cell shows (the
/// rooms build's debug option).
struct CellOptionListDebugOption {
    CellBehaviour& cell;
};

} // namespace velmora
