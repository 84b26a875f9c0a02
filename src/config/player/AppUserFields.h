#pragma once

#include "config/player/AppUser.h"
#include "config/player/PlayerPart.h"
#include "messages/user/UserStateMessage.h"

namespace velmora {

/// A field of the saved player, or an empty value before the player has loaded.
template <class T>
T ReadField(const Ptr<UserStateMessage>& user, T UserStateMessage::* field) {
    return user ? (*user).*field : T();
}

template <class T>
void WriteField(const Ptr<UserStateMessage>& user, T UserStateMessage::* field, T value) {
    if (user) {
        (*user).*field = std::move(value);
    }
}

template <class T>
T PlayerPart::Read(T UserStateMessage::* field) const {
    return ReadField(User(), field);
}

template <class T>
void PlayerPart::Write(T UserStateMessage::* field, T value) {
    WriteField(User(), field, std::move(value));
}

} // namespace velmora
