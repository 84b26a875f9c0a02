#include "engine/crypto/SecureRandom.h"

#include "engine/crypto/Digest.h"

#include <openssl/rand.h>
#include <pthread.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace velmora::SecureRandom {
namespace {

constexpr size_t kPoolBytes = 4096;
constexpr size_t kLargestPooledRequest = 64;

void Fill(uint8_t* bytes, size_t count) {
    if (RAND_bytes(bytes, static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no random bytes to give");
    }
}

/// Small requests (a guid for every event, read back by the thousand from a saved state) are served from bytes drawn
/// a page at a time. Each byte is given out once; a forked child draws its own.
struct Pool {
    std::array<uint8_t, kPoolBytes> bytes{};
    size_t used = kPoolBytes;

    void Take(uint8_t* out, size_t count) {
        // Asking the process for its id at every request would cost a system call each time.
        static const bool forgottenInChildren = pthread_atfork(nullptr, nullptr, &ForgetInChild) == 0;
        if (!forgottenInChildren) {
            throw std::runtime_error("Cannot keep random bytes apart from a forked child");
        }
        if (used + count > kPoolBytes) {
            Fill(bytes.data(), kPoolBytes);
            used = 0;
        }
        std::memcpy(out, bytes.data() + used, count);
        std::memset(bytes.data() + used, 0, count);
        used += count;
    }

    /// In the child, on the thread that forked, which is the only one it has.
    static void ForgetInChild();
};

thread_local Pool pool;

void Pool::ForgetInChild() {
    pool.used = kPoolBytes;
}

} // namespace

Bytes NextBytes(size_t count) {
    Bytes bytes(count);
    if (count <= kLargestPooledRequest) {
        pool.Take(bytes.data(), count);
    } else {
        Fill(bytes.data(), count);
    }
    return bytes;
}

std::string NextHex(size_t byteCount) {
    if (byteCount > kLargestPooledRequest) {
        return Digest::ToHex(NextBytes(byteCount));
    }
    std::array<uint8_t, kLargestPooledRequest> bytes;
    pool.Take(bytes.data(), byteCount);
    return Digest::ToHex(ByteView(bytes.data(), byteCount));
}

uint32_t NextBelow(uint32_t bound) {
    // Drawing twice the bits makes the bias of the remainder negligible.
    uint64_t value = 0;
    std::memcpy(&value, NextBytes(sizeof value).data(), sizeof value);
    return static_cast<uint32_t>(value % bound);
}

} // namespace velmora::SecureRandom
