/*
 * Gives the parts of the player's facade their way to the saved player, asking the owner on each
 * call rather than keeping a pointer. Without a player, flags read as unset and setting one does
 * nothing.
 */
#include "config/player/PlayerPart.h"

#include "config/player/AppUser.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"

namespace velmora {

Ptr<UserStateMessage> PlayerPart::User() const {
    return Owner().User();
}

bool PlayerPart::HasFlag(UserFlags flag) const {
    const Ptr<UserStateMessage> user = User();
    return user && user->HasFlag(flag);
}

void PlayerPart::SetFlag(UserFlags flag, bool set) {
    if (const Ptr<UserStateMessage> user = User()) {
        user->SetFlag(flag, set);
    }
}

} // namespace velmora
