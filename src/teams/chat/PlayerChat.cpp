#include "teams/chat/PlayerChat.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerSettings.h"
#include "engine/core/Global.h"

namespace velmora::PlayerChat {

namespace {

Global<Signal<>> filterChanged;

} // namespace

bool ChatBadWordFilterEnabled() {
    return App::User().Settings().ChatBadWordFilterEnabled();
}

void SetChatBadWordFilterEnabled(bool enabled) {
    if (!App::User().User() || enabled == ChatBadWordFilterEnabled()) {
        return;
    }
    App::User().Settings().SetChatBadWordFilterEnabled(enabled);
    filterChanged->Invoke();
}

Signal<>& BadWordFilterChanged() {
    return *filterChanged;
}

} // namespace velmora::PlayerChat
