#include "engine/crypto/SecureRandom.h"

#include "engine/crypto/Digest.h"

#include <openssl/rand.h>

#include <cstring>
#include <stdexcept>

namespace velmora::SecureRandom {

Bytes NextBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no random bytes to give");
    }
    return bytes;
}

std::string NextHex(size_t byteCount) {
    return Digest::ToHex(NextBytes(byteCount));
}

uint32_t NextBelow(uint32_t bound) {
    // Drawing twice the bits makes the bias of the remainder negligible.
    uint64_t value = 0;
    std::memcpy(&value, NextBytes(sizeof value).data(), sizeof value);
    return static_cast<uint32_t>(value % bound);
}

} // namespace velmora::SecureRandom
