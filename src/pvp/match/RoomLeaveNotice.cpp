/*
 * Remembers the last notice it presented and refuses another while that one is waiting or shown.
 */
#include "pvp/match/RoomLeaveNotice.h"

#include "ui/dialogs/MessageViewController.h"

namespace velmora {

bool RoomLeaveNotice::Present(const MessageOptions& options) {
    if (_shown && _shown->IsWaitingOrShown()) {
        return false;
    }
    _shown = MessageViewController::Present(options);
    return true;
}

} // namespace velmora
