#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class AppConfig;
class AppContext;
class AppDevice;
class AppStateMessage;
class AppUser;
class SessionMessage;
class StoreManagerCombined;
class UserConfigMessage;

/// The way to the objects that the whole game shares.
class App {
public:
    static AppUser& User();
    static AppDevice& Device();
    static AppConfig& Config();
    static StoreManagerCombined& Store();
    /// The content; null until it has loaded.
    static Ptr<AppContext> Context();
    /// The saved state; null until it has loaded.
    static Ptr<AppStateMessage> State();
    /// The server's configuration for this player; null before the first login.
    static Ptr<UserConfigMessage> UserConfig();
    /// The current play session. Reading it counts as an action of the player.
    static Ptr<SessionMessage> Session();
};

} // namespace velmora
