#pragma once

#include "engine/core/Bytes.h"

/// Standard, padded Base64. Safe on any thread.
namespace velmora::Base64 {

std::string Encode(ByteView data);

/// Ignores white space. Throws `std::invalid_argument` for any other text that is not Base64.
Bytes Decode(std::string_view text);

} // namespace velmora::Base64
