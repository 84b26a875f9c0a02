/*
 * Computes digests through OpenSSL into a buffer large enough for the longest one, then cuts it to
 * the length that OpenSSL reports, and turns bytes into hexadecimal text.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace velmora::Digest {
namespace {

Bytes Compute(const EVP_MD* algorithm, ByteView data) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, algorithm, nullptr) != 1) {
        throw std::runtime_error("The digest could not be computed");
    }
    // MD5 leaves 16 bytes and SHA-256 leaves 32.
    digest.resize(size);
    return digest;
}

} // namespace

Bytes Md5(ByteView data) {
    return Compute(EVP_md5(), data);
}

Bytes Sha256(ByteView data) {
    return Compute(EVP_sha256(), data);
}

// Starts afresh with its key at each call and keeps nothing between calls. A null result from
// OpenSSL is the only sign of failure.
Bytes HmacSha256(ByteView key, ByteView data) {
    // OpenSSL takes a null key to mean "the previous key", so an empty one needs an address.
    const void* keyData = key.empty() ? static_cast<const void*>("") : key.data();
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), data.data(), data.size(), digest.data(), &size)) {
        throw std::runtime_error("The HMAC could not be computed");
    }
    digest.resize(size);
    return digest;
}

std::string ToHex(ByteView data) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text(data.size() * 2, '0');
    for (size_t i = 0; i < data.size(); ++i) {
        // The high half of the byte comes first: 0x3f becomes "3f".
        text[2 * i] = kDigits[data[i] >> 4];
        text[2 * i + 1] = kDigits[data[i] & 0xf];
    }
    return text;
}

} // namespace velmora::Digest
