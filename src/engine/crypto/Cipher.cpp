/*
 * Seals a text into nonce, cipher text and tag, and opens such a buffer again. Both ways run
 * through Transform and then Finish, and differ in when they handle the tag: Seal reads it after
 * Finish has computed it, while Open must supply it before Finish compares it.
 */
#include "engine/crypto/Cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace velmora::Cipher {
namespace {

constexpr size_t kTagSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void Check(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The cipher failed");
    }
}

Context Transform(Direction direction, ByteView key, ByteView nonce, ByteView input, uint8_t* output) {
    if (key.size() != kKeySize || nonce.size() != kNonceSize) {
        throw std::invalid_argument("The cipher's key or nonce has the wrong size");
    }
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int size = 0;
    Check(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(),
                                       static_cast<int>(direction)));
    // An empty text skips the update but still gets a tag, so sealing it gives 12 + 16 = 28 bytes.
    Check(input.empty() ||
          EVP_CipherUpdate(context.get(), output, &size, input.data(), static_cast<int>(input.size())));
    return context;
}

// GCM holds no bytes back for the end, so one spare byte is enough. When decrypting, false means
// that the tag does not match.
bool Finish(const Context& context) {
    int size = 0;
    uint8_t unused = 0;
    return EVP_CipherFinal_ex(context.get(), &unused, &size) == 1;
}

} // namespace

Bytes Seal(ByteView key, ByteView nonce, ByteView plain) {
    Bytes sealed(kNonceSize + plain.size() + kTagSize);
    const Context context = Transform(Direction::Encrypt, key, nonce, plain, sealed.data() + kNonceSize);
    std::ranges::copy(nonce, sealed.begin());
    Check(Finish(context));
    Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, &sealed[sealed.size() - kTagSize]));
    return sealed;
}

std::optional<Bytes> Open(ByteView key, ByteView sealed) {
    // Without this check the subtraction below would wrap around to a huge size.
    if (sealed.size() < kNonceSize + kTagSize) {
        return std::nullopt;
    }
    Bytes plain(sealed.size() - kNonceSize - kTagSize);
    Bytes tag(sealed.end() - kTagSize, sealed.end());
    const Context context = Transform(Direction::Decrypt, key, sealed.first(kNonceSize),
                                      sealed.subspan(kNonceSize, plain.size()), plain.data());
    Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
    // The text is already decrypted here but not yet proven genuine, so it must not leave before
    // this check.
    if (!Finish(context)) {
        return std::nullopt;
    }
    return plain;
}

} // namespace velmora::Cipher
