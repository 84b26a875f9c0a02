/*
 * Hands out the objects that the game shares. The user and the device live in this file's globals,
 * the configuration and the store are singletons, and the content and the saved state are read
 * from GameState only when it is instantiated.
 */
#include "app/App.h"

#include "app/state/AppDevice.h"
#include "app/state/GameState.h"
#include "app/state/SessionManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "messages/app/AppStateMessage.h"
#include "store/StoreManagerCombined.h"

namespace velmora {

namespace {

Global<AppUser> user;
Global<AppDevice> device;

} // namespace

AppUser& App::User() {
    return *user;
}

AppDevice& App::Device() {
    return *device;
}

AppConfig& App::Config() {
    return AppConfig::Instance();
}

StoreManagerCombined& App::Store() {
    return StoreManagerCombined::Instance();
}

Ptr<AppContext> App::Context() {
    return GameState::IsInstantiated() ? GameState::Instance().Context : nullptr;
}

Ptr<AppStateMessage> App::State() {
    return GameState::IsInstantiated() ? GameState::Instance().State : nullptr;
}

Ptr<UserConfigMessage> App::UserConfig() {
    // Null covers two cases: no saved state yet, or one without a configuration.
    const Ptr<AppStateMessage> state = State();
    return state ? state->userConfig : nullptr;
}

Ptr<SessionMessage> App::Session() {
    return SessionManager::Instance().Session();
}

} // namespace velmora
