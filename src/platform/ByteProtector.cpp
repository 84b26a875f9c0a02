/*
 * Seals bytes under a key and opens them again. The constructor derives two keys from one text,
 * `Protect` puts a version byte before the sealed data, and `Unprotect` checks that byte before it
 * decrypts.
 */
#include "platform/ByteProtector.h"

#include "engine/app/Application.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Digest.h"

namespace velmora {
namespace {

constexpr uint8_t kFormatVersion = 1;

} // namespace

std::string ByteProtector::ConfiguredKey() {
    return Settings::Text("protectionKey", "velmora local play");
}

// The labels "cipher" and "nonce" give each purpose its own key; changing either makes earlier
// output unreadable or different.
ByteProtector::ByteProtector(std::string_view key)
    : _cipherKey(Digest::HmacSha256(AsBytes(key), AsBytes("cipher"))),
      _nonceKey(Digest::HmacSha256(AsBytes(key), AsBytes("nonce"))) {}

Bytes ByteProtector::Protect(ByteView input, std::string_view seasoning) const {
    // A nonce made from the input cannot serve two different inputs.
    const Bytes digest = Digest::HmacSha256(Digest::HmacSha256(_nonceKey, AsBytes(seasoning)), input);
    Bytes output = Cipher::Seal(_cipherKey, ByteView(digest).first(Cipher::kNonceSize), input);
    output.insert(output.begin(), kFormatVersion);
    return output;
}

Bytes ByteProtector::Unprotect(ByteView input) const {
    if (input.empty() || input.front() != kFormatVersion) {
        return {};
    }
    // The version byte is not part of what was sealed, so it is skipped.
    return Cipher::Open(_cipherKey, input.subspan(1)).value_or(Bytes());
}

} // namespace velmora
