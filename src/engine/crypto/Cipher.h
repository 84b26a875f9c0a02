#pragma once

#include "engine/core/Bytes.h"

#include <optional>

/// Authenticated encryption (AES-256-GCM). Safe on any thread.
namespace velmora::Cipher {

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;

/// Gives nonce, cipher text and tag in one buffer. A nonce must never serve two different plain texts.
Bytes Seal(ByteView key, ByteView nonce, ByteView plain);

/// Gives nothing when the buffer was damaged or sealed with another key.
std::optional<Bytes> Open(ByteView key, ByteView sealed);

} // namespace velmora::Cipher
