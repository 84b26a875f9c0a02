#pragma once

#include <cstdint>

namespace velmora::backend {

// The numbers that the backend's made-up players are drawn from: the boards' rivals, the contests' bots and the teams'
// members. Each comes from the server's seed and a few salts, so that the same seed makes the same players everywhere.

/// Scrambles a number so that every bit of it moves every bit of the result.
inline uint64_t Mix(uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

/// The draw of a seed with up to three salts.
inline uint64_t Hash(uint64_t seed, uint64_t a, uint64_t b = 0, uint64_t c = 0) {
    return Mix(Mix(Mix(seed ^ Mix(a)) ^ b) ^ c);
}

/// A number from `low` to `high`, both included.
inline int64_t Between(uint64_t hash, int64_t low, int64_t high) {
    return low + static_cast<int64_t>(hash % static_cast<uint64_t>(high - low + 1));
}

} // namespace velmora::backend
