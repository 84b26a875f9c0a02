#pragma once

#include "engine/core/Bytes.h"

/// Message digests. Safe on any thread.
namespace velmora::Digest {

Bytes Md5(ByteView data);
Bytes Sha256(ByteView data);
Bytes HmacSha256(ByteView key, ByteView data);

/// Two lower-case hexadecimal digits a byte.
std::string ToHex(ByteView data);

} // namespace velmora::Digest
