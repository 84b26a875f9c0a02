#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class MessageViewController;
struct MessageOptions;

/// The notice that takes the player out of a match's or a tournament's room (results pending, no connection, a match
/// that the device cannot play). The home asks for it each time it looks for its popups, so it shows once while it
/// waits or is up, and again only after the player has answered it.
class RoomLeaveNotice {
public:
    /// False when the notice is already waiting or shown, and nothing new is presented.
    bool Present(const MessageOptions& options);

private:
    Ptr<MessageViewController> _shown;
};

} // namespace velmora
