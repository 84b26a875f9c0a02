/*
 * Keeps the player's bad word filter as an inverted flag on the user message, so with no user
 * loaded the filter reads as on.
 */
#include "teams/chat/PlayerChat.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "engine/core/Global.h"
#include "messages/user/UserStateMessage.h"

namespace velmora::PlayerChat {

namespace {

Global<Signal<>> filterChanged;

} // namespace

bool ChatBadWordFilterEnabled() {
    const Ptr<UserStateMessage> user = App::User().User();
    return !(user && user->HasFlag(UserFlags::ChatBadWordFilterDisabled));
}

void SetChatBadWordFilterEnabled(bool enabled) {
    const Ptr<UserStateMessage> user = App::User().User();
    // An unchanged value returns early, so listeners hear of real switches only.
    if (!user || enabled == ChatBadWordFilterEnabled()) {
        return;
    }
    user->SetFlag(UserFlags::ChatBadWordFilterDisabled, !enabled);
    filterChanged->Invoke();
}

Signal<>& BadWordFilterChanged() {
    return *filterChanged;
}

} // namespace velmora::PlayerChat
