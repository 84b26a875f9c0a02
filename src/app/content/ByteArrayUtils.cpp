/*
 * Turns protected, gzipped content into plain bytes, gzips bytes again and fingerprints them with
 * MD5. The async variants run the synchronous function of the same name in a task that owns its
 * input, so the caller's buffer need not outlive the call.
 */
#include "app/content/ByteArrayUtils.h"

#include "engine/core/Log.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Gzip.h"
#include "services/native/RoRaz.h"

namespace velmora::ByteArrayUtils {
namespace {

constexpr size_t kKilobyte = 1024;

} // namespace

std::optional<Bytes> DecraptedAndDecompressedCopy(ByteView encrapted, const std::string& path) {
    Log::Info("Decrapting and decompressing " + path);
    const Bytes compressed = RoRaz::Unprocess(encrapted);
    // An empty result is how a failed unprotect shows up here. It ends as nullopt, so gzip is not
    // run on nothing.
    if (compressed.empty()) {
        return std::nullopt;
    }
    Bytes plain = DecompressedCopy(compressed);
    // Whole kilobytes, rounded down: 2047 bytes are logged as 1kB.
    Log::Info("Decrapted and decompressed {0} from {1}kB to {2}kB", path, encrapted.size() / kKilobyte,
              plain.size() / kKilobyte);
    return plain;
}

Ptr<Task<std::optional<Bytes>>> DecraptedAndDecompressedCopyAsync(Bytes encrapted, std::string path) {
    return RunTask([encrapted = std::move(encrapted), path = std::move(path)] {
        return DecraptedAndDecompressedCopy(encrapted, path);
    });
}

Bytes DecompressedCopy(ByteView buffer) {
    return Gzip::Decompress(buffer);
}

Ptr<Task<Bytes>> DecompressedCopyAsync(Bytes bytes) {
    return RunTask([bytes = std::move(bytes)] { return DecompressedCopy(bytes); });
}

Bytes CompressedCopy(ByteView buffer) {
    return Gzip::Compress(buffer, Gzip::Level::Fastest);
}

std::string GetMD5(ByteView bytes) {
    return Digest::ToHex(Digest::Md5(bytes));
}

} // namespace velmora::ByteArrayUtils
