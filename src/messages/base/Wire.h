#pragma once

#include "messages/base/ProtobufMessage.h"
#include "messages/base/ValueType.h"

#include <protozero/types.hpp>

/// The protobuf encoding of any message, driven by its table. Callers go through ProtobufMessage.
namespace velmora::wire {

/// A map's entry and a pair are nested messages with these two fields.
constexpr uint32_t kEntryKey = 1;
constexpr uint32_t kEntryValue = 2;

constexpr int kMaxDepth = 64;
constexpr size_t kMaxInputBytes = size_t(64) << 20;

/// Two bytes can stand for a message of a kilobyte, so the memory that a read may take has limits of its own: an
/// allowance, more for each byte of input, and a ceiling.
constexpr size_t kDecodedBytesAllowance = size_t(16) << 20;
constexpr size_t kDecodedBytesPerInputByte = 128;
constexpr size_t kMaxDecodedBytes = size_t(256) << 20;

/// Asked at every number that is read or written, so it is inline.
inline protozero::pbf_wire_type NumberWireType(ValueKind kind) {
    switch (kind) {
    case ValueKind::Float: return protozero::pbf_wire_type::fixed32;
    case ValueKind::Double: return protozero::pbf_wire_type::fixed64;
    default: return protozero::pbf_wire_type::varint;
    }
}

Bytes Write(const ProtobufMessage& message);
void Read(ByteView bytes, ProtobufMessage& message);

} // namespace velmora::wire
