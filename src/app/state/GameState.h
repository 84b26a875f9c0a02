#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class AppContext;
class AppStateMessage;

/// Owns the player's saved state and the content.
// TODO(app-start): loading, saving, and building the content.
class GameState {
public:
    static GameState& Instance();

    static bool IsInstantiated();
    void RebuildContext(bool force);

    /// Each is null until it has loaded.
    Ptr<AppStateMessage> State;
    Ptr<AppContext> Context;
};

} // namespace velmora
