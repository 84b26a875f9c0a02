#pragma once

#include "engine/core/Bytes.h"

namespace velmora {

/// Protects bytes with authenticated encryption, so that damage and tampering are noticed. Any thread may use one.
class ByteProtector {
public:
    /// The key that the game, its content and its backend share: the setting "protectionKey".
    static std::string ConfiguredKey();

    explicit ByteProtector(std::string_view key = ConfiguredKey());

    /// The same input and seasoning always give the same bytes, which keeps built content reproducible.
    Bytes Protect(ByteView input, std::string_view seasoning) const;
    /// Empty when the input is damaged or was protected under another key.
    Bytes Unprotect(ByteView input) const;

private:
    Bytes _cipherKey;
    Bytes _nonceKey;
};

} // namespace velmora
