#pragma once

#include "config/player/Tutorials.h"
#include "core/events/Listeners.h"
#include "engine/core/Ptr.h"

#include <string_view>

namespace velmora {

class CellMessage;

// What the player's progress raises for the features that listen (core/events/Listeners.h).

/// A cell has been completed and paid for, and saved as such.
struct CellCompleted {
    const Ptr<CellMessage>& cell;
};

/// The last cell of a room has been completed.
struct RoomCompleted {
    int64_t expansionId = 0;
};

/// A purchase has been credited to the player: `kind` says what was bought ("gems", "piggy bank", "daily gem pack",
/// "streak chest", "moves"), as the feature that sold it names it.
struct PurchaseCredited {
    std::string_view kind;
};

/// A sync with the backend has ended, and the backend's copy of the player has been taken where it won.
struct PlayerSynced {};

/// A tutorial has been completed for the first time.
struct TutorialCompleted {
    Tutorials tutorial = {};
};

} // namespace velmora
