/*
 * Asks the registered kinds whether the socket is worth having and passes frames to them, stepping
 * over entries that leave a function unset.
 */
#include "app/backend/SocketMessageKinds.h"

#include "core/collections/Contributions.h"
#include "engine/core/Log.h"
#include "messages/app/SocketMessages.h"

namespace velmora {

bool SocketMessageKinds::AnyWanted() {
    return std::ranges::any_of(Contributions<SocketMessageKinds>::All(),
                               [](const auto& kind) { return kind.entry.wanted && kind.entry.wanted(); });
}

void SocketMessageKinds::Deliver(SocketMessage& frame) {
    for (const auto& kind : Contributions<SocketMessageKinds>::All()) {
        if (!kind.entry.received) {
            continue;
        }
        // The catch sits inside the loop, so a ProtobufError in one kind leaves the later kinds
        // their turn.
        try {
            kind.entry.received(frame);
        } catch (const ProtobufError& error) {
            Log::Warning("The socket's {0} message was dropped: {1}", kind.name, error.what());
        }
    }
}

} // namespace velmora
