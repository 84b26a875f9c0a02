#pragma once

#include "messages/base/ProtobufMessage.h"

#include <cstdint>
#include <vector>

namespace velmora {

/// Reads and adds nested messages in a field that a message's class does not declare but keeps in its extension. A
/// shared frame carries a kind that one feature adds this way, under a field number of the feature's own, so that the
/// frame's class names no feature.
namespace Extensions {

/// The raw nested messages of field `number`, in the order they came; empty in a class that keeps no extension.
std::vector<Bytes> Blocks(ProtobufMessage& message, uint32_t number);

/// Appends `nested` as one more entry of field `number`, which the message's class must not declare.
void Add(ProtobufMessage& message, uint32_t number, const ProtobufMessage& nested);

/// Each entry of field `number` read as a T; an entry that cannot be read throws ProtobufError.
template <class T>
std::vector<Ptr<T>> Read(ProtobufMessage& message, uint32_t number) {
    std::vector<Ptr<T>> entries;
    for (const Bytes& block : Blocks(message, number)) {
        entries.push_back(ProtobufMessage::Deserialize<T>(block));
    }
    return entries;
}

} // namespace Extensions

} // namespace velmora
