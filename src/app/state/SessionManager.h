#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class SessionMessage;

/// Cuts play into sessions: a new one starts after ten minutes without an action. The session is part of the saved
/// player.
class SessionManager {
public:
    static SessionManager& Instance();

    /// Counts as an action.
    Ptr<SessionMessage> Session();
    void Pause();
    void Resume();
};

} // namespace velmora
