#pragma once

#include "engine/core/Bytes.h"

/// The gzip format. Safe on any thread.
namespace velmora::Gzip {

enum class Level { Fastest = 1, Normal = 6, Smallest = 9 };

constexpr size_t kDefaultSizeLimit = 256 << 20;

Bytes Compress(ByteView data, Level level = Level::Fastest);

/// Throws `std::runtime_error` when the data is damaged, cut short or unpacks to more than `sizeLimit` bytes.
Bytes Decompress(ByteView data, size_t sizeLimit = kDefaultSizeLimit);

} // namespace velmora::Gzip
