#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Task.h"

/// The steps between a content file and its message: the file is gzip data inside the platform's protection.
/// Damaged gzip data throws, or faults the task; no partial result is ever returned.
namespace velmora::ByteArrayUtils {

/// Nothing when the protection cannot be undone. `path` only names the file in the log.
std::optional<Bytes> DecraptedAndDecompressedCopy(ByteView encrapted, const std::string& path);
Ptr<Task<std::optional<Bytes>>> DecraptedAndDecompressedCopyAsync(Bytes encrapted, std::string path);

Bytes DecompressedCopy(ByteView buffer);
Ptr<Task<Bytes>> DecompressedCopyAsync(Bytes bytes);
Bytes CompressedCopy(ByteView buffer);

/// 32 lower-case hexadecimal digits.
std::string GetMD5(ByteView bytes);

} // namespace velmora::ByteArrayUtils
