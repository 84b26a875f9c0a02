#pragma once

#include "engine/core/Bytes.h"

/// Unpredictable values for tokens, codes and nonces. No seed repeats them, so no game rule may depend on one.
namespace velmora::SecureRandom {

Bytes NextBytes(size_t count);

/// `byteCount` random bytes as hexadecimal text.
std::string NextHex(size_t byteCount);

/// A number from 0 to `bound` - 1.
uint32_t NextBelow(uint32_t bound);

} // namespace velmora::SecureRandom
