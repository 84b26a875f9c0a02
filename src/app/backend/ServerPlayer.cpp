/*
 * Unpacks the player that a backend reply carries as Base64 text holding a protobuf message, and
 * turns away what cannot be used. Null from the decoder covers both no player and a refused one;
 * the second function tells those two cases apart.
 */
#include "app/backend/ServerPlayer.h"

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "messages/backend/AccountReplies.h"
#include "messages/user/PlayerBalances.h"
#include "messages/user/UserStateMessage.h"

namespace velmora {

Ptr<UserStateMessage> DecodeServerPlayer(const Ptr<UserJson>& user) {
    if (!user || user->userData.empty()) {
        return nullptr;
    }
    Ptr<UserStateMessage> player;
    try {
        player = ProtobufMessage::Deserialize<UserStateMessage>(Base64::Decode(user->userData));
    } catch (const std::exception& error) {
        Log::Error("The server's copy of the player cannot be read: {0}", error.what());
        return nullptr;
    }
    // Taken, such a balance would be shown, spent and synced back as the player's own.
    if (const std::string outOfRange = BalanceOutOfRange(*player); !outOfRange.empty()) {
        Log::Error("The server's copy of the player is refused, as no game holds its {0}", outOfRange);
        return nullptr;
    }
    return player;
}

// A missing user or empty data gives false, as there was nothing to read. It decodes the player
// anew, so a refusal is logged on each call.
bool HasUnreadablePlayer(const Ptr<UserJson>& user) {
    return user && !user->userData.empty() && !DecodeServerPlayer(user);
}

} // namespace velmora
