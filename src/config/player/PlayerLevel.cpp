/*
 * Reads the level straight from the app's state, checking both the state and its user for null.
 */
#include "config/player/PlayerLevel.h"

#include "app/App.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/UserStateMessage.h"

namespace velmora {

int PlayerLevel() {
    const Ptr<AppStateMessage> state = App::State();
    return state && state->user ? state->user->level : 0;
}

} // namespace velmora
