#include "app/backend/ServerPlayer.h"

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "messages/backend/AccountReplies.h"
#include "messages/user/UserStateMessage.h"

namespace velmora {

Ptr<UserStateMessage> DecodeServerPlayer(const Ptr<UserJson>& user) {
    if (!user || user->userData.empty()) {
        return nullptr;
    }
    try {
        return ProtobufMessage::Deserialize<UserStateMessage>(Base64::Decode(user->userData));
    } catch (const std::exception& error) {
        Log::Error("The server's copy of the player cannot be read: {0}", error.what());
        return nullptr;
    }
}

bool HasUnreadablePlayer(const Ptr<UserJson>& user) {
    return user && !user->userData.empty() && !DecodeServerPlayer(user);
}

} // namespace velmora
