#pragma once

#include "config/player/AppUser.h"
#include "messages/user/UserStateMessage.h"

namespace velmora {

template <class T>
T AppUser::Read(T UserStateMessage::* field) const {
    const Ptr<UserStateMessage> user = User();
    return user ? (*user).*field : T();
}

template <class T>
void AppUser::Write(T UserStateMessage::* field, T value) {
    if (const Ptr<UserStateMessage> user = User()) {
        (*user).*field = std::move(value);
    }
}

} // namespace velmora
