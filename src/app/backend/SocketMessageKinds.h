#pragma once

namespace velmora {

class SocketMessage;

/// The kinds of message that the backend pushes over the realtime socket, each added by the feature that reads it.
/// The socket opens only while one of them wants it; every frame that arrives is handed to each in the order of its
/// key. A kind that the frame's class does not declare travels in its extension (`messages/base/Extensions.h`).
struct SocketMessageKinds {
    struct Entry {
        /// Whether the feature is open to the player, so that its pushes are worth a socket.
        bool (*wanted)() = nullptr;
        /// Each frame, whatever it holds: the feature reads its own kind and ignores the rest.
        void (*received)(SocketMessage& frame) = nullptr;
    };

    /// Whether any registered kind wants the socket now.
    static bool AnyWanted();
    static void Deliver(SocketMessage& frame);
};

} // namespace velmora
