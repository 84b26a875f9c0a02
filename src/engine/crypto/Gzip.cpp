/*
 * Packs and unpacks gzip data held wholly in memory. Compress reserves the worst case and finishes
 * in one call, while Decompress cannot know the result's size and grows its buffer as it goes, up
 * to the caller's limit.
 */
#include "engine/crypto/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace velmora::Gzip {
namespace {

// Adding 16 makes zlib use the gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr size_t kFirstBufferSize = 64 << 10;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteView data) {
    z_stream stream{};
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());
    return stream;
}

// Needed after every resize, since the buffer may have moved. Writing goes on where the bytes
// written so far end.
void WriteInto(z_stream& stream, Bytes& output) {
    stream.next_out = output.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(output.size() - stream.total_out);
}

} // namespace

Bytes Compress(ByteView data, Level level) {
    z_stream stream = StreamOver(data);
    if (deflateInit2(&stream, static_cast<int>(level), Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY)) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);

    Bytes output(deflateBound(&stream, data.size()));
    WriteInto(stream, output);
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw std::runtime_error("The data could not be compressed");
    }
    output.resize(stream.total_out);
    return output;
}

Bytes Decompress(ByteView data, size_t sizeLimit) {
    z_stream stream = StreamOver(data);
    if (inflateInit2(&stream, kGzipWindowBits)) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, inflateEnd);

    Bytes output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        // One byte beyond the limit tells "exactly the limit" from "too large".
        if (stream.total_out == output.size()) {
            // Doubles from 64 KiB, but stops at the limit plus one: with a limit of 100 the buffer
            // has 101 bytes, and filling the last one proves the data too large.
            output.resize(std::min(std::max(output.size() * 2, kFirstBufferSize), sizeLimit + 1));
        }
        WriteInto(stream, output);
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends early lands here too: zlib can make no progress and reports a buffer
        // error.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw std::runtime_error("The gzip data is damaged or cut short");
        }
        if (stream.total_out > sizeLimit) {
            throw std::runtime_error("The gzip data unpacks to more than is allowed");
        }
    }
    output.resize(stream.total_out);
    return output;
}

} // namespace velmora::Gzip
