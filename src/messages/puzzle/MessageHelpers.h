#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// A copy by the message's own Copy() where it has one, else member by member. Absent for an absent message.
template <class T>
Ptr<T> CopyOf(const Ptr<T>& message) {
    if (!message) {
        return nullptr;
    }
    if constexpr (requires { message->Copy(); }) {
        return message->Copy();
    } else {
        return New<T>(*message);
    }
}

template <class T>
std::vector<Ptr<T>> CopiesOf(const std::vector<Ptr<T>>& messages) {
    std::vector<Ptr<T>> copies;
    for (const Ptr<T>& message : messages) {
        copies.push_back(CopyOf(message));
    }
    return copies;
}

/// The private copy that a kind keeps of its settings. Settings that are missing, or of another class, are blank.
template <class T>
Ptr<T> SettingsCopy(const Ptr<ProtobufMessage>& message) {
    const Ptr<T> settings = message.As<T>();
    return CopyOf(settings ? settings : New<T>());
}

/// By Equals; two absent messages are equal.
template <class T>
bool MessagesEqual(const Ptr<T>& left, const Ptr<T>& right) {
    return MessageKeyEqual()(left, right);
}

constexpr int32_t MixHash(int32_t hash, int32_t value) {
    constexpr uint32_t kFactor = 397;
    return static_cast<int32_t>(static_cast<uint32_t>(hash) * kFactor) ^ value;
}

} // namespace velmora
